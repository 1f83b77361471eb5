// Each status pane holds its whole text, also where a scaled screen draws
// it a little wider, and the four panes still fit the window together.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QStatusBar>

#include "app/ui/TFrmmain.h"
#include "platform/ClickableLabel.h"

using namespace qorvane;

namespace {

TEST(StatusPanes, HoldTheirWholeTextsAndFitTheWindowTogether) {
  MainWindowServices services;
  services.bannerServer.clear();
  TFrmmain window(services);
  window.show();
  int total = 0;
  for (QLabel* pane : {window.RzStatusPane1, window.RzFieldStatus1, static_cast<QLabel*>(window.RzStatusPane2),
                       static_cast<QLabel*>(window.RzStatusPanekk)}) {
    SCOPED_TRACE(pane->objectName().toStdString());
    const double text = QFontMetricsF(pane->font()).horizontalAdvance(pane->text());
    // A twentieth more: what rounding at a fractional scale such as 1.75 adds.
    EXPECT_GE(pane->width(), text * 1.05);
    total += pane->width();
  }
  EXPECT_LE(total, window.statusBar()->width());
}

}  // namespace
