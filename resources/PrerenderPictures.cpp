// Draws SVG pictures at fixed sizes, at build time, with the same Qt SVG
// renderer and fonts the program draws them with at run time:
//   qorvane_prerender SOURCE_DIR OUT_DIR PATH.svg=WIDTHxHEIGHT...
// reads SOURCE_DIR/PATH.svg and writes OUT_DIR/PATH-WIDTHxHEIGHT.argb: the
// pixels as QImage::Format_ARGB32_Premultiplied holds them, row after row,
// nothing else. Compiled in uncompressed, they are shown straight from the
// program's image: SvgPicture takes one instead of drawing the SVG when its
// widget has exactly that size. Measured with callgrind on the main window's
// cold start, drawing the five SVGs took 44 million instructions of 204, and
// decoding the same pictures from PNG files 48 million; raw pixels take none.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  // No display at build time; the offscreen platform still has the fonts.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s SOURCE_DIR OUT_DIR PATH.svg=WIDTHxHEIGHT...\n", argv[0]);
    return 2;
  }
  // Three of the pictures carry Chinese text. Without a Chinese font here the
  // build would bake boxes into them, while the program, drawing the SVG
  // itself at other sizes, would show the text: refuse instead.
  if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty()) {
    std::fprintf(stderr,
                 "qorvane_prerender: no Simplified Chinese font is installed (Debian: fonts-wqy-microhei);"
                 " the pictures' Chinese text cannot be drawn\n");
    return 1;
  }
  const QDir source(QString::fromLocal8Bit(argv[1]));
  const QDir out(QString::fromLocal8Bit(argv[2]));
  const QRegularExpression pictureArgument(QStringLiteral("^(.+\\.svg)=(\\d+)x(\\d+)$"));
  for (int i = 3; i < argc; ++i) {
    const QRegularExpressionMatch match = pictureArgument.match(QString::fromLocal8Bit(argv[i]));
    if (!match.hasMatch()) {
      std::fprintf(stderr, "qorvane_prerender: not PATH.svg=WIDTHxHEIGHT: %s\n", argv[i]);
      return 2;
    }
    const QString svg = match.captured(1);
    const int width = match.captured(2).toInt();
    const int height = match.captured(3).toInt();
    QSvgRenderer renderer(source.filePath(svg));
    if (!renderer.isValid()) {
      std::fprintf(stderr, "qorvane_prerender: cannot read %s\n", qPrintable(svg));
      return 1;
    }
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      renderer.render(&painter, QRectF(0, 0, width, height));
    }
    const QString name = QStringLiteral("%1-%2x%3.argb").arg(svg.chopped(4)).arg(width).arg(height);
    out.mkpath(QFileInfo(out.filePath(name)).path());
    QFile file(out.filePath(name));
    const auto bytes = static_cast<qint64>(width) * height * 4;  // bytesPerLine is width * 4: no padding
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes) {
      std::fprintf(stderr, "qorvane_prerender: cannot write %s\n", qPrintable(out.filePath(name)));
      return 1;
    }
  }
  return 0;
}
