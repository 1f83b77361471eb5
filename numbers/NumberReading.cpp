/*
 * Writes a number reading as four caption-prefixed lines: the reading's own number caption, then
 * the fixed status, verdict and details captions.
 */
#include "numbers/NumberReading.h"

namespace qorvane {

std::array<std::string, 4> NumberReadingLines(const NumberReading& reading) {
  return {std::string(reading.numberCaption) + reading.number, std::string(kStatusCaption) + reading.status,
          std::string(kVerdictCaption) + reading.verdict, std::string(kDetailsCaption) + reading.details};
}

}  // namespace qorvane
