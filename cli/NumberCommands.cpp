#include <ostream>
#include <string>
#include <variant>

#include "cli/ArgumentChecks.h"
#include "cli/Commands.h"
#include "cli/RefusedInput.h"
#include "numbers/FortuneNumberReading.h"

namespace qorvane::cli {

namespace {

// The four result lines of the number dialogs: the number as given, the verse,
// the verdict and the personality reading. A number with a negative remainder
// has only the fallback text, in the last line.
int PrintFortune(const Arguments& arguments, const CliContext& context, const FortuneNumberTexts& texts) {
  ExpectPositionals(arguments, 1, 1, "NUMBER");
  const NumberReadingOutcome outcome = ReadFortuneNumber(arguments.Positionals()[0], texts);
  if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) throw RefusedInput(std::string(refusal->message));
  for (const std::string& line : NumberReadingLines(std::get<NumberReading>(outcome))) context.out << line << '\n';
  return 0;
}

}  // namespace

int RunNumber(const Arguments& arguments, CliContext& context) {
  return PrintFortune(arguments, context, kAnyNumberTexts);
}

int RunQq(const Arguments& arguments, CliContext& context) { return PrintFortune(arguments, context, kQqNumberTexts); }

}  // namespace qorvane::cli
