/*
 * Passes caption and tick straight through to the wrapped QCheckBox, which holds the state; the
 * wrapper keeps no copy.
 */
#include "platform/vcl/TCheckBox.h"

#include <QCheckBox>

TCheckBox::TCheckBox(QWidget* widget) : TControl(widget), box_(qobject_cast<QCheckBox*>(widget)) {}

std::string TCheckBox::Caption() const {
    return box_->text().toStdString();
}

bool TCheckBox::Checked() const {
    return box_->isChecked();
}

void TCheckBox::SetChecked(bool checked) {
    box_->setChecked(checked);
}
