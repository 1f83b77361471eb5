#include <ostream>
#include <string>
#include <variant>

#include "cli/ArgumentChecks.h"
#include "cli/Commands.h"
#include "cli/RefusedInput.h"
#include "content/ContentDb.h"
#include "content/ExecutableDirectory.h"
#include "numbers/PhoneNumberReading.h"
#include "text/SilentAbort.h"

namespace qorvane::cli {

// The dialog's four result lines; a key without a row shows the number and
// three empty values.
int RunPhone(const Arguments& arguments, CliContext& context) {
  ExpectPositionals(arguments, 1, 1, "NUMBER");
  NumberReadingOutcome outcome;
  try {
    outcome = ReadPhoneNumber(arguments.Positionals()[0], DreamConnectionString());
  } catch (const SilentAbort& error) {
    // The window stays silent here; a script is told which file failed.
    throw SilentAbort((ExecutableDirectory() / kDreamFileName).string() + ": " + error.what());
  }
  if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) throw RefusedInput(std::string(refusal->message));
  for (const std::string& line : NumberReadingLines(std::get<NumberReading>(outcome))) context.out << line << '\n';
  return 0;
}

}  // namespace qorvane::cli
