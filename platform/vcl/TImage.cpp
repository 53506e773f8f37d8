/*
 * Pins the picture to its label's top-left corner and, when it is marked Transparent, masks one
 * colour out of it once, at construction.
 */
#include "platform/vcl/TImage.h"

#include <QBitmap>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVariant>

TImage::TImage(QWidget* widget)
    : TControl(widget), transparent_(widget->property("Transparent").toBool()) {
    auto* label = qobject_cast<QLabel*>(widget);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPixmap picture = label->pixmap();
    if (!transparent_ || picture.isNull()) {
        return;
    }
    // The bottom-left pixel names the colour that lets the page show through.
    QImage image = picture.toImage();
    QColor ground = image.pixelColor(0, image.height() - 1);
    // MaskInColor makes the pixels that match ground transparent; MaskOutColor would keep those
    // and hide the rest.
    picture.setMask(picture.createMaskFromColor(ground, Qt::MaskInColor));
    label->setPixmap(picture);
}
