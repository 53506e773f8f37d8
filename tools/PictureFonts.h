#pragma once

#include <QFont>

// The faces of the pictures, drawn without anti-aliasing so that every pixel is either the
// text's colour or the silver ground the windows leave transparent.
namespace PictureFonts {

QFont ChineseSerif(int pixelSize, bool bold = false);
QFont LatinSerif(int pixelSize, bool bold = false);
QFont LatinSans(int pixelSize);

} // namespace PictureFonts
