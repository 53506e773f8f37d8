/*
 * Lays out runs of text on one line and draws them on a silver image. The ink of the runs is first
 * measured together, which yields a common baseline and a check of the fit before anything is
 * painted.
 */
#include "tools/TextPicture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRadialGradient>
#include <QRect>
#include <stdexcept>

namespace {

QRect InkOf(const TextRun& run) {
    // Moved only sideways: y stays relative to the baseline, so runs in different fonts can be
    // united.
    return QFontMetrics(run.font).tightBoundingRect(run.text).translated(run.x, 0);
}

} // namespace

int TextWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

QImage TextPicture(QSize size, const std::vector<TextRun>& runs) {
    QRect ink;
    for (const TextRun& run : runs) {
        ink = ink.united(InkOf(run));
    }
    // In a height of 20, ink 15 high with top = -13 gives 2 + 13 = 15, so the ink covers rows 2 to
    // 16.
    const int baseline = (size.height() - ink.height()) / 2 - ink.top();
    const QRect placed = ink.translated(0, baseline);
    // Leaves out column 0 and the bottom row entirely, which is stricter than sparing the one
    // corner pixel.
    const QRect inside(1, 0, size.width() - 1, size.height() - 1);
    if (!inside.contains(placed)) {
        throw std::runtime_error("text does not fit: " + runs.front().text.toStdString());
    }

    QImage picture(size, QImage::Format_RGB888);
    picture.fill(kSilver);
    QPainter painter(&picture);
    for (const TextRun& run : runs) {
        painter.setFont(run.font);
        painter.setPen(run.colour);
        painter.drawText(run.x, baseline, run.text);
    }
    return picture;
}

void DrawBall(QImage& picture, int x, int diameter) {
    const int top = (picture.height() - diameter) / 2;
    const QRectF box(x, top, diameter, diameter);
    // The focal point lies above and left of the centre, which puts the highlight there.
    QRadialGradient shade(box.center(), diameter / 2.0,
                          box.topLeft() + QPointF(diameter * 0.35, diameter * 0.3));
    shade.setColorAt(0.0, QColor(0xC8, 0xDC, 0xFF));
    shade.setColorAt(0.5, QColor(0x20, 0x40, 0xF0));
    shade.setColorAt(1.0, QColor(0x00, 0x00, 0x80));
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(box);
}
