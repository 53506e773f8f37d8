/*
 * Checks that a drive combo box and a folder list, linked by SetDirList, stay in step with each
 * other and with the process's current folder. Each test gets a fresh form built in code, with D:
 * mapped to a temporary folder and C: as the starting drive. The tests act through the components
 * or through simulated keys and clicks, then compare the list's directory, its rows and
 * CurrentFolder(). Error boxes are answered by the scripted modal, which also fails a test that
 * shows an unexpected one.
 */
#include "platform/rtl/Drives.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/TDirectoryListBox.h"
#include "platform/vcl/TDriveComboBox.h"
#include "tests/support/files/TempFolder.h"
#include "tests/support/modal/ScriptedModal.h"
#include "tests/vcl/CodeForm.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

namespace fs = std::filesystem;

// Drive D: is a test folder holding the folders a (with x and y), B and c, a hidden
// folder .cache, and a file.
class DriveAndFolderList : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* folder : {"a/x", "a/y", "B", "c", ".cache"}) {
            fs::create_directories(d_.Host(folder));
        }
        WriteHostFile(d_.Host("file.txt"), "not a folder");
        MapDrive('D', d_.Host());
        // Read before the form exists, because the list is expected to open on this folder.
        start_ = CurrentFolder();
        // The object names matter: Get looks the components up by them below.
        form_ = std::make_unique<CodeForm>("Form2", [](QWidget* window) {
            window->resize(162, 212);
            Child<QComboBox>(window, "DriveComboBox1")->setGeometry(8, 8, 145, 19);
            auto* list = Child<QListWidget>(window, "DirectoryListBox1");
            list->setGeometry(8, 32, 145, 137);
            // The row height test relies on this value.
            list->setProperty("ItemHeight", 16);
        });
        drives_ = form_->Get<TDriveComboBox>("DriveComboBox1");
        folders_ = form_->Get<TDirectoryListBox>("DirectoryListBox1");
        drives_->SetDirList(folders_);
    }
    // Drive mappings outlive the fixture, so an extra E: left behind would upset the tests that
    // count on C: and D: alone.
    void TearDown() override { ResetDrives(); }

    QComboBox* Combo() const { return qobject_cast<QComboBox*>(drives_->Widget()); }
    QListWidget* List() const { return qobject_cast<QListWidget*>(folders_->Widget()); }
    std::vector<std::string> Items() const {
        std::vector<std::string> items;
        for (int row = 0; row < List()->count(); ++row) {
            items.push_back(List()->item(row)->text().toStdString());
        }
        return items;
    }
    // Needs a current row, since currentItem() is null without one.
    std::string Highlighted() const { return List()->currentItem()->text().toStdString(); }
    // Gives -1 for a text that is not listed, as value(0) is then null. Rows shift whenever
    // another folder is opened, so look them up afresh each time.
    int RowOf(const char* text) const {
        return List()->row(List()->findItems(text, Qt::MatchExactly).value(0));
    }
    // Tests that click need this first, so that the item rectangles are laid out. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void ShowWindow() {
        form_->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_->Widget()));
    }

    // Members are destroyed in reverse order, so the form goes first, while the folder still
    // exists and the modal seam is still installed.
    ScriptedModal modal_;
    TempFolder d_;
    std::string start_;
    std::unique_ptr<CodeForm> form_;
    TDriveComboBox* drives_ = nullptr;
    TDirectoryListBox* folders_ = nullptr;
};

TEST_F(DriveAndFolderList, StartOnTheCurrentDriveAndFolder) {
    EXPECT_EQ(drives_->Drive(), 'C');
    EXPECT_EQ(Combo()->currentText(), "C:");
    EXPECT_EQ(Combo()->count(), 2);
    EXPECT_EQ(Combo()->itemText(1), "D:");
    EXPECT_EQ(folders_->Directory(), start_);
    EXPECT_EQ(Items().front(), "C:\\");
    // The highlighted row is the last part of the path, the open folder itself.
    EXPECT_EQ(Highlighted(), fs::path(ResolveToHost(start_)).filename().string());
}

TEST_F(DriveAndFolderList, TheSameLetterInAnyCaseChangesNothing) {
    folders_->SetDirectory(d_.Win());
    // The list now shows another folder of C: than the current one. If SetDrive reopened C:, the
    // list would jump to start_ and the checks below would notice.
    ChangeFolder(start_);
    for (char letter : {'C', 'c'}) {
        drives_->SetDrive(letter);
        EXPECT_EQ(folders_->Directory(), d_.Win());
        EXPECT_EQ(CurrentFolder(), start_);
    }
}

TEST_F(DriveAndFolderList, AnotherLetterOpensThatDrivesCurrentFolder) {
    ChangeFolder("D:\\a");
    // Going back to C: leaves D:\a as the current folder of D:, which is what SetDrive must then
    // open.
    ChangeFolder(start_);
    drives_->SetDrive('d');
    EXPECT_EQ(drives_->Drive(), 'D');
    EXPECT_EQ(Combo()->currentText(), "D:");
    EXPECT_EQ(folders_->Directory(), "D:\\a");
    EXPECT_EQ(CurrentFolder(), "D:\\a");
    // The rows are the path from the root down to the open folder, followed by its subfolders.
    EXPECT_EQ(Items(), (std::vector<std::string>{"D:\\", "a", "x", "y"}));
    EXPECT_EQ(Highlighted(), "a");
}

TEST_F(DriveAndFolderList, ARootShowsItsFoldersSortedAndEndsWithABackslash) {
    drives_->SetDrive('D');
    EXPECT_EQ(folders_->Directory(), "D:\\");
    // The order ignores case, as plain byte order would put B before a. The hidden .cache and
    // file.txt are left out.
    EXPECT_EQ(Items(), (std::vector<std::string>{"D:\\", "a", "B", "c"}));
    EXPECT_EQ(Highlighted(), "D:\\");
}

TEST_F(DriveAndFolderList, ALetterThatNamesNoDriveRaises15AndChangesNothing) {
    // One letter without a drive, and one character that is no letter at all.
    for (char letter : {'Q', '\\'}) {
        try {
            drives_->SetDrive(letter);
            ADD_FAILURE() << "no error for " << letter;
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.ErrorCode(), 15);
        }
        // Checked after each failed call, so a half-made change to the combo box, list or current
        // folder would show.
        EXPECT_EQ(drives_->Drive(), 'C');
        EXPECT_EQ(Combo()->currentText(), "C:");
        EXPECT_EQ(folders_->Directory(), start_);
        EXPECT_EQ(CurrentFolder(), start_);
    }
}

TEST_F(DriveAndFolderList, OpeningAnItemMakesItTheCurrentFolder) {
    drives_->SetDrive('D');
    folders_->OpenItem(RowOf("a"));
    EXPECT_EQ(folders_->Directory(), "D:\\a");
    // The list was refilled by the first call and is now D:\, a, x, y, so y is found at row 3.
    folders_->OpenItem(RowOf("y"));
    EXPECT_EQ(folders_->Directory(), "D:\\a\\y");
    EXPECT_EQ(CurrentFolder(), "D:\\a\\y");
    // The sibling x is gone: only the path to y remains, and y has no subfolders.
    EXPECT_EQ(Items(), (std::vector<std::string>{"D:\\", "a", "y"}));
    EXPECT_EQ(Highlighted(), "y");
    folders_->OpenItem(RowOf("D:\\"));
    EXPECT_EQ(folders_->Directory(), "D:\\");
}

TEST_F(DriveAndFolderList, ClicksAndArrowsOnlyHighlight) {
    drives_->SetDrive('D');
    ShowWindow();
    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the list itself.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                      List()->visualItemRect(List()->item(RowOf("c"))).center());
    EXPECT_EQ(Highlighted(), "c");
    // From c at row 3 up to B at row 2.
    QTest::keyClick(List(), Qt::Key_Up);
    EXPECT_EQ(Highlighted(), "B");
    EXPECT_EQ(folders_->Directory(), "D:\\");
}

TEST_F(DriveAndFolderList, EnterOpensTheHighlightedFolder) {
    drives_->SetDrive('D');
    // Only moves the highlight; the key press is what opens the folder.
    List()->setCurrentRow(RowOf("B"));
    QTest::keyClick(List(), Qt::Key_Return);
    EXPECT_EQ(folders_->Directory(), "D:\\B");
}

TEST_F(DriveAndFolderList, ADoubleClickOpensTheFolder) {
    drives_->SetDrive('D');
    ShowWindow();
    QPoint onA = List()->visualItemRect(List()->item(RowOf("a"))).center();
    // A user's double click: press and release, then the double click itself.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, onA);
    // The first click alone must not open anything, otherwise the double click would land on a
    // refilled list.
    EXPECT_EQ(folders_->Directory(), "D:\\");
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, onA);
    EXPECT_EQ(folders_->Directory(), "D:\\a");
}

TEST_F(DriveAndFolderList, EveryRowIsTheDefinitionsItemHeightAndItsIconFits) {
    drives_->SetDrive('D');
    folders_->OpenItem(RowOf("a"));
    ShowWindow();
    // The rows are D:\, a, x and y.
    ASSERT_EQ(List()->count(), 4);
    for (int row = 0; row < List()->count(); ++row) {
        QRect place = List()->visualItemRect(List()->item(row));
        EXPECT_EQ(place.height(), 16) << "row " << row;
        // Rows must follow each other without gaps: row 2 starts at 32.
        EXPECT_EQ(place.top(), 16 * row) << "row " << row;
    }
    EXPECT_LE(List()->iconSize().height(), 16);
}

TEST_F(DriveAndFolderList, AFolderGoneMeanwhileShowsTheErrorAndKeepsTheList) {
    drives_->SetDrive('D');
    // Removed after the list was filled, so its row is still there to be opened.
    fs::remove(d_.Host("c"));
    // Scripted beforehand, because the box comes up and is answered inside keyClick.
    modal_.Answer(mrOk);
    List()->setCurrentRow(RowOf("c"));
    // Key_Enter is the keypad's key; the test of opening by Enter uses Key_Return.
    QTest::keyClick(List(), Qt::Key_Enter);
    EXPECT_EQ(modal_.Boxes(), (std::vector<Box>{{mtError, "Mizbo", "Invalid filename.", mbOK}}));
    EXPECT_EQ(folders_->Directory(), "D:\\");
    EXPECT_EQ(CurrentFolder(), "D:\\");
    // The stale c is still listed, which shows that the failed opening did not refill the list.
    EXPECT_EQ(Items(), (std::vector<std::string>{"D:\\", "a", "B", "c"}));
}

TEST_F(DriveAndFolderList, ChoosingADriveEntryOpensThatDrive) {
    // Moves from C: at index 0 to D: at index 1, as a user would, without calling SetDrive.
    QTest::keyClick(Combo(), Qt::Key_Down);
    EXPECT_EQ(drives_->Drive(), 'D');
    EXPECT_EQ(folders_->Directory(), "D:\\");
    EXPECT_EQ(CurrentFolder(), "D:\\");
}

TEST_F(DriveAndFolderList, ADriveMappedLaterIsListedOnceSet) {
    TempFolder e;
    // Mapped after the form was built, so the combo box has no entry for E: until SetDrive is
    // called.
    MapDrive('E', e.Host());
    drives_->SetDrive('E');
    EXPECT_EQ(Combo()->currentText(), "E:");
    // The new folder is empty, which leaves the root as the only row.
    EXPECT_EQ(Items(), (std::vector<std::string>{"E:\\"}));
}

} // namespace
