#include "platform/vcl/TApplication.h"

#include "platform/rtl/NumberConversion.h"
#include "platform/vcl/ModalSeam.h"
#include "platform/vcl/QtText.h"
#include "platform/vcl/TForm.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QWidget>
#include <stdexcept>

TApplication* Application = nullptr;

namespace {

// Ends the message loop once the main window has been closed; the hidden windows do not
// keep the program alive.
class MainWindowWatch : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide && !event->spontaneous()) {
            QCoreApplication::quit();
        }
        return false;
    }
};

} // namespace

TApplication::TApplication(int& argc, char** argv) {
    if (QApplication::instance() == nullptr) {
        ownQt_ = std::make_unique<QApplication>(argc, argv);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    // The definitions ask for the Windows face, which Linux lacks. As Windows does, Latin
    // letters come from a Latin face, here one as narrow as the original, and Chinese from
    // a Chinese face.
    QFont::insertSubstitutions("MS Sans Serif", {"PT Sans Narrow", "WenQuanYi Micro Hei"});
    LoadLocaleFormats();
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear();
    Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    // Not the display name: Qt would append that to every window caption.
    QApplication::setApplicationName(ToQt(title));
}

void TApplication::SetVersion(const std::string& version) {
    QApplication::setApplicationVersion(ToQt(version));
}

std::string TApplication::Version() const {
    return FromQt(QApplication::applicationVersion());
}

TForm* TApplication::MainForm() const {
    return forms_.empty() ? nullptr : forms_.front().get();
}

void TApplication::AddForm(std::unique_ptr<TForm> form) {
    forms_.push_back(std::move(form));
}

void TApplication::Run() {
    TForm* main = MainForm();
    if (main == nullptr) {
        return;
    }
    MainWindowWatch watch;
    main->Widget()->installEventFilter(&watch);
    main->Show();
    QApplication::exec();
    main->Widget()->removeEventFilter(&watch);
}

void TApplication::ShowException(const std::exception& error) {
    Modal().MessageBox({mtError, title_, ErrorBoxText(error.what()), mbOK});
}

void TApplication::HandleEvent(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error("Unknown error"));
    }
}

std::string TApplication::ErrorBoxText(const std::string& errorText) {
    if (!errorText.empty() && static_cast<unsigned char>(errorText.back()) > '.') {
        return errorText + ".";
    }
    return errorText;
}
