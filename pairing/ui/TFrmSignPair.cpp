#include "pairing/ui/TFrmSignPair.h"

#include <QComboBox>
#include <optional>
#include <utility>

#include "pairing/SignPairRule.h"
#include "signs/SignNames.h"

namespace qorvane {

namespace {

QStringList SignChoices() {
  QStringList names;
  for (std::string_view name : kSignNames) names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  return names;
}

}  // namespace

TFrmSignPair::TFrmSignPair(std::filesystem::path contentDirectory, std::string_view selectedSign, QWidget* parent)
    : PairDialog({.caption = QStringLiteral("星座配对"),
                  .size = QSize(440, 360),
                  .firstPrompt = QStringLiteral("您的星座："),
                  .secondPrompt = QStringLiteral("对方星座："),
                  .placeholder = QStringLiteral("请选择星座"),
                  .choices = SignChoices(),
                  .choiceRefusal = QStringLiteral("请选择两个星座！"),
                  .captions = kSignPairCaptions},
                 ReadSignPair, std::move(contentDirectory), parent) {
  if (const std::optional<std::size_t> sign = SignIndex(selectedSign)) {
    cbxFirst->setCurrentIndex(static_cast<int>(*sign));
  }
}

}  // namespace qorvane
