#pragma once
#include <QValidator>

namespace qorvane {

// What the number edits hold: at most `maxLength` characters, letters (which
// only a paste brings) in upper case, and no blanks around the text. The
// blanks come off before the length counts, so that a number pasted with a
// space or an ideographic space around it keeps all its digits; a paste that
// is still too long is cut at the limit, as an edit's own length limit cuts
// it. The key filter refuses a typed character that would not fit.
class NumberEditValidator : public QValidator {
 public:
  NumberEditValidator(int maxLength, QObject* parent);

  State validate(QString& input, int& position) const override;
  int maxLength() const { return maxLength_; }

 private:
  int maxLength_;
};

}  // namespace qorvane
