#pragma once
#include <filesystem>

#include "pairing/ui/PairDialog.h"

namespace qorvane {

// "血型配对": two blood types, their stars from the blood-type table, the
// pair's title and reading.
class TFrmBloodPair : public PairDialog {
  Q_OBJECT

 public:
  explicit TFrmBloodPair(std::filesystem::path contentDirectory, QWidget* parent = nullptr);
};

}  // namespace qorvane
