#pragma once

#include "platform/vcl/TControl.h"

class QTabWidget;

// A page of a TPageControl (a page widget of the QTabWidget).
class TTabSheet : public TControl {
public:
    explicit TTabSheet(QWidget* widget);

    std::string Caption() const;
    int PageIndex() const;
};

// A tab control (QTabWidget). OnChange runs after each change of the page in front that
// the user makes (tab click, arrow keys on the tabs, Ctrl+Tab, Ctrl+Shift+Tab), with the
// new page in front; never at start and never for a click on the tab already in front.
class TPageControl : public TControl {
public:
    explicit TPageControl(QWidget* widget);

    // The page in front; its TTabSheet must have been made by TForm::Component.
    TTabSheet* ActivePage() const;
    int ActivePageIndex() const;

    TNotifyEvent OnChange;

private:
    QTabWidget* tabs_;
};
