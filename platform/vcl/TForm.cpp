/*
 * Builds a window from its definition and shows it, modally or not. ApplyDefinition turns the
 * dynamic properties into flags, fonts, size rules and position once the widgets exist. A modal
 * show waits in a local event loop, which an event filter on the window ends when the window is
 * hidden; the two meet in ModalState.
 */
#include "platform/vcl/TForm.h"

#include "platform/vcl/ModalSeam.h"
#include "platform/vcl/QtText.h"

#include <QEvent>
#include <QEventLoop>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

// Watches the window being hidden, which is how every way of closing it ends up.
struct TForm::ModalState : QObject {
    // Null except during RunModalLoop, so a hide at any other time ends nothing.
    QEventLoop* loop = nullptr;

    bool eventFilter(QObject*, QEvent* event) override {
        // A spontaneous hide is the window system minimising the window, not a close.
        if (event->type() == QEvent::Hide && !event->spontaneous() && loop != nullptr) {
            loop->quit();
        }
        return false;
    }
};

namespace {

Qt::WindowFlags FlagsOf(const QStringList& icons) {
    // CustomizeWindowHint drops the default title bar buttons, so "biSystemMenu,biMinimize" gives
    // close and minimise but no maximise.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons.contains("biSystemMenu")) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (icons.contains("biMinimize")) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (icons.contains("biMaximize")) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

void ApplyFontHeights(QWidget* window) {
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        QVariant height = widget->property("FontHeight");
        if (height.isValid()) {
            // Starts from the font in effect, inherited parts included, so only the height
            // changes.
            QFont font = widget->font();
            font.setPixelSize(height.toInt());
            widget->setFont(font);
        }
    }
}

// A sizeable window keeps its controls where the definition put them and scrolls when
// made smaller than they need.
void MakeScrollable(QWidget* window) {
    auto* content = new QWidget;
    content->setObjectName(window->objectName() + "Client");
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->setParent(content);
    }
    // The definition's size is the floor: a 400 pixel wide window narrowed to 300 keeps 400 pixels
    // of content and scrolls.
    content->setMinimumSize(window->size());
    auto* area = new QScrollArea;
    // The scrolling frame is no control: were it to take the focus, a shown window would
    // have none on a control until the first Tab.
    area->setFocusPolicy(Qt::NoFocus);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(content);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
}

} // namespace

TForm::TForm(std::string name)
    : TComponent(std::move(name)), window_(new QWidget), modal_(std::make_unique<ModalState>()) {
    window_->setObjectName(QString::fromStdString(Name()));
    window_->installEventFilter(modal_.get());
}

TForm::~TForm() {
    // The wrappers go first, because ~TControl still writes a property on its widget, and deleting
    // the window deletes those widgets.
    components_.clear();
    delete window_;
}

std::string TForm::Caption() const {
    return FromQt(window_->windowTitle());
}

void TForm::ApplyDefinition() {
    QVariant icons = window_->property("BorderIcons");
    // A missing property keeps Qt's default flags, while a present but empty one leaves a title
    // bar without buttons.
    if (icons.isValid()) {
        QStringList list;
        for (const QString& icon : icons.toString().split(',', Qt::SkipEmptyParts)) {
            list.append(icon.trimmed());
        }
        window_->setWindowFlags(FlagsOf(list));
    }
    ApplyFontHeights(window_);
    QString border = window_->property("BorderStyle").toString();
    if (border == "bsSingle") {
        window_->setFixedSize(window_->size());
    } else if (border == "bsSizeable") {
        MakeScrollable(window_);
    }
    QVariant left = window_->property("Left");
    QVariant top = window_->property("Top");
    if (left.isValid() && top.isValid()) {
        window_->move(left.toInt(), top.toInt());
    }
}

QWidget* TForm::ChildWidget(const char* name) const {
    // The search is recursive, so controls that MakeScrollable moved into the content widget are
    // still found.
    return window_->findChild<QWidget*>(QString::fromUtf8(name));
}

void TForm::ShowModal() {
    Modal().ShowModal(*this);
}

void TForm::RunModalLoop() {
    // Qt applies a new modality only to a hidden window. This hide comes before the loop pointer
    // is set, so it cannot quit the loop.
    window_->hide();
    window_->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    modal_->loop = &loop;
    window_->show();
    window_->raise();
    window_->activateWindow();
    loop.exec();
    // The loop lives on this stack frame; a pointer left behind would make a later hide call into
    // a dead object.
    modal_->loop = nullptr;
    window_->setWindowModality(Qt::NonModal);
}

void TForm::Close() {
    window_->close();
}

void TForm::Show() {
    window_->show();
}

void TForm::Hide() {
    window_->hide();
}

bool TForm::Visible() const {
    return window_->isVisible();
}
