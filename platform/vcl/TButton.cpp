#include "platform/vcl/TButton.h"

#include "platform/vcl/QtText.h"
#include "platform/vcl/TApplication.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcutEvent>

namespace {

bool IsEnter(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && !key.isAutoRepeat() &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Presses the button at once, inside the key press, for the keys that press it besides Space:
// its accelerator, which Qt answers with an animated click that lands a moment later, and
// Enter while it has the focus, which Qt gives only to default buttons of dialogs. Qt only
// routes the accelerator here while the button is shown, so a button on a page behind never
// reacts.
class KeyPress : public QObject {
public:
    explicit KeyPress(QPushButton* button) : QObject(button), button_(button) {}

    bool eventFilter(QObject*, QEvent* event) override {
        bool accelerator = event->type() == QEvent::Shortcut &&
                           !static_cast<QShortcutEvent*>(event)->isAmbiguous();
        bool enter = event->type() == QEvent::KeyPress && IsEnter(*static_cast<QKeyEvent*>(event));
        if (!accelerator && !enter) {
            return false;
        }
        button_->click();
        return true;
    }

private:
    QPushButton* button_;
};

} // namespace

TButton::TButton(QWidget* widget) : TControl(widget), button_(qobject_cast<QPushButton*>(widget)) {
    button_->installEventFilter(new KeyPress(button_));
    QObject::connect(button_, &QPushButton::clicked, button_, [this] {
        Application->HandleEvent([this] {
            if (OnClick) {
                OnClick(this);
            }
        });
    });
}

std::string TButton::Caption() const {
    return FromQt(button_->text());
}

void TButton::Click() {
    button_->click();
}
