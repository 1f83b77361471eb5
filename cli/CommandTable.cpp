/*
 * Holds the fixed table of qorvane-cli's subcommands. Each entry carries its name, usage, summary,
 * help text, accepted options, added exit-status causes and run function; all texts are marked
 * N_() for translation. CommandTable hands out the whole table for the program help, and
 * FindCommand looks up one entry by exact name for dispatch.
 */
#include "cli/CommandTable.h"

#include <algorithm>
#include <array>

#include "cli/Commands.h"
#include "cli/Translate.h"

namespace qorvane::cli {

namespace {

// The help texts are whole messages of the catalogue, one per command, so
// that a translator sees each as it is printed.

constexpr OptionDefinition kCalOptions[] = {{"no-color"}};
// Each entry gives the long name, whether it takes a value, and an optional short letter; brace
// initialisation leaves takesValue false and shortName 0 where they are omitted, so {"tsv"} is a
// flag with no short form.
constexpr OptionDefinition kLunarOptions[] = {{"tsv"}};
constexpr OptionDefinition kTermsOptions[] = {{"tsv"}};
// --list is a flag; the optional CATEGORY that follows it is read as a positional argument.
constexpr OptionDefinition kDreamOptions[] = {{"list"}};
// Only --output has a short form, -o, and ParseArguments records it under the name output; title,
// from, to, remind and output take a value, and leap is a flag.
constexpr OptionDefinition kIcsOptions[] = {{"title", true}, {"from", true},   {"to", true},
                                           {"leap"},        {"remind", true}, {"output", true, 'o'}};
// --max takes its count as a value, and ParseArguments treats a negative number as a value, so
// "--max -1" reaches RunPinyin; the usage cause lists that case as an error.
constexpr OptionDefinition kPinyinOptions[] = {{"whole"}, {"mark-unmapped"}, {"all-bytes"},
                                               {"max", true}, {"gbk"},       {"table"}};
// --section takes the section code as its value; the help below lists the codes 0-4 and 6.
constexpr OptionDefinition kSignOptions[] = {{"section", true}};
// AGE and MONTH are positionals; --tsv is the only option.
constexpr OptionDefinition kChartOptions[] = {{"tsv"}};

// Each help text begins with its usage lines. The year ranges written in these texts are part of
// the strings, so they do not follow kCalendarFirstYear and kCalendarLastYear if those change.
constexpr std::string_view kCalHelp = N_(
    "Usage: qorvane-cli cal [--no-color] [YEAR [MONTH]]\n"
    "\n"
    "Prints a month as a grid, weeks starting on Sunday, with the lunar line of\n"
    "each day under its number: the lunar festival, else the solar term, else\n"
    "the Gregorian festival, else the lunar month on the first day of a lunar\n"
    "month, else the lunar day. The title names the year, the month, the zodiac\n"
    "animal and the sign of today (in today's month) or of the first of the month.\n"
    "\n"
    "  (no argument)   this month\n"
    "  YEAR            all twelve months of YEAR (1900-2200)\n"
    "  YEAR MONTH      that month (MONTH 1-12), the year first: cal 2026 12\n"
    "  --no-color      plain text even on a terminal\n"
    "\n"
    "The calendar covers 1900-2200. On a terminal, festivals, solar terms and\n"
    "lunar month starts are coloured; output to a pipe or file, or with NO_COLOR\n"
    "set, is plain text.\n");

// Under the lunar code described here, the fifteenth of month 8 is 8 * 100 + 15 = 815, and the
// eighth day of leap month 4 is -408.
constexpr std::string_view kLunarHelp = N_(
    "Usage: qorvane-cli lunar [DATE]\n"
    "       qorvane-cli lunar --tsv FROM TO\n"
    "\n"
    "DATE, FROM and TO are written as 2026-02-17, 2026-2-17, 2026/2/17, 2026.2.17,\n"
    "20260217 or 2026年2月17日.\n"
    "\n"
    "  (no argument)   the same for today\n"
    "  DATE            the lunar date (month and day names, lunar code), solar term,\n"
    "                  lunar and Gregorian festivals, zodiac animal and sign of DATE\n"
    "  --tsv FROM TO   one tab-separated line per day from FROM to TO, both included:\n"
    "                  date, lunar code, month name, day name, solar term, lunar\n"
    "                  festival, Gregorian festival, animal, sign; a field is empty\n"
    "                  where nothing applies\n"
    "\n"
    "The lunar code is month * 100 + day, negative in a leap month. The calendar\n"
    "covers 1900-01-01 to 2200-12-31; a date outside it is a usage error.\n");

// The terms run in calendar order from 小寒 to 冬至; with --tsv, a year gives 24 lines, each holding
// DATE, HH:MM and the name.
constexpr std::string_view kTermsHelp = N_(
    "Usage: qorvane-cli terms [--tsv] [YEAR]\n"
    "\n"
    "Prints the 24 solar terms of YEAR (this year when none is given, 1900-2200),\n"
    "from 小寒 to 冬至, each with its date, day of the week and Beijing time\n"
    "(UTC+8) to the minute: the moment the Sun's apparent longitude reaches the\n"
    "term's multiple of 15 degrees.\n"
    "\n"
    "  --tsv   one tab-separated line per term: DATE, HH:MM, name\n"
    "\n"
    "Times after 2100 rest on an extrapolated difference between atomic and\n"
    "Earth-rotation time and may be off by a few minutes.\n");

// The entry is the remainder of N divided by 81: 100 gives entry 19 and 81 gives 0; -162 gives 0,
// while -5 has no entry, as the text says.
constexpr std::string_view kNumberHelp = N_(
    "Usage: qorvane-cli number N\n"
    "\n"
    "Prints the entry of the 81-number table for the whole number N: its verse\n"
    "(状态), verdict (吉凶) and personality reading (具体表现). The entry is the\n"
    "remainder of N divided by 81; a negative number that is no multiple of 81\n"
    "has no entry: qorvane-cli number -5\n");

// This reads the same 81-number table as number and only changes the captions, so the QQ number
// 10001 reads as entry 10001 - 81 * 123 = 38.
constexpr std::string_view kQqHelp = N_(
    "Usage: qorvane-cli qq N\n"
    "\n"
    "Prints the entry of the 81-number table for the QQ number N, as 'number'\n"
    "does, under the captions of the QQ-number reading.\n");

// Only the last four digits choose the reading, so 13800001234 and 19912341234 get the same entry;
// the leading two digits are only checked to lie in 13 to 19.
constexpr std::string_view kPhoneHelp = N_(
    "Usage: qorvane-cli phone NUMBER\n"
    "\n"
    "Prints the reading of an 11-digit mobile number beginning 13 to 19, looked\n"
    "up by its last four digits in dream.dll beside the program: status (状态),\n"
    "verdict (吉凶) and details (具体表现).\n");

// A character without a reading still gives status 0: the second line of the output is left
// without a personality rather than reported as an error.
constexpr std::string_view kNetNameHelp = N_(
    "Usage: qorvane-cli netname NAME\n"
    "\n"
    "Prints the personality reading of a net name, chosen by the pinyin initial\n"
    "of its last character (the last letter, or the letter of the last digit).\n"
    "When that character has no reading (佛, or a mark such as 。), the second\n"
    "line holds no personality, as in the window, and the status is 0.\n");

// --max counts bytes of the result: ZHONGGUO with --max 3 gives ZHO, while a character kept as it
// is stays whole.
constexpr std::string_view kPinyinHelp = N_(
    "Usage: qorvane-cli pinyin [--whole] [--mark-unmapped] [--all-bytes] [--max N]\n"
    "                          [--gbk] [TEXT...]\n"
    "       qorvane-cli pinyin --table\n"
    "\n"
    "Converts Chinese text to pinyin letters, one output line per TEXT, or per\n"
    "line of standard input when no TEXT is given. A character that GBK lacks\n"
    "(an emoji, most other scripts) has no reading and is kept as it is.\n"
    "\n"
    "  --whole          whole syllables (ZHONGGUO) instead of initials (ZG)\n"
    "  --mark-unmapped  '?' for a character that has no conversion, full-width\n"
    "                   punctuation included\n"
    "  --all-bytes      keep punctuation, blanks and other single-byte characters\n"
    "  --max N          cut each result to its first N bytes, N 0 or more (no cut\n"
    "                   by default); a character kept as it is is never split\n"
    "  --gbk            the input is GBK bytes rather than UTF-8\n"
    "  --table          print the whole index: GBK code in hex, character and\n"
    "                   syllable, tab-separated, for every code that has one\n");

// Code 5 is not among the sections listed. The Chinese names, the short forms without 座, the older
// names and the English names all name the same twelve signs.
constexpr std::string_view kSignHelp = N_(
    "Usage: qorvane-cli sign NAME [--section CODE]\n"
    "\n"
    "Prints the report of a zodiac sign line for line as the main window shows\n"
    "it, with the stored sections read from BrelmFile.dll beside the program.\n"
    "NAME is one of 白羊座 金牛座 双子座 巨蟹座 狮子座 处女座 天秤座 天蝎座 射手座\n"
    "摩羯座 水瓶座 双鱼座, or such a name without 座 (射手), an older name of the\n"
    "sign (牡羊座 室女座 天平座 人马座 山羊座 宝瓶座) or its English name in any\n"
    "case (Sagittarius).\n"
    "\n"
    "  --section CODE   only one section: 0 情商解析, 1 星座实力, 2 星座名人,\n"
    "                   3 身体保健, 4 五大建议, 6 星座缺陷\n");

// Latin input is matched against pinyin in two ways: she, as a whole syllable, finds 蛇, and ys, as
// the initials of yao shi, finds 钥匙.
constexpr std::string_view kDreamHelp = N_(
    "Usage: qorvane-cli dream WORD\n"
    "       qorvane-cli dream --list [CATEGORY]\n"
    "\n"
    "The dream book of the 周公解析 and 解梦全书 windows, read from dream.dll\n"
    "beside the program: folklore about what dreams mean, for entertainment only.\n"
    "\n"
    "  WORD              the dreams whose title or keywords hold WORD, or, for\n"
    "                    Latin letters, whose pinyin does, in whole syllables or\n"
    "                    initials (she finds 蛇, ys finds 钥匙); each as its\n"
    "                    title and its reading, best match first\n"
    "  --list            the categories of the book, one a line\n"
    "  --list CATEGORY   the titles of one category, in pinyin order\n");

// KIND is the first positional rather than an option. A birth date given as ANIMAL takes the
// animal of its lunar year, so a date before that year's lunar New Year gets the previous year's
// animal.
constexpr std::string_view kPairHelp = N_(
    "Usage: qorvane-cli pair sign SIGN SIGN\n"
    "       qorvane-cli pair animal ANIMAL ANIMAL\n"
    "       qorvane-cli pair blood TYPE TYPE\n"
    "\n"
    "Prints the pairing of two signs, two Chinese zodiac animals or two blood\n"
    "types as the 配对 windows show it: the pair, the traditional relation of two\n"
    "animals, the rating, the title and the reading, read from BrelmFile.dll\n"
    "beside the program. The ratings follow fixed rules; like every reading of\n"
    "the program, the pairings are for entertainment only (仅供娱乐).\n"
    "\n"
    "  sign SIGN SIGN        1-5 stars by the aspect between the two signs; SIGN\n"
    "                        is one of 白羊座 金牛座 双子座 巨蟹座 狮子座 处女座\n"
    "                        天秤座 天蝎座 射手座 摩羯座 水瓶座 双鱼座\n"
    "  animal ANIMAL ANIMAL  上等, 中等, 中下 or 下等 by the traditional relations\n"
    "                        (六合, 三合, 六冲, 六害, 相刑); ANIMAL is one of\n"
    "                        鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪, or a birth year\n"
    "                        1900-2200 (the lunar year of that number), or a birth\n"
    "                        date written as lunar takes dates, 1984-01-15 or\n"
    "                        1984年1月15日 (before the lunar New Year it has the\n"
    "                        previous year's animal)\n"
    "  blood TYPE TYPE       1-5 stars from a table of the program's own; TYPE is\n"
    "                        one of A B O AB\n");

// By the anniversary rules at the end of this text, a lunar 30th falls on the 29th in a year whose
// month has 29 days. A leap-month date falls on the ordinary month of the same number in a year
// without that leap month.
constexpr std::string_view kIcsHelp = N_(
    "Usage: qorvane-cli ics birthday DATE [--title TEXT] [--remind WHEN] [YEARS]\n"
    "       qorvane-cli ics lunar MONTH DAY [--leap] [--title TEXT] [--remind WHEN]\n"
    "                                       [YEARS]\n"
    "       qorvane-cli ics festivals [YEARS]\n"
    "       qorvane-cli ics terms [YEARS]\n"
    "\n"
    "YEARS are [--from YEAR] [--to YEAR]; every form also takes [-o FILE].\n"
    "\n"
    "Writes lunar dates as an iCalendar file (RFC 5545) that any calendar program\n"
    "imports: one all-day event a day, each year an event of its own, as no\n"
    "calendar program can be relied on to repeat an event by the lunar calendar.\n"
    "Importing a newer file updates the events of an older one: an event's UID\n"
    "comes from what it is (kind, lunar date, title, year).\n"
    "\n"
    "  birthday DATE       the lunar birthday of someone born on DATE, written as\n"
    "                      lunar takes dates (1990-10-03, 1990年10月3日)\n"
    "  lunar MONTH DAY     a lunar anniversary: MONTH 1-12, DAY 1-30\n"
    "  festivals           the lunar festivals of the calendar: 春节, 元宵节, 端午节,\n"
    "                      七夕节, 中秋节, 重阳节, 腊八节 and 除夕\n"
    "  terms               the 24 solar terms, 小寒 to 冬至, each with its Beijing\n"
    "                      time to the minute in the description\n"
    "  --leap              MONTH is a leap month\n"
    "  --title TEXT        the title of the events; by default 农历生日（八月十五）\n"
    "                      or 农历纪念日（八月十五）, with their lunar date\n"
    "  --remind WHEN       a reminder: none (the default), day (9:00 on the day)\n"
    "                      or before (9:00 the day before)\n"
    "  --from YEAR         the first year; this year by default\n"
    "  --to YEAR           the last year; by default 30 years after this year,\n"
    "                      or after --from if that is later\n"
    "  -o, --output FILE   write FILE rather than standard output; FILE is replaced\n"
    "                      only once the whole file is written\n"
    "\n"
    "An event is written when its Gregorian date lies in the years from --from\n"
    "to --to, so a year may hold two or none of a date in 冬月 or 腊月. The years\n"
    "lie in those of the calendar's tables; the defaults are cut to them.\n"
    "\n"
    "A lunar anniversary keeps to two rules, which each event's description also\n"
    "states. A date of a leap month falls, in a year without that leap month, on\n"
    "the same day of the ordinary month of the same number. A 30th falls, in a\n"
    "year whose month has only 29 days, on that month's last day, the 29th. A\n"
    "date of an ordinary month never moves to a leap month.\n");

// The chart form prints two sheets. By this text, --tsv gives 27 ages times 12 months, which is
// 324 lines.
constexpr std::string_view kChartHelp = N_(
    "Usage: qorvane-cli chart [AGE MONTH]\n"
    "       qorvane-cli chart --tsv\n"
    "\n"
    "The traditional boy-or-girl chart, as the 生男生女 window shows it: a piece of\n"
    "folklore, for entertainment only. AGE is the mother's nominal age (虚岁),\n"
    "18-44; MONTH is the lunar month of conception, 1-12.\n"
    "\n"
    "  (no argument)   the chart in two sheets, ages 18-31 and 32-44 across and\n"
    "                  the months 1月-12月 down\n"
    "  AGE MONTH       the one answer, 男 or 女\n"
    "  --tsv           one tab-separated line per cell: age, month, 男 or 女;\n"
    "                  ages 18 to 44, each with months 1 to 12\n");

// Each entry lists, in order: name, usage, summary, help, options, failure cause, usage cause and
// run function; {} leaves a span or a cause empty. So number, qq, phone, netname and pair take no
// options of their own. Cal, lunar, terms, number, qq, netname and chart add no failure cause. The
// program help lists the commands in this order.
constexpr std::array kCommands = {
    Command{"cal", N_("cal [YEAR [MONTH]]"), N_("a month, or a year, with its lunar dates"), kCalHelp, kCalOptions,
            {}, N_("YEAR or MONTH is out of range, or MONTH comes before YEAR"), RunCal},
    Command{"lunar", N_("lunar [DATE] | --tsv FROM TO"), N_("the lunar date and festivals of days"), kLunarHelp,
            kLunarOptions, {},
            N_("a date is not written in one of the forms above, does not exist or lies outside 1900-2200, or "
               "FROM comes after TO"),
            RunLunar},
    Command{"terms", N_("terms [YEAR]"), N_("the 24 solar terms of a year, to the minute"), kTermsHelp,
            kTermsOptions, {}, N_("YEAR lies outside 1900-2200"), RunTerms},
    Command{"number", N_("number N"), N_("the 81-number fortune of a number"), kNumberHelp, {}, {},
            N_("N is blank or not a whole number that fits in 64 bits"), RunNumber},
    Command{"qq", N_("qq N"), N_("the 81-number fortune of a QQ number"), kQqHelp, {}, {},
            N_("N is blank or not a whole number that fits in 64 bits"), RunQq},
    Command{"phone", N_("phone NUMBER"), N_("the reading of a mobile number"), kPhoneHelp, {},
            N_("dream.dll beside the program is missing or cannot be read"),
            N_("NUMBER is not 11 digits beginning with 13 to 19"), RunPhone},
    Command{"netname", N_("netname NAME"), N_("the personality reading of a net name"), kNetNameHelp, {}, {},
            N_("NAME is blank, or holds a character that the reading cannot convert (an emoji, bytes that "
               "are not UTF-8)"),
            RunNetName},
    Command{"pinyin", N_("pinyin [OPTION...] [TEXT...]"), N_("pinyin letters of Chinese text"), kPinyinHelp,
            kPinyinOptions, N_("a line of standard input is not UTF-8 (its output line stays empty)"),
            N_("a TEXT is not UTF-8, or N of --max is negative"), RunPinyin},
    Command{"sign", N_("sign NAME [--section CODE]"), N_("the report of a zodiac sign"), kSignHelp, kSignOptions,
            N_("BrelmFile.dll beside the program is missing or cannot be read"),
            N_("NAME names no sign, or CODE is no section code"), RunSign},
    Command{"dream", N_("dream WORD | --list [CATEGORY]"), N_("dreams and their readings from the dream book"),
            kDreamHelp, kDreamOptions,
            N_("dream.dll beside the program is missing or cannot be read; or no dream matches WORD"),
            N_("WORD is empty or CATEGORY is not a category of the book"), RunDream},
    Command{"chart", N_("chart [AGE MONTH | --tsv]"), N_("the traditional boy-or-girl chart"), kChartHelp,
            kChartOptions, {}, N_("AGE is outside 18-44 or MONTH outside 1-12"), RunChart},
    Command{"pair", N_("pair KIND FIRST SECOND"), N_("the pairing of two signs, animals or blood types"), kPairHelp,
            {}, N_("BrelmFile.dll beside the program is missing or cannot be read"),
            N_("KIND is not sign, animal or blood, or FIRST or SECOND is not one of its names"), RunPair},
    Command{"ics", N_("ics KIND [ARGUMENT...]"), N_("lunar dates as an iCalendar file"), kIcsHelp, kIcsOptions,
            N_("FILE cannot be written (it is left as it was)"),
            N_("a YEAR outside the calendar's years, --from after --to, or a birth DATE without a lunar date"),
            RunIcs},
};

}  // namespace

// Returns a view of all 13 entries in table order; kCommands has static storage, so the span stays
// valid for the whole run.
std::span<const Command> CommandTable() { return kCommands; }

// The name is compared exactly, with no prefix matching or case folding, so "Cal" or "ca" finds
// nothing and gives nullptr, which RunCli reports as an unknown command.
const Command* FindCommand(std::string_view name) {
  const auto found = std::ranges::find(kCommands, name, &Command::name);
  return found != kCommands.end() ? &*found : nullptr;
}

}  // namespace qorvane::cli
