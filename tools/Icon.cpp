/*
 * Builds the icon from plain filled rectangles on a 32-bit canvas, then converts it to palette
 * indices. Later boxes cover earlier ones, so the order of the calls decides what stays visible.
 */
#include "tools/Icon.h"

#include <QColor>
#include <QPainter>
#include <QVector>

namespace {

// Exactly 16 entries, which lets Qt's BMP writer store 4 bits per pixel. A colour used for drawing
// has to appear here, or the conversion replaces it with another entry.
const QVector<QRgb> kStandardColours = {
    qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
    qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0),
    qRgb(0x80, 0x80, 0x80), qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
    qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF)};

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kLime(0x00, 0xFF, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);

void Box(QPainter& painter, int left, int top, int width, int height, const QColor& colour) {
    painter.fillRect(left, top, width, height, colour);
}

void DrawMachine(QPainter& painter) {
    Box(painter, 3, 11, 26, 19, kYellow);
    // Inset by 2 pixels on each side, so the yellow box below stays visible as a frame.
    Box(painter, 5, 13, 22, 15, kSilver);
    // Shadowed lower and right edges give the body some depth.
    Box(painter, 5, 26, 22, 2, kGrey);
    Box(painter, 25, 13, 2, 15, kGrey);
    Box(painter, 5, 13, 22, 1, kWhite);
    // The feed slot and the cut pieces coming out below.
    Box(painter, 7, 16, 18, 2, kBlack);
    Box(painter, 8, 21, 3, 3, kGrey);
    Box(painter, 13, 21, 3, 3, kGrey);
    Box(painter, 18, 21, 3, 3, kGrey);
    Box(painter, 22, 22, 2, 2, kLime);
}

void DrawSheet(QPainter& painter) {
    Box(painter, 9, 2, 14, 15, kWhite);
    Box(painter, 9, 2, 14, 1, kSilver);
    // Six lines, at rows 4, 6, 8, 10, 12 and 14, with a white row between them.
    for (int y = 4; y <= 14; y += 2) {
        Box(painter, 11, y, 10, 1, kBlue);
    }
}

} // namespace

QImage Icon() {
    QImage drawing(32, 32, QImage::Format_RGB32);
    drawing.fill(kRed);
    QPainter painter(&drawing);
    Box(painter, 0, 30, 32, 2, kMaroon);
    DrawMachine(painter);
    // The sheet ends at row 16 and the slot covers rows 16 and 17, so drawing it after the machine
    // leaves row 17 black beneath it, as if the paper entered the slot.
    DrawSheet(painter);
    painter.end();
    return drawing.convertToFormat(QImage::Format_Indexed8, kStandardColours,
                                   Qt::ThresholdDither | Qt::AvoidDither);
}
