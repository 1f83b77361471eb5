#include "cli/ExitStatusHelp.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace qorvane::cli {

namespace {

// What a command adds to the shared causes of status 1 (failure) and 2
// (usage). Empty: nothing more.
struct ExitCauses {
  std::string_view command;
  std::string_view failure;
  std::string_view usage;
};

constexpr std::array kExitCauses = {
    ExitCauses{"number", "", "N is no whole number"},
    ExitCauses{"qq", "", "N is no whole number"},
    ExitCauses{"phone", "dream.dll beside the program is missing or cannot be read",
               "NUMBER is not 11 digits beginning with 13 or 15"},
    ExitCauses{"netname", "", "NAME is empty or its last character has no reading"},
    ExitCauses{"pinyin", "a line of standard input is not UTF-8 or has a character GBK lacks (its output line stays empty)",
               "a TEXT is not UTF-8 or has a character GBK lacks"},
    ExitCauses{"sign", "BrelmFile.dll beside the program is missing or cannot be read", ""},
    ExitCauses{"chart", "", "AGE is outside 18-44 or MONTH outside 1-12"},
};

// "  N  " and `text` folded to lines of at most 79 columns, the later lines
// indented under the first word.
void AppendStatus(std::ostringstream& out, int status, const std::string& text) {
  constexpr std::size_t kWidth = 79;
  const std::string indent = "     ";
  std::string line = "  " + std::to_string(status) + "  ";
  bool lineHasWord = false;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (lineHasWord && line.size() + 1 + word.size() > kWidth) {
      out << line << '\n';
      line = indent;
      lineHasWord = false;
    }
    if (lineHasWord) line += ' ';
    line += word;
    lineHasWord = true;
  }
  out << line << '\n';
}

}  // namespace

std::string ExitStatusHelp(std::string_view command) {
  const auto found = std::ranges::find(kExitCauses, command, &ExitCauses::command);
  const ExitCauses causes = found != kExitCauses.end() ? *found : ExitCauses{};
  std::string failure = "failure: ";
  if (!causes.failure.empty()) failure += std::string(causes.failure) + "; or ";
  failure += "the output cannot be written";
  std::string usage = "usage error: an unknown option, a missing or extra argument, an invalid value";
  if (!causes.usage.empty()) usage += "; or " + std::string(causes.usage);

  std::ostringstream out;
  out << "Exit status:\n";
  AppendStatus(out, 0, "success");
  AppendStatus(out, 1, failure);
  AppendStatus(out, 2, usage);
  return out.str();
}

}  // namespace qorvane::cli
