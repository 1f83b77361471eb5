#include "pairing/ui/TFrmBloodPair.h"

#include <utility>

#include "pairing/BloodPairRule.h"

namespace qorvane {

namespace {

QStringList BloodChoices() {
  QStringList types;
  for (std::size_t i = 0; i < kBloodTypes.size(); ++i) types << QString::fromStdString(BloodTypeText(i));
  return types;
}

}  // namespace

TFrmBloodPair::TFrmBloodPair(std::filesystem::path contentDirectory, QWidget* parent)
    : PairDialog({.caption = QStringLiteral("血型配对"),
                  .size = QSize(440, 360),
                  .firstPrompt = QStringLiteral("您的血型："),
                  .secondPrompt = QStringLiteral("对方血型："),
                  .placeholder = QStringLiteral("请选择血型"),
                  .choices = BloodChoices(),
                  .choiceRefusal = QStringLiteral("请选择两种血型！"),
                  .captions = kBloodPairCaptions},
                 ReadBloodPair, std::move(contentDirectory), parent) {}

}  // namespace qorvane
