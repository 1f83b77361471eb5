#!/usr/bin/python3
"""Reads what `qorvane-cli ics` writes with another program's parser.

python3-icalendar is not libical: it unfolds, unescapes and types the
values on its own, as calendar programs written in Python (khal, for one) do.
A fold inside a character, a wrong escape or a date without VALUE=DATE shows
up here even where libical, which wrote the file, reads it back happily.

    IcsReadElsewhere.py QORVANE_CLI
"""
import datetime
import subprocess
import sys

import icalendar

cli = sys.argv[1]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def export(*args):
    result = subprocess.run([cli, "ics", *args], capture_output=True, check=False)
    if result.returncode != 0:
        sys.exit(f"qorvane-cli ics {' '.join(args)} failed: {result.stderr.decode()}")
    return icalendar.Calendar.from_ical(result.stdout)


def events(calendar):
    return list(calendar.walk("VEVENT"))


# The required birthday: five events on the days of 八月十五.
calendar = export("birthday", "1990-10-03", "--from", "2026", "--to", "2030", "--remind", "day")
check(str(calendar["VERSION"]) == "2.0", "VERSION")
check(str(calendar["CALSCALE"]) == "GREGORIAN", "CALSCALE")
check(str(calendar["PRODID"]).startswith("-//Qorvane//Qorvane "), "PRODID")
check(str(calendar["X-WR-CALNAME"]) == "农历生日（八月十五）", "X-WR-CALNAME")
days = [event["DTSTART"].dt for event in events(calendar)]
check(days == [datetime.date(2026, 9, 25), datetime.date(2027, 9, 15), datetime.date(2028, 10, 3),
               datetime.date(2029, 9, 22), datetime.date(2030, 9, 12)], f"birthday days {days}")
for event in events(calendar):
    start = event["DTSTART"].dt
    check(type(start) is datetime.date, f"{start}: an all-day date, not a time")
    check(event["DTEND"].dt - start == datetime.timedelta(days=1), f"{start}: DTEND the next day")
    check(str(event["SUMMARY"]) == "农历生日（八月十五）", f"{start}: SUMMARY")
    check("八月十五" in str(event["DESCRIPTION"]) and "闰月" in str(event["DESCRIPTION"]), f"{start}: DESCRIPTION")
    check(str(event["TRANSP"]) == "TRANSPARENT", f"{start}: TRANSP")
    alarms = event.walk("VALARM")
    check(len(alarms) == 1 and str(alarms[0]["ACTION"]) == "DISPLAY", f"{start}: one DISPLAY alarm")
    check(alarms and alarms[0]["TRIGGER"].dt == datetime.timedelta(hours=9), f"{start}: alarm at 9:00")
uids = [str(event["UID"]) for event in events(calendar)]
check(len(set(uids)) == 5, "five different UIDs")

# A title with every character that TEXT escapes comes back as typed.
title = "清明, 扫墓; 带上\\纸钱"
calendar = export("lunar", "3", "1", "--title", title, "--from", "2026", "--to", "2027")
check([str(event["SUMMARY"]) for event in events(calendar)] == [title, title], "an escaped title")
check(str(calendar["X-WR-CALNAME"]) == title, "an escaped calendar name")

# A long run: 24 terms a year, every description unfolded whole.
calendar = export("terms", "--from", "2020", "--to", "2040")
terms = events(calendar)
check(len(terms) == 24 * 21, f"{len(terms)} terms")
check(all("二十四节气之一" in str(event["DESCRIPTION"]) for event in terms), "term descriptions")
check(len({str(event["UID"]) for event in terms}) == len(terms), "term UIDs")
festivals = events(export("festivals", "--from", "2008", "--to", "2008"))
check([str(event["SUMMARY"]) for event in festivals] ==
      ["腊八节", "除夕", "春节", "元宵节", "端午节", "七夕节", "中秋节", "重阳节"], "the festivals of 2008")

if failures:
    print("\n".join(failures), file=sys.stderr)
    sys.exit(1)
print("python3-icalendar reads every export as written")
