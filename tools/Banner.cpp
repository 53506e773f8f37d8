/*
 * Paints a tall strip in three layers that share one QPainter. The ground goes first because it
 * covers every pixel of an image that starts uninitialised; the shapes go over it and the letters
 * last. Painter state carries from layer to layer, so each one sets the pens, brushes and font it
 * depends on.
 */
#include "tools/Banner.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>
#include <QString>
#include <array>

namespace {

constexpr int kWidth = 73;
constexpr int kHeight = 265;

struct Letter {
    char character;
    QColor colour;
};

constexpr int kLetterTop = 14;
constexpr int kLetterCell = 49;

void DrawGround(QPainter& painter) {
    QLinearGradient shade(0, 0, 0, kHeight);
    shade.setColorAt(0.0, QColor(0x10, 0x30, 0xD0));
    shade.setColorAt(1.0, QColor(0x10, 0xA0, 0x30));
    painter.fillRect(0, 0, kWidth, kHeight, shade);
}

void DrawShapes(QPainter& painter) {
    // Without this the ellipse and the polygon would get an outline; fillRect ignores the pen.
    painter.setPen(Qt::NoPen);
    painter.fillRect(0, 0, kWidth, 9, QColor(0xFF, 0xE0, 0x00));

    painter.setBrush(QColor(0x9A, 0xCD, 0x32));
    painter.drawEllipse(QPoint(50, 96), 24, 24);

    painter.setBrush(QColor(0xFF, 0x9E, 0xC8));
    // A right triangle against the right edge: it starts at row 150 and widens to x = 6 at the
    // bottom.
    painter.drawPolygon(
        QPolygon({QPoint(kWidth, 150), QPoint(kWidth, kHeight), QPoint(6, kHeight)}));

    painter.fillRect(5, 178, 9, 80, QColor(0xFF, 0x8C, 0x00));

    const std::array<QPoint, 7> dots = {QPoint(8, 20),   QPoint(62, 30),  QPoint(12, 128),
                                        QPoint(64, 140), QPoint(18, 160), QPoint(58, 178),
                                        QPoint(30, 255)};
    for (const QPoint& dot : dots) {
        painter.fillRect(dot.x(), dot.y(), 4, 4, QColor(0xFF, 0xFF, 0xFF));
    }
}

// Each letter centred in its own cell, with a dark shadow so that it reads on every shape.
void DrawLetters(QPainter& painter) {
    const std::array<Letter, 5> letters = {
        Letter{'M', QColor(0xFF, 0x30, 0x30)}, Letter{'i', QColor(0xFF, 0xFF, 0xFF)},
        Letter{'z', QColor(0xFF, 0xF0, 0x40)}, Letter{'b', QColor(0x40, 0xF0, 0xFF)},
        Letter{'o', QColor(0xC0, 0x20, 0xC0)}};
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(50);
    font.setBold(true);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const QString text(QChar(letters[i].character));
        const QRect ink = metrics.tightBoundingRect(text);
        // Cells follow each other without gaps: the fifth starts at 14 + 4 * 49 = 210 and ends at
        // 259, inside the height of 265.
        const int cellTop = kLetterTop + static_cast<int>(i) * kLetterCell;
        // The ink rectangle is relative to the drawing origin, so its left offset is taken out
        // again. Ink 41 wide with left = 3 gives x = 16 - 3 = 13, and the ink then covers 16 to 56
        // with 16 free columns on both sides.
        const int x = (kWidth - ink.width()) / 2 - ink.left();
        const int y = cellTop + (kLetterCell - ink.height()) / 2 - ink.top();
        painter.setPen(QColor(0x10, 0x10, 0x30));
        // The shadow must be drawn before the letter, or it would cover it.
        painter.drawText(x + 2, y + 2, text);
        painter.setPen(letters[i].colour);
        painter.drawText(x, y, text);
    }
}

} // namespace

QImage Banner() {
    QImage banner(kWidth, kHeight, QImage::Format_RGB888);
    QPainter painter(&banner);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawGround(painter);
    DrawShapes(painter);
    DrawLetters(painter);
    return banner;
}
