#pragma once
#include <QIcon>
#include <QString>

namespace qorvane {

// An icon drawn from an SVG resource, as QIcon(resource) is, except that at
// the sizes the build drew it beforehand (resources/CMakeLists.txt: the
// button glyphs at 16 x 16, the program icon at the sizes the window system
// is given) its pixels are taken as they are and the SVG is not read. Other
// sizes, and the disabled or selected looks, come from QIcon(resource).
QIcon SvgIcon(const QString& resource);

}  // namespace qorvane
