#pragma once

#include "platform/vcl/TControl.h"

// A static picture (a QLabel holding the definition's bitmap). When the definition marks
// it Transparent, the colour of the bitmap's bottom-left pixel is not painted.
class TImage : public TControl {
public:
    explicit TImage(QWidget* widget);

    bool Transparent() const { return transparent_; }

private:
    bool transparent_;
};
