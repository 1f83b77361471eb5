/*
 * Turns a typed number into the four values of a number reading. TypedNumber normalizes the text,
 * FortuneOfNumber looks up its entry, and SplitFortuneEntry cuts that entry into verse, verdict
 * and reading. Any text FortuneOfNumber rejects becomes a refusal.
 */
#include "numbers/FortuneNumberReading.h"

#include <optional>
#include <utility>
#include <string>

#include "numbers/FortuneEntryFields.h"
#include "numbers/Haomainfostr.h"
#include "text/TypedText.h"

namespace qorvane {

NumberReadingOutcome ReadFortuneNumber(std::string_view typed, const FortuneNumberTexts& texts) {
  std::string number = TypedNumber(typed);
  const std::optional<std::string> entry = FortuneOfNumber(number);
  // Empty text after normalization fails here too, because FortuneOfNumber only accepts a whole
  // signed 64-bit decimal.
  if (!entry) return Refusal{texts.emptyFieldMessage};
  FortuneEntryFields fields = SplitFortuneEntry(*entry);
  // `number` is moved only here, after FortuneOfNumber has read it.
  return NumberReading{.numberCaption = texts.numberCaption,
                       .number = std::move(number),
                       .status = std::move(fields.verse),
                       .verdict = std::move(fields.verdict),
                       .details = std::move(fields.reading)};
}

}  // namespace qorvane
