#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

// The ground of every text picture; the windows do not paint it.
inline const QColor kSilver(0xC0, 0xC0, 0xC0);

// A piece of a picture's one line of text, starting at x.
struct TextRun {
    int x;
    QString text;
    QColor colour;
    QFont font;
};

int TextWidth(const QFont& font, const QString& text);

// The runs on the silver ground, on one baseline that centres their ink vertically. Throws
// when ink would leave the picture or touch its bottom-left pixel, the transparent colour.
QImage TextPicture(QSize size, const std::vector<TextRun>& runs);

// A small shaded blue ball whose left edge is at x, centred vertically.
void DrawBall(QImage& picture, int x, int diameter);
