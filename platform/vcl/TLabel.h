#pragma once

#include "platform/vcl/TControl.h"

class QLabel;

// A label (QLabel) that sizes itself to its caption. Writing the caption fires nothing.
class TLabel : public TControl {
public:
    explicit TLabel(QWidget* widget);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

private:
    QLabel* label_;
};
