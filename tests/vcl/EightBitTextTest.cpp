#include "platform/rtl/Drives.h"
#include "platform/vcl/QtText.h"
#include "platform/vcl/TDirectoryListBox.h"
#include "platform/vcl/TEdit.h"
#include "platform/vcl/TLabel.h"
#include "tests/support/files/TempFolder.h"
#include "tests/support/modal/ScriptedModal.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Names a Linux file can have; each is also a folder name.
const std::vector<std::string> kTexts = {
    "plain.avi",
    "caf\xc3\xa9 电影 \xf0\x9f\x8e\xac", // valid UTF-8, a character beyond 16 bits among them
    "caf\xe9",                           // Latin-1
    "\xb5\xe7\xca\xd3.avi",              // code page 936
    "x\xff",
    "x\xef\xbf\xbd", // the look-alike of the one above: valid UTF-8 for U+FFFD
    "\xed\xb3\xbf",  // U+DCFF spelt in UTF-8 form, as if the mapping's own character
    "\xed\xb2\x80\xed\xb3\xbf",
    "\xc0\xaf\xe0\x80\xaf", // overlong forms
    "\xf4\x90\x80\x80",     // past U+10FFFF
    "\xe4\xb8",             // a character cut short
    "\x80\xbf"
    "a\xf0\x9f\x8e",
};

TEST(EightBitText, EveryByteStringComesBackFromAnEditBoxAndALabel) {
    TestApplication();
    QLineEdit line;
    TEdit edit(&line);
    int changes = 0;
    edit.OnChange = [&](TObject*) { ++changes; };
    QLabel label;
    TLabel caption(&label);
    for (const std::string& text : kTexts) {
        SCOPED_TRACE(::testing::PrintToString(text));
        changes = 0;
        edit.SetText(text);
        EXPECT_EQ(edit.Text(), text);
        EXPECT_EQ(changes, 1) << "each differs from the one before, look-alikes too";
        edit.SetText(text);
        EXPECT_EQ(changes, 1) << "and equals itself";
        caption.SetCaption(text);
        EXPECT_EQ(caption.Caption(), text);
    }
}

// Each name as a folder of drive D:, listed under its own bytes and opening its own folder.
TEST(EightBitText, EveryFolderNameIsListedAndOpensItsOwnFolder) {
    ScriptedModal modal;
    TempFolder d;
    for (const std::string& name : kTexts) {
        std::filesystem::create_directory(d.Host(name));
        WriteHostFile(d.Host(name) + "/own", name);
    }
    MapDrive('D', d.Host());
    ChangeFolder("D:\\");
    QListWidget list;
    TDirectoryListBox folders(&list);
    ASSERT_EQ(list.count(), static_cast<int>(kTexts.size()) + 1);
    std::vector<std::string> opened;
    for (int row = 1; row < static_cast<int>(kTexts.size()) + 1; ++row) {
        std::string shown = FromQt(list.item(row)->text());
        folders.OpenItem(row);
        std::string name = folders.Directory().substr(3);
        EXPECT_EQ(shown, name);
        EXPECT_EQ(ReadHostFile(ResolveToHost(folders.Directory() + "\\own")), name);
        opened.push_back(name);
        folders.SetDirectory("D:\\");
    }
    std::sort(opened.begin(), opened.end());
    std::vector<std::string> expected = kTexts;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(opened, expected);
    ResetDrives();
}

} // namespace
