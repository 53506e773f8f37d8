#include "platform/vcl/TPageControl.h"

#include "platform/vcl/QtText.h"
#include "platform/vcl/TApplication.h"

#include <QTabWidget>

namespace {

// A page's widget sits in the tab widget's stack, so the tab widget is further up.
QTabWidget* TabsOf(const QWidget* page) {
    for (QWidget* up = page->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
            return tabs;
        }
    }
    return nullptr;
}

} // namespace

TTabSheet::TTabSheet(QWidget* widget) : TControl(widget) {}

std::string TTabSheet::Caption() const {
    QTabWidget* tabs = TabsOf(Widget());
    return FromQt(tabs->tabText(tabs->indexOf(Widget())));
}

int TTabSheet::PageIndex() const {
    return TabsOf(Widget())->indexOf(Widget());
}

TPageControl::TPageControl(QWidget* widget)
    : TControl(widget), tabs_(qobject_cast<QTabWidget*>(widget)) {
    // The page in front changes only by the user's hand: the definition's start page is
    // set before this wrapper exists, and the program never moves it.
    QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [this] {
        Application->HandleEvent([this] {
            if (OnChange) {
                OnChange(this);
            }
        });
    });
}

TTabSheet* TPageControl::ActivePage() const {
    return dynamic_cast<TTabSheet*>(TControl::Of(tabs_->currentWidget()));
}

int TPageControl::ActivePageIndex() const {
    return tabs_->currentIndex();
}
