#pragma once

#include "platform/vcl/TControl.h"

class QPushButton;

// A push button (QPushButton). "&" in the caption marks its Alt accelerator, which presses
// the button only while it is shown (a button on a page behind does not react). With the
// focus on it, Enter presses it as Space does; no button is a default button.
class TButton : public TControl {
public:
    explicit TButton(QWidget* widget);

    std::string Caption() const;
    // Presses the button as the user does: OnClick runs under the application's guard.
    void Click();

    TNotifyEvent OnClick;

private:
    QPushButton* button_;
};
