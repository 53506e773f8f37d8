#pragma once

#include "platform/vcl/TControl.h"

class QLineEdit;

// An edit box (QLineEdit). A change event fires once per real change of the text: for
// every keystroke, paste or deletion, and for a SetText whose text differs byte for byte.
// It runs synchronously inside the write; an error it raises is shown in the default
// error box from within the write, and the writer goes on.
class TEdit : public TControl {
public:
    explicit TEdit(QWidget* widget);

    std::string Text() const;
    void SetText(const std::string& text);
    void Clear() { SetText(""); }

    TNotifyEvent OnChange;

private:
    QLineEdit* edit_;
};
