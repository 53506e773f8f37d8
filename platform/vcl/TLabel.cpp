/*
 * Keeps the caption in the QLabel itself, with no copy here.
 */
#include "platform/vcl/TLabel.h"

#include <QLabel>

TLabel::TLabel(QWidget* widget) : TControl(widget), label_(qobject_cast<QLabel*>(widget)) {
    // The default AutoText would render a caption that looks like HTML as rich text.
    label_->setTextFormat(Qt::PlainText);
}

std::string TLabel::Caption() const {
    return label_->text().toStdString();
}

void TLabel::SetCaption(const std::string& caption) {
    label_->setText(QString::fromStdString(caption));
    label_->adjustSize();
}
