/*
 * Builds and tears down the two windows around each test, and supplies the input helpers and
 * expected boxes. The constructor starts the application first, because Qt widgets cannot exist
 * without one, and shows only form1.
 */
#include "WindowFixture.h"

#include "platform/rtl/Drives.h"
#include "platform/rtl/NumberConversion.h"
#include "platform/vcl/TApplication.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

WindowTest::WindowTest() {
    TestApplication();
    form1 = std::make_unique<TForm1>();
    // The globals only borrow the windows; the unique_ptr members own them.
    Form1 = form1.get();
    form2 = std::make_unique<TForm2>();
    Form2 = form2.get();
    form1->Show();
}

WindowTest::~WindowTest() {
    // Cleared before the windows go, so no code running during their destruction finds a dying
    // form through them.
    Form2 = nullptr;
    Form1 = nullptr;
    form2.reset();
    form1.reset();
    ResetDrives();
}

void WindowTest::Type(TEdit* edit, const std::string& text) {
    QTest::keyClicks(edit->Widget(), QString::fromStdString(text));
}

void WindowTest::ShowPage(int index) {
    // Holds only while the page control's widget is a QTabWidget; the cast does not check.
    auto* tabs = static_cast<QTabWidget*>(form1->PageControl1->Widget());
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

std::string WindowTest::MakeSource(const std::string& name, std::int64_t size) {
    // Exactly 4 MiB still gets pattern bytes. Sparse content reads as zeros, so tests comparing
    // content should stay at or below that.
    if (size > 4 * 1048576) {
        MakeSparseFile(dir.Host(name), size);
    } else {
        WriteHostFile(dir.Host(name), PatternBytes(static_cast<std::size_t>(size)));
    }
    return dir.Win(name);
}

// before_ takes the old separator before the body replaces it.
UseDecimalSeparator::UseDecimalSeparator(char separator) : before_(DecimalSeparator()) {
    SetDecimalSeparator(separator);
}

UseDecimalSeparator::~UseDecimalSeparator() {
    SetDecimalSeparator(before_);
}

Box Warning(const std::string& text) {
    return {mtWarning, "Warning", text, mbOK};
}
Box Information(const std::string& text) {
    return {mtInformation, "Information", text, mbOK};
}
Box Confirm(const std::string& text) {
    return {mtConfirmation, "Confirm", text, mbYes | mbNo};
}
Box WarningYesNo(const std::string& text) {
    return {mtWarning, "Warning", text, mbYes | mbNo};
}
Box ErrorBox(const std::string& text) {
    return {mtError, "Mizbo", TApplication::ErrorBoxText(text), mbOK};
}
