/*
 * Passes caption and tick state straight through to the Qt check box, which holds them; nothing is
 * cached here.
 */
#include "platform/vcl/TCheckBox.h"

#include "platform/vcl/QtText.h"

#include <QCheckBox>

TCheckBox::TCheckBox(QWidget* widget) : TControl(widget), box_(qobject_cast<QCheckBox*>(widget)) {}

std::string TCheckBox::Caption() const {
    return FromQt(box_->text());
}

bool TCheckBox::Checked() const {
    return box_->isChecked();
}

void TCheckBox::SetChecked(bool checked) {
    box_->setChecked(checked);
}
