#include "platform/vcl/TButton.h"

#include "platform/vcl/QtText.h"
#include "platform/vcl/TApplication.h"

#include <QEvent>
#include <QPushButton>
#include <QShortcutEvent>

namespace {

// Qt answers a button's accelerator with an animated click that lands a moment later;
// the button is pressed at once instead, inside the key press. Qt only routes the
// accelerator here while the button is shown, so a button on a page behind never reacts.
class AcceleratorPress : public QObject {
public:
    explicit AcceleratorPress(QPushButton* button) : QObject(button), button_(button) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Shortcut ||
            static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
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
    button_->installEventFilter(new AcceleratorPress(button_));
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
