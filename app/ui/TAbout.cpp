#include "app/ui/TAbout.h"

#include <QLabel>

#include "app/MakerContact.h"
#include "app/OutsideLinks.h"
#include "platform/ClickableLabel.h"
#include "platform/CommandGuard.h"
#include "platform/Fonts.h"
#include "platform/ShellOpener.h"
#include "platform/SvgPicture.h"

#ifndef QORVANE_VERSION
#define QORVANE_VERSION "unknown"
#endif

namespace qorvane {

namespace {

QLabel* Line(QWidget* parent, const char* name, const QString& text, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setGeometry(164, y, 154, 18);
  return label;
}

QFont KaiFont(int pixelSize) {
  QFont font = FontWithFallbacks(QStringLiteral("楷体_GB2312"), pixelSize);
  font.setBold(true);
  return font;
}

}  // namespace

TAbout::TAbout(ShellOpener& shell, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("About"));
  setWindowTitle(QStringLiteral("关于系统"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFont(SongFont(12));
  setFixedSize(321, 149);

  Image1 = new SvgPicture(QStringLiteral(":/about-figure.svg"), this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(0, 0, 153, 149);

  RzLabel2 = Line(this, "RzLabel2", QStringLiteral("Qorvane"), 10);
  RzLabel2->setFont(KaiFont(16));
  RzLabel2->setStyleSheet(QStringLiteral("color: #000080;"));
  RzLabel2->setFixedHeight(22);

  // The version of the build (the CMake project's), in the room the name
  // leaves on its line.
  lblVersion = new QLabel(QStringLiteral("版本 ") + QStringLiteral(QORVANE_VERSION), this);
  lblVersion->setObjectName(QStringLiteral("lblVersion"));
  lblVersion->setGeometry(240, 14, 76, 18);
  lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblVersion->setStyleSheet(QStringLiteral("color: #000080;"));

  RzLabel1 = Line(this, "RzLabel1", QStringLiteral("星座娱乐 仅供消遣"), 36);
  RzLabel1->setFont(KaiFont(12));
  RzLabel1->setStyleSheet(QStringLiteral("color: red;"));

  RzLabel4 = Line(this, "RzLabel4", QStringLiteral("联系人：") + QString::fromUtf8(kContactPerson), 60);
  RzLabel3 = Line(this, "RzLabel3", QStringLiteral("QQ：") + QString::fromUtf8(kSupportQq), 80);
  RzLabel6 = Line(this, "RzLabel6", QStringLiteral("TEL：") + QString::fromUtf8(kServiceTelephone), 100);
  RzLabel6->setStyleSheet(QStringLiteral("color: #000080;"));

  RzURLLabel1 = new ClickableLabel(QStringLiteral("邮件：") + QString::fromUtf8(kSupportMail), this);
  RzURLLabel1->setObjectName(QStringLiteral("RzURLLabel1"));
  RzURLLabel1->setGeometry(164, 120, 154, 18);
  RzURLLabel1->setCursor(Qt::PointingHandCursor);
  QFont linkFont = font();
  linkFont.setUnderline(true);
  RzURLLabel1->setFont(linkFont);
  RzURLLabel1->setStyleSheet(QStringLiteral("color: palette(highlight);"));
  connect(RzURLLabel1, &ClickableLabel::clicked, this, [&shell] {
    RunCommand([&shell] {
      const OutsideLink& mail = OutsideLinkOf("dxBarButton63Click");
      shell.Open(mail.way, QString::fromUtf8(mail.address));
    });
  });
}

}  // namespace qorvane
