/*
 * Reads a typed phone number. It normalizes the text, refuses it with PhoneNumberRefusal's message
 * if that check fails, and otherwise derives the key with shoujiinfostr. It then queries that
 * key's row, whose title, verdict and content become the status, verdict and details.
 */
#include "numbers/PhoneNumberReading.h"

#include <optional>
#include <utility>

#include "numbers/PhoneKey.h"
#include "numbers/PhoneNumberCheck.h"
#include "numbers/PhoneReading.h"
#include "text/TypedText.h"

namespace qorvane {

NumberReadingOutcome ReadPhoneNumber(std::string_view typed, const std::string& connectionString) {
  std::string number = TypedNumber(typed);
  // The refusal comes first, so shoujiinfostr is only reached with a number GivesPhoneKey accepts
  // and never throws here.
  if (const std::string_view refusal = PhoneNumberRefusal(number); !refusal.empty()) return Refusal{refusal};
  std::optional<PhoneReading> row = QueryPhoneReading(connectionString, shoujiinfostr(number));
  // A key with no row becomes three empty values, so the number is still shown.
  if (!row) row.emplace();
  return NumberReading{.numberCaption = kPhoneNumberCaption,
                       .number = std::move(number),
                       .status = std::move(row->title),
                       .verdict = std::move(row->verdict),
                       .details = std::move(row->content)};
}

}  // namespace qorvane
