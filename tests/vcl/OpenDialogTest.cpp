#include "platform/rtl/Drives.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/OpenDialogFilter.h"
#include "platform/vcl/QtModalSeam.h"
#include "platform/vcl/QtText.h"
#include "platform/vcl/TOpenDialog.h"
#include "tests/support/files/TempFolder.h"
#include "tests/support/modal/ScriptedModal.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Entries come in pairs of label and patterns, and ';' between patterns becomes a space. "*.*"
// turns into "*", because as a plain wildcard it would demand a dot in the name. An empty filter
// gives an empty list.
TEST(OpenDialogFilter, TranslatesEntriesToQtNameFilters) {
    struct Case {
        std::string filter;
        QStringList qt;
    };
    const std::vector<Case> cases = {
        {"所有文件(*.*)|*.*", {"所有文件(*.*) (*)"}},
        {"001文件(*.001)|*.001", {"001文件(*.001) (*.001)"}},
        {"Text|*.txt;*.log|All|*.*", {"Text (*.txt *.log)", "All (*)"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QtNameFilters(c.filter), c.qt) << c.filter;
    }
}

std::unique_ptr<QWidget> Placeholder(const char* filter) {
    auto placeholder = std::make_unique<QWidget>();
    placeholder->setObjectName("OpenDialog1");
    placeholder->setProperty("Filter", QString::fromUtf8(filter));
    // Shown on purpose, so that finding it hidden later proves that TOpenDialog did it.
    placeholder->show();
    return placeholder;
}

TEST(OpenDialog, TakesItsFilterFromTheHiddenPlaceholder) {
    TestApplication();
    auto placeholder = Placeholder("所有文件(*.*)|*.*");
    TOpenDialog dialog(placeholder.get());
    EXPECT_EQ(dialog.Name(), "OpenDialog1");
    EXPECT_EQ(dialog.Filter(), "所有文件(*.*)|*.*");
    EXPECT_TRUE(placeholder->isHidden());
}

TEST(OpenDialog, ExecuteKeepsTheChosenNameAndOpensOnItNextTime) {
    ScriptedModal modal;
    auto placeholder = Placeholder("所有文件(*.*)|*.*");
    TOpenDialog dialog(placeholder.get());
    // One outcome is queued for each Execute: the first call picks the file, the second is
    // cancelled and must keep the earlier name.
    modal.ChooseFile("C:\\tmp\\a.avi");
    modal.CancelFile();
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "C:\\tmp\\a.avi");
    dialog.SetFilter("001文件(*.001)|*.001");
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "C:\\tmp\\a.avi");
    // The second request carries the new filter and the name from the first choice, so the dialog
    // starts from there.
    EXPECT_EQ(modal.OpenDialogs(), (std::vector<OpenDialogRequest>{
                                       {"所有文件(*.*)|*.*", ""},
                                       {"001文件(*.001)|*.001", "C:\\tmp\\a.avi"},
                                   }));
}

// Runs the real dialog; act works on it from inside its modal loop.
bool RunQtDialog(const OpenDialogRequest& request, std::string& chosen,
                 const std::function<void(QFileDialog*)>& act) {
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(dialog);
    });
    return QtModalSeam().OpenDialog(request, chosen);
}

TEST(QtOpenDialog, ATypedNameNeedNotExistAndComesBackAsWindowsPath) {
    TestApplication();
    TempFolder temp;
    WriteHostFile(temp.Host("last.avi"), "x");
    std::string chosen;
    QStringList filters;
    QString folder;
    QFileDialog::FileMode mode{};
    // Starts as true, the opposite of what is expected, so the check fails if the callback did not
    // run.
    bool native = true;
    bool confirmed =
        RunQtDialog({"所有文件(*.*)|*.*", temp.Win("last.avi")}, chosen, [&](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            folder = dialog->directory().absolutePath();
            mode = dialog->fileMode();
            native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
            dialog->selectFile("新文件.avi");
            // QFileDialog makes accept() protected, while it is public in QDialog. The call is
            // virtual, so the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept(); // as the Open button does
        });
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(chosen, temp.Win("新文件.avi"));
    EXPECT_EQ(filters, QStringList{"所有文件(*.*) (*)"});
    EXPECT_EQ(folder.toStdString(), temp.Host());
    // AnyFile is the mode that lets a name through for which no file exists yet.
    EXPECT_EQ(mode, QFileDialog::AnyFile);
    EXPECT_FALSE(native);
}

TEST(QtOpenDialog, CancelLeavesTheNameAlone) {
    TestApplication();
    // A marker value, to show that a rejected dialog writes nothing here, not even the name it
    // started from.
    std::string chosen = "unchanged";
    EXPECT_FALSE(RunQtDialog({"所有文件(*.*)|*.*", "Q:\\gone\\x"}, chosen,
                             [](QFileDialog* dialog) { dialog->reject(); }));
    EXPECT_EQ(chosen, "unchanged");
}

TEST(QtOpenDialog, ANameThatPathTextCannotHoldRaises123) {
    TestApplication();
    TempFolder temp;
    std::filesystem::create_directories(temp.Host("a"));
    WriteHostFile(temp.Host("a/b.bin"), "the other file");
    for (const std::string name : {"a\\b.bin", "..\\..", "x\x01y.bin", "x:y.bin"}) {
        SCOPED_TRACE(::testing::PrintToString(name));
        WriteHostFile(temp.Host(name), "chosen");
        std::string chosen = "unchanged";
        int code = 0;
        try {
            RunQtDialog({"所有文件(*.*)|*.*", temp.Win("a\\b.bin")}, chosen,
                        [&](QFileDialog* dialog) {
                            dialog->selectFile(QString::fromStdString(temp.Host(name)));
                            static_cast<QDialog*>(dialog)->accept();
                        });
        } catch (const EInOutError& error) {
            code = error.ErrorCode();
        }
        EXPECT_EQ(code, 123);
        EXPECT_EQ(chosen, "unchanged");
    }
}

// Qt's file names are UTF-8 and replace what is not: a folder whose name is not valid
// UTF-8 would open its look-alike, whose name holds the replacement mark.
TEST(QtOpenDialog, StartsOnlyWhereQtHoldsThePathExactly) {
    TestApplication();
    TempFolder temp;
    std::filesystem::create_directories(temp.Host("look/x\xff"));
    std::filesystem::create_directories(temp.Host("look/x\xef\xbf\xbd"));
    std::filesystem::create_directories(temp.Host("look/ok"));
    WriteHostFile(temp.Host("look/x\xff/m.bin"), PatternBytes(1000));
    WriteHostFile(temp.Host("look/x\xef\xbf\xbd/m.bin"), PatternBytes(5000));
    WriteHostFile(temp.Host("look/ok/m.bin"), PatternBytes(10));
    struct Case {
        std::string currentFolder;
        std::string fileName;
        std::string startFolder;
    };
    const std::vector<Case> cases = {
        {temp.Win("look\\x\xff"), "", temp.Host("look")},
        {temp.Win("look"), temp.Win("look\\x\xff\\m.bin"), temp.Host("look")},
        {temp.Win("look\\ok"), "", temp.Host("look/ok")},
        {temp.Win("look"), temp.Win("look\\ok\\m.bin"), temp.Host("look/ok")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.currentFolder + " " + c.fileName));
        ChangeFolder(c.currentFolder);
        std::string chosen;
        QString folder;
        RunQtDialog({"所有文件(*.*)|*.*", c.fileName}, chosen, [&](QFileDialog* dialog) {
            folder = dialog->directory().absolutePath();
            dialog->reject();
        });
        EXPECT_EQ(FromQt(folder), c.startFolder);
    }
    ResetDrives();
}

} // namespace
