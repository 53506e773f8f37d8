#include "platform/vcl/TEdit.h"

#include "platform/vcl/QtText.h"
#include "platform/vcl/TApplication.h"

#include <QLineEdit>

TEdit::TEdit(QWidget* widget) : TControl(widget), edit_(qobject_cast<QLineEdit*>(widget)) {
    // textChanged comes for typing, pastes, deletions and real writes alike, inside the
    // change, so the handler has run when the write returns.
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] {
        Application->HandleEvent([this] {
            if (OnChange) {
                OnChange(this);
            }
        });
    });
}

std::string TEdit::Text() const {
    return FromQt(edit_->text());
}

void TEdit::SetText(const std::string& text) {
    if (text == Text()) {
        return;
    }
    edit_->setText(ToQt(text));
}
