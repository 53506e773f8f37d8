#pragma once

#include "SaveDialog/TForm2.h"
#include "main_window/TForm1.h"
#include "support/files/TempFolder.h"
#include "support/modal/ScriptedModal.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// Both windows made anew for each test, as start-up makes them, with every modal window
// answered by the script and a fresh folder for the files.
class WindowTest : public ::testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    // Types text into edit as the user does, one change event per character.
    static void Type(TEdit* edit, const std::string& text);
    // Clicks the tab of page index as the user does.
    void ShowPage(int index);
    // Writes a source file of size bytes (sparse above a few MiB) and returns its path text.
    std::string MakeSource(const std::string& name, std::int64_t size);

    TempFolder dir;
    ScriptedModal modal;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
};

// The locale's decimal separator is separator while it lives, and as before afterwards.
class UseDecimalSeparator {
public:
    explicit UseDecimalSeparator(char separator);
    ~UseDecimalSeparator();
    UseDecimalSeparator(const UseDecimalSeparator&) = delete;
    UseDecimalSeparator& operator=(const UseDecimalSeparator&) = delete;

private:
    char before_;
};

// A warning box with OK, as the window shows them.
Box Warning(const std::string& text);
Box Information(const std::string& text);
Box Confirm(const std::string& text);
Box WarningYesNo(const std::string& text);
// The default error box for an error text.
Box ErrorBox(const std::string& text);
