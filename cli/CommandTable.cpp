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
constexpr OptionDefinition kLunarOptions[] = {{"tsv"}};
constexpr OptionDefinition kPinyinOptions[] = {{"whole"}, {"mark-unmapped"}, {"all-bytes"},
                                               {"max", true}, {"gbk"},       {"table"}};
constexpr OptionDefinition kSignOptions[] = {{"section", true}};
constexpr OptionDefinition kChartOptions[] = {{"tsv"}};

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
    "  YEAR            all twelve months of YEAR (1-9999)\n"
    "  YEAR MONTH      that month (MONTH 1-12), the year first: cal 2026 12\n"
    "  --no-color      plain text even on a terminal\n"
    "\n"
    "Lunar dates exist for 1901-2050. On a terminal, festivals, solar terms and\n"
    "lunar month starts are coloured; output to a pipe or file, or with NO_COLOR\n"
    "set, is plain text.\n");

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
    "The lunar code is month * 100 + day, negative in a leap month. Lunar dates\n"
    "exist for 1901-2050; outside those years the lunar fields are empty.\n");

constexpr std::string_view kNumberHelp = N_(
    "Usage: qorvane-cli number N\n"
    "\n"
    "Prints the entry of the 81-number table for the whole number N: its verse\n"
    "(状态), verdict (吉凶) and personality reading (具体表现). The entry is the\n"
    "remainder of N divided by 81; a negative number that is no multiple of 81\n"
    "has no entry: qorvane-cli number -5\n");

constexpr std::string_view kQqHelp = N_(
    "Usage: qorvane-cli qq N\n"
    "\n"
    "Prints the entry of the 81-number table for the QQ number N, as 'number'\n"
    "does, under the captions of the QQ-number reading.\n");

constexpr std::string_view kPhoneHelp = N_(
    "Usage: qorvane-cli phone NUMBER\n"
    "\n"
    "Prints the reading of an 11-digit mobile number beginning 13 or 15, looked\n"
    "up by its last four digits in dream.dll beside the program: status (状态),\n"
    "verdict (吉凶) and details (具体表现).\n");

constexpr std::string_view kNetNameHelp = N_(
    "Usage: qorvane-cli netname NAME\n"
    "\n"
    "Prints the personality reading of a net name, chosen by the pinyin initial\n"
    "of its last character (the last letter, or the letter of the last digit).\n"
    "When that character has no reading (佛, or a mark such as 。), the second\n"
    "line holds no personality, as in the window, and the status is 0.\n");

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

constexpr std::array kCommands = {
    Command{"cal", N_("cal [YEAR [MONTH]]"), N_("a month, or a year, with its lunar dates"), kCalHelp, kCalOptions,
            {}, N_("YEAR or MONTH is out of range, or MONTH comes before YEAR"), RunCal},
    Command{"lunar", N_("lunar [DATE] | --tsv FROM TO"), N_("the lunar date and festivals of days"), kLunarHelp,
            kLunarOptions, {},
            N_("a date is not written in one of the forms above or does not exist, or FROM comes after TO"),
            RunLunar},
    Command{"number", N_("number N"), N_("the 81-number fortune of a number"), kNumberHelp, {}, {},
            N_("N is blank or not a whole number that fits in 64 bits"), RunNumber},
    Command{"qq", N_("qq N"), N_("the 81-number fortune of a QQ number"), kQqHelp, {}, {},
            N_("N is blank or not a whole number that fits in 64 bits"), RunQq},
    Command{"phone", N_("phone NUMBER"), N_("the reading of a mobile number"), kPhoneHelp, {},
            N_("dream.dll beside the program is missing or cannot be read"),
            N_("NUMBER is not 11 digits beginning with 13 or 15"), RunPhone},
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
    Command{"chart", N_("chart [AGE MONTH | --tsv]"), N_("the traditional boy-or-girl chart"), kChartHelp,
            kChartOptions, {}, N_("AGE is outside 18-44 or MONTH outside 1-12"), RunChart},
};

}  // namespace

std::span<const Command> CommandTable() { return kCommands; }

const Command* FindCommand(std::string_view name) {
  const auto found = std::ranges::find(kCommands, name, &Command::name);
  return found != kCommands.end() ? &*found : nullptr;
}

}  // namespace qorvane::cli
