#include "cli/ExitStatusHelp.h"

#include <sstream>

namespace qorvane::cli {

namespace {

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

std::string ExitStatusHelp(const Command& command) {
  std::string failure = "failure: ";
  if (!command.failureCause.empty()) failure += std::string(command.failureCause) + "; or ";
  failure += "the output cannot be written";
  std::string usage = "usage error: an unknown option, a missing or extra argument, an invalid value";
  if (!command.usageCause.empty()) usage += "; or " + std::string(command.usageCause);

  std::ostringstream out;
  out << "Exit status:\n";
  AppendStatus(out, 0, "success");
  AppendStatus(out, 1, failure);
  AppendStatus(out, 2, usage);
  return out.str();
}

}  // namespace qorvane::cli
