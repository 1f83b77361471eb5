#include <ostream>
#include <string>
#include <variant>

#include "cli/ArgumentChecks.h"
#include "cli/Commands.h"
#include "cli/RefusedInput.h"
#include "netname/NetNameLines.h"

namespace qorvane::cli {

// The dialog's two result lines. A name the reading cannot convert (an emoji,
// bytes that are not UTF-8) is refused with the line the dialog shows for it.
int RunNetName(const Arguments& arguments, CliContext& context) {
  ExpectPositionals(arguments, 1, 1, "NAME");
  const std::variant<NetNameLines, Refusal> outcome = ReadNetName(arguments.Positionals()[0]);
  if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) throw RefusedInput(std::string(refusal->message));
  const NetNameLines& lines = std::get<NetNameLines>(outcome);
  if (lines.unreadable) throw RefusedInput(lines.personalityLine);
  context.out << lines.nameLine << '\n' << lines.personalityLine << '\n';
  return 0;
}

}  // namespace qorvane::cli
