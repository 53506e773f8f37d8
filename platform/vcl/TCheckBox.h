#pragma once

#include "platform/vcl/TControl.h"

class QCheckBox;

// A check box (QCheckBox); ticking it fires nothing.
class TCheckBox : public TControl {
public:
    explicit TCheckBox(QWidget* widget);

    std::string Caption() const;
    bool Checked() const;
    void SetChecked(bool checked);

private:
    QCheckBox* box_;
};
