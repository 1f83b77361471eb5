// qorvane-cli: the readings and the calendar of Qorvane for terminals and scripts.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <span>
#include <string_view>

#include "cli/Cli.h"
#include "cli/ExitStatus.h"
#include "cli/Translate.h"

namespace {

// The local date, as the calendar window takes "today".
std::chrono::year_month_day LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::year{local.tm_year + 1900} / std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
         std::chrono::day{static_cast<unsigned>(local.tm_mday)};
}

// Colours only for a terminal, and never when the user asked for none
// (https://no-color.org) or the terminal cannot show them.
bool OutputTakesColour() {
  if (isatty(STDOUT_FILENO) == 0) return false;
  const char* noColour = std::getenv("NO_COLOR");
  if (noColour != nullptr && *noColour != '\0') return false;
  const char* term = std::getenv("TERM");
  return term == nullptr || std::string_view(term) != "dumb";
}

}  // namespace

int main(int argc, char* argv[]) {
  // The streams buffer on their own rather than through stdio: a synchronised
  // std::cin reads a byte at a time (getc and ungetc), which made line reading
  // three quarters of a pinyin run over 2 MB. Nor is std::cout flushed before
  // every read of std::cin, which would write once per line: commands that
  // read input flush their output whenever the input has nothing more ready,
  // so that a line typed on a terminal is still answered at once. Messages on
  // standard error are written after a flush of standard output.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  // Messages in the user's language; character classes always UTF-8.
  qorvane::cli::SetUpMessages();
  qorvane::cli::CliContext context{std::cin, std::cout, std::cerr, OutputTakesColour(), LocalToday()};
  int status = qorvane::cli::RunCli(std::span<char*>(argv, static_cast<std::size_t>(argc)), context);
  std::cout.flush();
  if (!std::cout && status == qorvane::cli::kExitSuccess) {
    std::cerr << "qorvane-cli: " << qorvane::cli::Translate("cannot write the output") << '\n';
    status = qorvane::cli::kExitFailure;
  }
  return status;
}
