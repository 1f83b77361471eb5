/*
 * Trims the blanks off both ends of the edit's text, cuts what remains to the length limit and
 * upper-cases it, so validate never rejects a state.
 */
#include "numbers/ui/NumberEditValidator.h"

#include <algorithm>

#include "text/TypedText.h"

namespace qorvane {

NumberEditValidator::NumberEditValidator(int maxLength, QObject* parent)
    : QValidator(parent), maxLength_(maxLength) {}

QValidator::State NumberEditValidator::validate(QString& input, int& position) const {
  qsizetype first = 0;
  qsizetype end = input.size();
  while (first < end && IsTypedBlank(input.at(first).unicode())) ++first;
  while (end > first && IsTypedBlank(input.at(end - 1).unicode())) --end;
  // With a limit of 3, "  12345 " gives first 2 and end 7, and keeps "123".
  input = input.mid(first, std::min<qsizetype>(end - first, maxLength_)).toUpper();
  position = static_cast<int>(std::clamp<qsizetype>(position - first, 0, input.size()));
  return Acceptable;
}

}  // namespace qorvane
