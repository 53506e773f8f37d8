#pragma once

#include "platform/vcl/TObject.h"

class QWidget;

// A control of a window definition: wraps the Qt widget of the same name.
class TControl : public TComponent {
public:
    explicit TControl(QWidget* widget);
    ~TControl() override;

    QWidget* Widget() const { return widget_; }
    // The wrapper of a widget made by TForm::Component, or nullptr.
    static TControl* Of(const QWidget* widget);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    bool Visible() const;
    void Show();
    void Hide();
    void SetFocus();

private:
    QWidget* widget_;
};
