#pragma once
#include <filesystem>

#include "pairing/ui/PairDialog.h"

class QLineEdit;

namespace qorvane {

// "生肖配对": two animals, their traditional relation and verdict, the pair's
// title and reading. Beside each chooser a birth year or date may be typed
// instead (BirthAnimal): while it names an animal the chooser shows it;
// choosing in the chooser empties the field again. 测算 refuses a field that
// holds anything else.
class TFrmAnimalPair : public PairDialog {
  Q_OBJECT

 public:
  explicit TFrmAnimalPair(std::filesystem::path contentDirectory, QWidget* parent = nullptr);

  QLabel* RzLabel3;  // "或出生年份/日期：" of the first row
  QLineEdit* edtFirstBirth;
  QLabel* RzLabel4;  // the same of the second row
  QLineEdit* edtSecondBirth;
  QLabel* lblBirthHint;  // what the fields take

 protected:
  bool TakeTypedInput() override;
};

}  // namespace qorvane
