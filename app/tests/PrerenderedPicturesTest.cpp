// The main window opens with its pictures drawn by the build: every picture
// of it shows its pre-drawn pixels at the window's opening size, and those
// pixels are what Qt SVG draws of the picture at that size; its button glyphs
// and its icon are the same pixels as QIcon draws from the SVG. At any other
// size the pictures are drawn from the SVG.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QTest>

#include "app/ui/TFrmmain.h"
#include "platform/SvgIcon.h"
#include "platform/SvgPicture.h"

using namespace qorvane;

namespace {

MainWindowServices WithoutBanners() {
  MainWindowServices services;
  services.contentDirectory = QORVANE_BINARY_DIR;
  services.bannerServer.clear();
  return services;
}

void ShowAndPaint(TFrmmain& window) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.repaint();
}

TEST(PrerenderedPictures, TheOpeningWindowShowsEveryPictureFromThem) {
  TFrmmain window(WithoutBanners());
  ShowAndPaint(window);
  const QList<SvgPicture*> pictures = window.findChildren<SvgPicture*>();
  ASSERT_EQ(pictures.size(), 5);
  for (SvgPicture* picture : pictures) {
    EXPECT_TRUE(picture->showsPrerenderedImage())
        << (picture->objectName().isEmpty() ? "the link column" : qPrintable(picture->objectName())) << " at "
        << picture->width() << "x" << picture->height() << " has no pre-drawn pixels (resources/CMakeLists.txt)";
  }
}

TEST(PrerenderedPictures, ArePixelForPixelWhatQtSvgDraws) {
  const struct {
    const char* svg;
    int width;
    int height;
  } pictures[] = {{"banner", 786, 78},
                  {"link-column", 176, 440},
                  {"signs-strip", 612, 59},
                  {"start", 616, 349},
                  {"button-strip", 616, 28}};
  for (const auto& picture : pictures) {
    SCOPED_TRACE(picture.svg);
    const QResource pixels(QStringLiteral(":/prerendered/%1-%2x%3.argb")
                               .arg(QString::fromUtf8(picture.svg))
                               .arg(picture.width)
                               .arg(picture.height));
    ASSERT_TRUE(pixels.isValid());
    ASSERT_EQ(pixels.size(), qint64{picture.width} * picture.height * 4);
    const QImage prerendered(pixels.data(), picture.width, picture.height, picture.width * 4,
                             QImage::Format_ARGB32_Premultiplied);

    QSvgRenderer renderer(QStringLiteral(":/%1.svg").arg(QString::fromUtf8(picture.svg)));
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QImage drawn(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
      QPainter painter(&drawn);
      renderer.render(&painter, QRectF(0, 0, picture.width, picture.height));
    }
    EXPECT_TRUE(prerendered == drawn);
  }
}

// SvgIcon against QIcon on the SVG: the same pixels at every size the
// buttons and the window system ask for, drawn or not by the build, and the
// same disabled look; the drawn sizes are the ones it offers.
TEST(PrerenderedPictures, IconsAreThePixelsQIconDraws) {
  const char* const icons[] = {":/glyphs/print.svg", ":/glyphs/save.svg", ":/glyphs/qq.svg",
                               ":/glyphs/service.svg", ":/glyphs/home.svg", ":/glyphs/exit.svg",
                               ":/qorvane.svg"};
  for (const char* resource : icons) {
    SCOPED_TRACE(resource);
    const QIcon prerendered = SvgIcon(QString::fromUtf8(resource));
    const QIcon svg(QString::fromUtf8(resource));
    for (int side : {16, 24, 32, 64, 128}) {
      SCOPED_TRACE(side);
      EXPECT_TRUE(prerendered.pixmap(side).toImage() == svg.pixmap(side).toImage());
      EXPECT_TRUE(prerendered.pixmap(side, QIcon::Disabled).toImage() == svg.pixmap(side, QIcon::Disabled).toImage());
    }
  }
  EXPECT_EQ(SvgIcon(QStringLiteral(":/qorvane.svg")).availableSizes(),
            (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
  EXPECT_EQ(SvgIcon(QStringLiteral(":/glyphs/print.svg")).availableSizes(), (QList<QSize>{{16, 16}}));
  EXPECT_TRUE(SvgIcon(QStringLiteral(":/icons/open.svg")).availableSizes().isEmpty());
}

TEST(PrerenderedPictures, AnotherSizeIsDrawnFromTheSvg) {
  TFrmmain window(WithoutBanners());
  window.resize(900, 700);
  ShowAndPaint(window);
  for (SvgPicture* stretched : {window.Image1, window.Image15}) {
    EXPECT_FALSE(stretched->showsPrerenderedImage()) << qPrintable(stretched->objectName());
    const QImage shown = stretched->grab().toImage();
    EXPECT_GT(shown.size().width(), 0);
    EXPECT_NE(shown.pixel(shown.width() / 2, shown.height() / 2), shown.pixel(1, 1))
        << qPrintable(stretched->objectName()) << " looks blank";
  }
}

}  // namespace
