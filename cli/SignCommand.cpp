#include <algorithm>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/ArgumentChecks.h"
#include "cli/Commands.h"
#include "cli/Translate.h"
#include "cli/UsageError.h"
#include "content/ContentDb.h"
#include "content/ExecutableDirectory.h"
#include "signs/SignNames.h"
#include "signs/SignReport.h"
#include "signs/WrittenSignName.h"
#include "text/SilentAbort.h"

namespace qorvane::cli {

namespace {

// The section codes that have a table (5 has none), as they are written.
struct SectionChoice {
  std::string_view text;
  SectionCode code;
};
constexpr SectionChoice kSectionCodes[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"6", 6}};

// The result area shows a text with line breaks as several lines; so does
// the terminal, with "\n" for every kind of break.
void PrintReportLine(std::ostream& out, std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    out << text.substr(start, i - start) << '\n';
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  out << text.substr(start) << '\n';
}

std::string SignList() {
  std::string list;
  for (std::string_view name : kSignNames) {
    if (!list.empty()) list += ' ';
    list += name;
  }
  return list;
}

}  // namespace

int RunSign(const Arguments& arguments, CliContext& context) {
  ExpectPositionals(arguments, 1, 1, "NAME");
  const std::string& given = arguments.Positionals()[0];
  const std::optional<std::string_view> signName = ReadWrittenSignName(given);
  if (!signName) {
    throw UsageError(Format(Translate("unknown sign '%s': use one of %s"), given.c_str(), SignList().c_str()));
  }
  const std::string name(*signName);
  const LineSink addLine = [&](std::string_view line) { PrintReportLine(context.out, line); };
  // Each section is read from BrelmFile.dll beside the program just before its
  // lines; when a read fails (ContentFileUnreadable, which names the file),
  // the lines already written stay, as in the window.
  const SectionSource sections = [](std::string_view signName, SectionCode code) {
    return QuerySection(signName, code);
  };
  const auto section = arguments.Value("section");
  if (!section) {
    WriteFullReport(name, sections, addLine);
    return 0;
  }
  const auto code = std::ranges::find(kSectionCodes, *section, &SectionChoice::text);
  if (code == std::end(kSectionCodes)) {
    throw UsageError(Format(Translate("invalid section code '%s': use 0, 1, 2, 3, 4 or 6"), section->c_str()));
  }
  WriteSectionReport(name, code->code, sections, addLine);
  return 0;
}

}  // namespace qorvane::cli
