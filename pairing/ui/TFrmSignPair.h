#pragma once
#include <filesystem>
#include <string_view>

#include "pairing/ui/PairDialog.h"

namespace qorvane {

// "星座配对": two signs, their stars by the aspect between them, the pair's
// title and reading. The first chooser starts on `selectedSign`, the sign the
// main window has selected, when it names one.
class TFrmSignPair : public PairDialog {
  Q_OBJECT

 public:
  TFrmSignPair(std::filesystem::path contentDirectory, std::string_view selectedSign, QWidget* parent = nullptr);
};

}  // namespace qorvane
