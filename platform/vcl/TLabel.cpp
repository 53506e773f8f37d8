/*
 * Writes captions to the Qt label and refits its size after each write.
 */
#include "platform/vcl/TLabel.h"

#include "platform/vcl/QtText.h"

#include <QLabel>

TLabel::TLabel(QWidget* widget) : TControl(widget), label_(qobject_cast<QLabel*>(widget)) {
    // Otherwise Qt could render a caption containing tags as rich text.
    label_->setTextFormat(Qt::PlainText);
}

std::string TLabel::Caption() const {
    return FromQt(label_->text());
}

void TLabel::SetCaption(const std::string& caption) {
    label_->setText(ToQt(caption));
    label_->adjustSize();
}
