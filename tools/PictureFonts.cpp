#include "tools/PictureFonts.h"

#include <QFontInfo>
#include <QString>
#include <stdexcept>

namespace {

// A silently substituted face would change every picture, so a missing one stops the run.
QFont ExactFace(const char* family, int pixelSize, bool bold) {
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    // Qt may name the face with its foundry: "Nimbus Sans [urw]".
    const QString found = QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0);
    if (found != font.family()) {
        throw std::runtime_error(std::string("font not installed: ") + family);
    }
    return font;
}

} // namespace

namespace PictureFonts {

QFont ChineseSerif(int pixelSize, bool bold) {
    return ExactFace("AR PL UMing CN", pixelSize, bold);
}

QFont LatinSerif(int pixelSize, bool bold) {
    return ExactFace("DejaVu Serif", pixelSize, bold);
}

QFont LatinSans(int pixelSize) {
    return ExactFace("Nimbus Sans", pixelSize, false);
}

} // namespace PictureFonts
