#pragma once
#include <QImage>
#include <QSize>
#include <QString>

namespace qorvane {

// The pixels the build drew of an SVG resource at one size in device pixels
// (resources/CMakeLists.txt lists which): ":/glyphs/print.svg" at 16 x 16 is
// ":/prerendered/glyphs/print-16x16.argb", stored uncompressed, so the image
// reads them where they lie in the program. A null image when the build drew
// none at that size.
QImage PrerenderedPixels(const QString& resource, QSize pixels);

}  // namespace qorvane
