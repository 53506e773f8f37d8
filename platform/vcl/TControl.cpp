#include "platform/vcl/TControl.h"

#include <QVariant>
#include <QWidget>

namespace {

// The dynamic property by which a widget leads back to its wrapper.
constexpr const char* kWrapperProperty = "TControl";

} // namespace

TControl::TControl(QWidget* widget)
    : TComponent(widget->objectName().toStdString()), widget_(widget) {
    widget_->setProperty(kWrapperProperty, QVariant::fromValue(static_cast<void*>(this)));
}

TControl::~TControl() {
    widget_->setProperty(kWrapperProperty, QVariant());
}

TControl* TControl::Of(const QWidget* widget) {
    if (widget == nullptr) {
        return nullptr;
    }
    return static_cast<TControl*>(widget->property(kWrapperProperty).value<void*>());
}

int TControl::Left() const {
    return widget_->x();
}

int TControl::Top() const {
    return widget_->y();
}

int TControl::Width() const {
    return widget_->width();
}

int TControl::Height() const {
    return widget_->height();
}

// The control's own flag, as set by Show and Hide: a control on a page behind, or on a
// window not shown yet, still counts as visible.
bool TControl::Visible() const {
    return !widget_->isHidden();
}

void TControl::Show() {
    widget_->show();
}

void TControl::Hide() {
    widget_->hide();
}

void TControl::SetFocus() {
    widget_->setFocus();
}
