#include <ostream>
#include <string>
#include <variant>

#include "cli/ArgumentChecks.h"
#include "cli/Commands.h"
#include "cli/RefusedInput.h"
#include "content/ContentDb.h"
#include "numbers/PhoneNumberReading.h"

namespace qorvane::cli {

// The dialog's four result lines; a key without a row shows the number and
// three empty values.
int RunPhone(const Arguments& arguments, CliContext& context) {
  ExpectPositionals(arguments, 1, 1, "NUMBER");
  // A dream.dll that cannot be read throws ContentFileUnreadable, which names it.
  const NumberReadingOutcome outcome = ReadPhoneNumber(arguments.Positionals()[0], DreamConnectionString());
  if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) throw RefusedInput(std::string(refusal->message));
  for (const std::string& line : NumberReadingLines(std::get<NumberReading>(outcome))) context.out << line << '\n';
  return 0;
}

}  // namespace qorvane::cli
