/*
 * Drives the folder chooser through the main window's choose buttons and checks where it opens,
 * what it lists and what it writes back into the edit fields. A test hands Choose a callback, the
 * click shows the chooser, the callback acts on it, and the expectations follow once the click has
 * returned. The tests share the global Form2 and the current folder of the mapped drives, so a
 * test that changes folders on the disk beforehand makes the form again.
 */
#include "WindowFixture.h"
#include "platform/rtl/Drives.h"
#include "platform/vcl/QtText.h"
#include "support/files/OrdinaryUser.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <sys/stat.h>

namespace {

// The chooser with a second drive D: mapped to a folder of its own, and C: current in
// the test's folder, which holds the subfolders "alpha" and "beta".
class FolderChooser : public WindowTest {
protected:
    FolderChooser() {
        // The subfolders and the D: mapping are in place before the form is made at the end, so
        // that the new form meets them.
        std::filesystem::create_directories(dDrive.Host("deep"));
        std::filesystem::create_directories(dir.Host("alpha"));
        std::filesystem::create_directories(dir.Host("beta"));
        MapDrive('D', dDrive.Host());
        ChangeFolder(dir.Win());
        // Made again so that it starts on the drive state above, as at start-up.
        form2 = std::make_unique<TForm2>();
        // The assignment above destroyed the earlier form, so the global pointer moves to the new
        // one in the same step.
        Form2 = form2.get();
    }

    // Clicks a choose button; while the chooser is shown, runs whileShown.
    void Choose(TButton* button, std::function<void()> whileShown) {
        // Registered before the click, because the click does not return until the chooser is
        // gone. The form handed over is ignored: the callbacks reach the chooser through form2.
        modal.WhileModal([whileShown](TForm&) { whileShown(); });
        button->Click();
    }

    // The row of the listed folder called name; -1 when it is not listed once.
    int RowOf(const std::string& name) const {
        auto* list = static_cast<QListWidget*>(form2->DirectoryListBox1->Widget());
        QList<QListWidgetItem*> items = list->findItems(ToQt(name), Qt::MatchExactly);
        // A name listed twice also gives -1, so no test goes on with an arbitrary one of two rows.
        return items.size() == 1 ? list->row(items.front()) : -1;
    }

    // Opens the listed folder called name, as a double click does.
    void Open(const std::string& name) {
        int row = RowOf(name);
        // A failed assertion leaves Open alone. The callback that called it runs on, so later
        // expectations may fail as a consequence.
        ASSERT_NE(row, -1) << name;
        form2->DirectoryListBox1->OpenItem(row);
    }

    // The subfolders the chooser lists in its open folder.
    std::vector<std::string> Subfolders() const {
        auto* list = static_cast<QListWidget*>(form2->DirectoryListBox1->Widget());
        std::vector<std::string> names;
        // The highlighted row is taken to be the open folder, with its subfolders in the rows
        // below it. The result therefore holds only while the highlight is on the open folder; a
        // test that moved the highlight puts it back first.
        for (int row = list->currentRow() + 1; row < list->count(); ++row) {
            names.push_back(FromQt(list->item(row)->text()));
        }
        return names;
    }

    // Constructed before the constructor's body runs, which maps it as D:.
    TempFolder dDrive;
};

TEST_F(FolderChooser, OpensOnTheDriveOfTheTypedFolder) {
    struct Case {
        const char* typed;
        char drive;
        bool openedD; // on D:'s current folder rather than the folder opened last on C:
    };
    const Case cases[] = {
        {"", 'C', false},
        {"out\\new", 'C', false},
        {"\\out", 'C', false},
        {"C:\\elsewhere", 'C', false},
        {"c:\\elsewhere", 'C', false},
        {"x", 'C', false},
        {"D:\\not\\there", 'D', true},
        {"d:", 'D', true},
    };
    for (const Case& c : cases) {
        // Every case starts from the same state: C: current in the test's folder and a new form
        // with no history. Without this, the current folder left by one case would decide the
        // next.
        ChangeFolder(dir.Win());
        form2 = std::make_unique<TForm2>();
        Form2 = form2.get();
        form1->Edit4->SetText("");
        // A first use in which nothing is picked; "alpha" is opened on the list after Choose has
        // returned.
        Choose(form1->Button2, [] {});
        Open("alpha"); // the folder opened last on C:, whatever the field names
        form2->Close();

        form1->Edit4->SetText(c.typed);
        std::string shownDrive, shownFolder;
        // The drive and the folder are copied out while the chooser is shown and compared after it
        // has gone.
        Choose(form1->Button2, [&] {
            shownDrive = std::string(1, form2->DriveComboBox1->Drive());
            shownFolder = form2->DirectoryListBox1->Directory();
        });
        EXPECT_EQ(shownDrive, std::string(1, c.drive)) << c.typed;
        // Nothing has moved D: away from its root, so its current folder reads "D:\". A text
        // without a drive, such as "\out" or "x", stays on C: and gives "alpha".
        EXPECT_EQ(shownFolder, c.openedD ? "D:\\" : dir.Win("alpha")) << c.typed;
        // Leaving without OK does not put the earlier current folder back.
        EXPECT_EQ(CurrentFolder(), shownFolder) << c.typed;
        EXPECT_EQ(form1->Edit4->Text(), c.typed) << "closed without OK";
    }
    EXPECT_TRUE(modal.Boxes().empty());
}

TEST_F(FolderChooser, ADriveThatCannotBeMadeCurrentShowsTheErrorAndNoChooser) {
    // A network path, a drive letter that is not mapped, and the same letter in lower case without
    // a path.
    for (const char* typed : {"\\\\server\\share\\x", "Q:\\x", "q:"}) {
        form1->Edit4->SetText(typed);
        // Queued before the click, because the error box waits for its answer inside the click.
        modal.Answer(mrOk);
        form1->Button2->Click();
        EXPECT_EQ(form1->Edit4->Text(), typed);
        EXPECT_EQ(CurrentFolder(), dir.Win()) << typed;
    }
    // The record of boxes runs over the whole loop: one error for each of the three texts.
    EXPECT_EQ(modal.Boxes(), std::vector<Box>(3, ErrorBox("I/O error 15")));
    EXPECT_TRUE(modal.ModalForms().empty());
}

TEST_F(FolderChooser, OkWritesTheOpenFolderIntoTheTabInFront) {
    // Without opening anything: the folder the list shows open.
    Choose(form1->Button2, [&] { form2->Button1->Click(); });
    EXPECT_EQ(form1->Edit4->Text(), dir.Win());
    EXPECT_FALSE(form2->Visible());

    // A highlighted folder that was not opened is not taken.
    Choose(form1->Button2, [&] {
        Open("beta");
        // Moves the highlight to the top row without opening it, so the open folder is still
        // "beta" and OK must give that.
        static_cast<QListWidget*>(form2->DirectoryListBox1->Widget())->setCurrentRow(0);
        form2->Button1->Click();
    });
    EXPECT_EQ(form1->Edit4->Text(), dir.Win("beta"));

    // A root keeps its backslash.
    form1->Edit4->SetText("D:\\");
    Choose(form1->Button2, [&] {
        Open("deep");
        // Goes back up through the root's own row, which is listed as "D:\". The result differs
        // from that of other folders, which come back without a closing backslash.
        Open("D:\\");
        form2->Button1->Click();
    });
    EXPECT_EQ(form1->Edit4->Text(), "D:\\");
    // The join tab's field stays empty, since the split tab was in front throughout.
    EXPECT_EQ(form1->Edit6->Text(), "");
}

TEST_F(FolderChooser, OkOnTheJoinTabWritesOnlyItsFolderAndRefreshesTheSplitTab) {
    std::string source = MakeSource("a.bin", 3000);
    form1->Edit1->SetText(source);
    // A text that the source's folder would not give, so that a refresh of the split tab shows.
    form1->Edit4->SetText("C:\\typed\\for\\the\\split");
    ShowPage(1);
    Choose(form1->Button5, [&] {
        Open("alpha");
        form2->Button1->Click();
    });
    EXPECT_EQ(form1->Edit6->Text(), dir.Win("alpha"));
    // The typed text has given way to the source's folder with a closing backslash.
    EXPECT_EQ(form1->Edit4->Text(), dir.Win() + "\\") << "Edit6's change runs Edit1Change";

    // The same folder again changes nothing, so the split tab is not refreshed.
    form1->Edit4->SetText("C:\\typed\\again");
    // The chooser reopens on "alpha", so OK without opening anything writes the text that Edit6
    // already holds.
    Choose(form1->Button5, [&] { form2->Button1->Click(); });
    EXPECT_EQ(form1->Edit6->Text(), dir.Win("alpha"));
    EXPECT_EQ(form1->Edit4->Text(), "C:\\typed\\again");
}

TEST_F(FolderChooser, TheCloseBoxAndEscWriteNothingAndTheNextUseOpensWhereTheLastLeft) {
    Choose(form1->Button2, [&] {
        Open("beta");
        QTest::keyClick(form2->Widget(), Qt::Key_Escape);
        EXPECT_TRUE(form2->Visible()) << "Esc does nothing";
        form2->Widget()->close(); // the close box
    });
    EXPECT_EQ(form1->Edit4->Text(), "");
    // Opening "beta" moved the current folder at once; closing without OK spares the edit field
    // but does not undo the move.
    EXPECT_EQ(CurrentFolder(), dir.Win("beta"));

    std::string reopened;
    Choose(form1->Button2, [&] { reopened = form2->DirectoryListBox1->Directory(); });
    EXPECT_EQ(reopened, dir.Win("beta"));
}

TEST_F(FolderChooser, KeepsItsPlaceAndSizeBetweenUses) {
    // Both uses share one TForm2. The second callback reads the place and size while the chooser
    // is shown, so a reset on showing would be noticed.
    Choose(form1->Button2, [&] {
        form2->Widget()->move(50, 60);
        form2->Widget()->resize(120, 100);
    });
    QPoint place;
    QSize size;
    Choose(form1->Button2, [&] {
        place = form2->Widget()->pos();
        size = form2->Widget()->size();
    });
    EXPECT_EQ(place, QPoint(50, 60));
    EXPECT_EQ(size, QSize(120, 100));
}

// Folders named in a legacy code page, and the look-alike of one in valid UTF-8.
TEST_F(FolderChooser, AFolderNamedInAnyBytesOpensAndOkGivesItsOwnBytes) {
    // The first two are not valid UTF-8. The third ends in the UTF-8 form of the replacement
    // character, which a lossy conversion would put in place of \xff; the second and third would
    // then look alike and could not be told apart.
    const std::vector<std::string> names = {"caf\xe9", "x\xff", "x\xef\xbf\xbd"};
    for (const std::string& name : names) {
        std::filesystem::create_directories(dir.Host(name));
    }
    // Made again after the folders exist, so that the list can hold them.
    form2 = std::make_unique<TForm2>();
    Form2 = form2.get();
    form1->Edit1->SetText(MakeSource("a.bin", 3000));
    Type(form1->Edit5, "1");
    for (const std::string& name : names) {
        SCOPED_TRACE(::testing::PrintToString(name));
        Choose(form1->Button2, [&] {
            Open(name);
            form2->Button1->Click();
        });
        EXPECT_EQ(form1->Edit4->Text(), dir.Win(name));
        modal.Answer(mrOk);
        form1->Button3->Click();
        EXPECT_EQ(modal.Boxes().back(), Information("文件切割完毕"));
        // At this piece size the 3000 bytes fit into one piece, so a.001 equals the source.
        // Finding it under the original bytes of the name shows that the path survived the way
        // through the edit field.
        EXPECT_EQ(ReadHostFile(dir.Host(name + "/a.001")), ReadHostFile(dir.Host("a.bin")));
        // Goes back up to the test's folder, because the next name is a sibling and is not listed
        // inside the folder just opened.
        Choose(form1->Button2, [&] { Open(std::filesystem::path(dir.Host()).filename()); });
    }
    // The six are "alpha", "beta", the three named folders and a.bin; the pieces lie one level
    // deeper. A garbled name would have made a seventh.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Host()), {}), 6)
        << "no folder made that nobody chose";
}

// Linux names that a level of path text cannot hold, each beside the file or folder that
// its text would name instead.
TEST_F(FolderChooser, NamesThatPathTextCannotHoldAreNeverTurnedIntoOthers) {
    // Read as path text, "a\b" means folder b inside a, and "..\.." climbs two levels; the third
    // holds a control character.
    const std::vector<std::string> names = {"a\\b", "..\\..", "x\x01y"};
    for (const std::string& name : names) {
        std::filesystem::create_directories(dir.Host(name + "/inner"));
        WriteHostFile(dir.Host(name + ".bin"), PatternBytes(2000));
    }
    std::filesystem::create_directories(dir.Host("a/b"));
    // The file that "a\b.bin" would wrongly name. It is 1048576 bytes long against the 2000 of the
    // real one, so a mix-up would show in the size labels.
    MakeSource("a/b.bin", 1048576);
    form2 = std::make_unique<TForm2>();
    Form2 = form2.get();

    std::vector<std::string> listed;
    Choose(form1->Button2, [&] { listed = Subfolders(); });
    // The unnameable folders are left out rather than listed under another name; "a" is the real
    // folder made above.
    EXPECT_EQ(listed, (std::vector<std::string>{"a", "alpha", "beta"}));

    std::string source = MakeSource("s.bin", 1000);
    form1->Edit1->SetText(source);
    for (const std::string& name : names) {
        SCOPED_TRACE(::testing::PrintToString(name));
        modal.ChooseHostFile(dir.Host(name + ".bin"));
        modal.Answer(mrOk);
        form1->Button1->Click();
        EXPECT_EQ(modal.Boxes().back(), ErrorBox("I/O error 123"));
        // A refused choice leaves the earlier one whole: the source's text and the 1000 bytes in
        // the labels are still those of s.bin.
        EXPECT_EQ(form1->Edit1->Text(), source);
        EXPECT_EQ(form1->OpenDialog1->FileName(), "");
        EXPECT_EQ(form1->Label2->Caption() + " " + form1->Label3->Caption(), "1000 B");
    }

    for (const std::string& name : names) {
        SCOPED_TRACE(::testing::PrintToString(name));
        StartDrivesIn(dir.Host(name + "/inner"));
        form2 = std::make_unique<TForm2>();
        Form2 = form2.get();
        // Neither "inner" nor its parent can be reached by path text, so the drive starts two
        // levels up, in the nearest folder that can be named.
        EXPECT_EQ(form2->DirectoryListBox1->Directory(), dir.Win());
        EXPECT_EQ(CurrentFolder(), dir.Win());
    }
}

// As an ordinary user meets them: a folder that may not be entered, and one that may be
// entered but not read.
TEST_F(FolderChooser, AFolderThatCannotBeEnteredShowsTheErrorAndKeepsTheOpenFolder) {
    std::filesystem::create_directories(dir.Host("fx/noenter/inner"));
    std::filesystem::create_directories(dir.Host("fx/unread/inner"));
    // The ordinary user must be able to pass through the test's own folder to reach the two below
    // it.
    ASSERT_EQ(chmod(dir.Host().c_str(), 0755), 0);
    ASSERT_EQ(chmod(dir.Host("fx/noenter").c_str(), 0), 0);
    // Execute permission without read: the folder can be entered but its entries cannot be listed.
    // Mode 0 above denies both.
    ASSERT_EQ(chmod(dir.Host("fx/unread").c_str(), 0111), 0);
    form2 = std::make_unique<TForm2>();
    Form2 = form2.get();
    // Permission bits do not hold root back, so run as root the test would meet no refusal. Where
    // the user cannot be changed it is skipped.
    OrdinaryUser user;
    if (!user.Ok()) {
        GTEST_SKIP() << "root cannot act as an ordinary user here";
    }
    auto* list = static_cast<QListWidget*>(form2->DirectoryListBox1->Widget());
    form1->Edit4->SetText("C:\\typed");
    std::string openAfter, currentAfter, edit4After;
    std::vector<std::string> listedBefore, listedAfter, unreadListed;
    bool shownAfter = false;
    modal.WhileModal([&](TForm&) {
        Open("fx");
        listedBefore = Subfolders();
        list->setCurrentRow(RowOf("noenter"));
        // Enter tries to open the highlighted folder. The error box comes up inside this call and
        // is answered by the answer queued below, before the click.
        QTest::keyClick(list, Qt::Key_Return);
        openAfter = form2->DirectoryListBox1->Directory();
        currentAfter = CurrentFolder();
        // The highlight is put back on the open folder, because Subfolders lists the rows below
        // the highlight and would otherwise miss "noenter".
        list->setCurrentRow(RowOf("fx"));
        listedAfter = Subfolders();
        edit4After = form1->Edit4->Text();
        shownAfter = form2->Visible();
        // OK after the failed opening must still give "fx", the folder that stayed open.
        form2->Button1->Click();
    });
    modal.Answer(mrOk);
    form1->Button2->Click();
    EXPECT_EQ(modal.Boxes(), std::vector<Box>{ErrorBox("File access denied")});
    EXPECT_EQ(openAfter, dir.Win("fx"));
    EXPECT_EQ(currentAfter, dir.Win("fx"));
    EXPECT_EQ(listedBefore, (std::vector<std::string>{"noenter", "unread"}));
    EXPECT_EQ(listedAfter, listedBefore);
    EXPECT_EQ(edit4After, "C:\\typed");
    EXPECT_TRUE(shownAfter);
    EXPECT_EQ(form1->Edit4->Text(), dir.Win("fx"));

    Choose(form1->Button2, [&] {
        Open("unread");
        unreadListed = Subfolders();
        form2->Button1->Click();
    });
    // An unreadable folder opens with an empty list and no error, and OK accepts it.
    EXPECT_TRUE(unreadListed.empty());
    EXPECT_EQ(form1->Edit4->Text(), dir.Win("fx\\unread"));
}

// Keyboard only: the chooser opens with the focus on a control, and Enter presses OK.
TEST_F(FolderChooser, ShownWithTheFocusOnItsFirstControlThenOnTheLastFocusedOne) {
    auto focused = [this] {
        // Qt reports no focus widget while none of the application's windows is active, so the
        // chooser is activated and waited for first.
        QApplication::setActiveWindow(form2->Widget());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form2->Widget()));
        return QApplication::focusWidget();
    };
    // The pointers can be compared after the callbacks because form2, which owns the widgets,
    // outlives both uses.
    QWidget* first = nullptr;
    QWidget* afterTabs = nullptr;
    Choose(form1->Button2, [&] {
        first = focused();
        QTest::keyClick(first, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        afterTabs = QApplication::focusWidget();
        form2->Widget()->close();
    });
    EXPECT_EQ(first, form2->DriveComboBox1->Widget());
    EXPECT_EQ(afterTabs, form2->DirectoryListBox1->Widget());

    QWidget* next = nullptr;
    Choose(form1->Button2, [&] {
        next = focused();
        // The highlight starts on the open folder, so one step down reaches its first subfolder,
        // "alpha".
        QTest::keyClick(next, Qt::Key_Down);
        QTest::keyClick(next, Qt::Key_Return); // opens "alpha"
        QTest::keyClick(next, Qt::Key_Tab);
        // Two Tabs lead from the list to OK, as two led from the drive box to the list in the
        // first use.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(form2->Visible()) << "Enter on OK closes the chooser";
    });
    EXPECT_EQ(next, form2->DirectoryListBox1->Widget());
    EXPECT_EQ(form1->Edit4->Text(), dir.Win("alpha"));
}

} // namespace
