#include "platform/vcl/QtModalSeam.h"

#include "platform/rtl/Drives.h"
#include "platform/vcl/OpenDialogFilter.h"
#include "platform/vcl/QtText.h"
#include "platform/vcl/TForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Tells the close box apart from Esc: Qt treats both as a press of the escape button,
// while the box closed by its close button answers neither button.
class SeamMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool ClosedByCloseBox() const { return closedByCloseBox_; }

protected:
    void closeEvent(QCloseEvent* event) override {
        // Tested before the base class runs, because QMessageBox's closeEvent records the escape
        // button as clicked; afterwards clickedButton() would no longer be null.
        if (clickedButton() == nullptr) {
            closedByCloseBox_ = true;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool closedByCloseBox_ = false;
};

QMessageBox::Icon IconOf(TMsgDlgType type) {
    switch (type) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The nearest level at or above hostPath that Qt's file names hold exactly: a level
// they cannot hold would open a look-alike, or the folder above it.
QString HeldLevel(std::string hostPath) {
    for (;;) {
        if (std::optional<QString> name = ToQtFileName(hostPath)) {
            return *name;
        }
        std::string::size_type slash = hostPath.find_last_of('/');
        hostPath = slash == 0 || slash == std::string::npos ? "/" : hostPath.substr(0, slash);
    }
}

// Where the dialog opens: the name last chosen, else the current folder.
QString StartHostPath(const std::string& fileName) {
    for (const std::string& candidate : {fileName, CurrentFolder()}) {
        if (candidate.empty()) {
            continue;
        }
        try {
            return HeldLevel(ResolveToHost(candidate));
        } catch (const std::exception&) {
            // A name that no longer resolves simply does not preset the dialog.
        }
    }
    return QString();
}

} // namespace

int QtModalSeam::MessageBox(const MessageBoxRequest& request) {
    SeamMessageBox box(QApplication::activeWindow());
    box.setIcon(IconOf(request.type));
    box.setWindowTitle(ToQt(request.caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQt(request.text));

    QPushButton* ok = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    if (request.buttons & mbYes) {
        yes = box.addButton("&Yes", QMessageBox::YesRole);
    }
    if (request.buttons & mbNo) {
        no = box.addButton("&No", QMessageBox::NoRole);
    }
    if (request.buttons & mbOK) {
        ok = box.addButton("OK", QMessageBox::AcceptRole);
    }
    box.setDefaultButton(yes != nullptr ? yes : ok);
    box.setEscapeButton(no != nullptr ? no : ok);
    box.exec();

    if (box.ClosedByCloseBox()) {
        return mrCancel;
    }
    QAbstractButton* pressed = box.clickedButton();
    if (pressed != nullptr && pressed == yes) {
        return mrYes;
    }
    if (pressed != nullptr && pressed == no) {
        return mrNo;
    }
    if (pressed != nullptr && pressed == ok) {
        return mrOk;
    }
    return mrCancel;
}

bool QtModalSeam::OpenDialog(const OpenDialogRequest& request, std::string& fileName) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(QtNameFilters(request.filter));
    QString start = StartHostPath(request.fileName);
    if (QFileInfo(start).isDir()) {
        dialog.setDirectory(start);
    } else if (!start.isEmpty()) {
        dialog.selectFile(start);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    fileName = HostFileToWindows(FromQt(dialog.selectedFiles().first()));
    return true;
}

void QtModalSeam::ShowModal(TForm& form) {
    form.RunModalLoop();
}
