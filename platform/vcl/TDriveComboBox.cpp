/*
 * Offers the drives in a combo box and moves the current folder to the drive picked. SetDrive
 * changes drive_ only once ChangeFolder has succeeded, then rebuilds the entries and lastly has
 * the linked directory list, if there is one, read the new current folder.
 */
#include "platform/vcl/TDriveComboBox.h"

#include "platform/rtl/Drives.h"
#include "platform/vcl/TApplication.h"
#include "platform/vcl/TDirectoryListBox.h"

#include <QApplication>
#include <QComboBox>
#include <QSignalBlocker>
#include <QStyle>

namespace {

char Upper(char letter) {
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

} // namespace

TDriveComboBox::TDriveComboBox(QWidget* widget)
    : TControl(widget), combo_(qobject_cast<QComboBox*>(widget)), drive_(CurrentDrive()) {
    Fill();
    QObject::connect(combo_, &QComboBox::activated, combo_, [this](int index) {
        char letter = combo_->itemData(index).toChar().toLatin1();
        Application->HandleEvent([this, letter] {
            try {
                SetDrive(letter);
            } catch (...) {
                // The combo already shows the picked entry; when the folder change failed,
                // refilling from the unchanged drive_ selects the old drive again before the error
                // goes on to the guard.
                Fill();
                throw;
            }
        });
    });
}

void TDriveComboBox::SetDrive(char letter) {
    if (Upper(letter) == drive_) {
        return;
    }
    ChangeFolder(std::string{letter, ':'});
    drive_ = CurrentDrive();
    Fill();
    if (dirList_ != nullptr) {
        dirList_->Update();
    }
}

void TDriveComboBox::SetDirList(TDirectoryListBox* list) {
    dirList_ = list;
}

// Reads the drives anew each time, so a drive mapped since shows up.
void TDriveComboBox::Fill() {
    QSignalBlocker quiet(combo_);
    combo_->clear();
    QIcon icon = QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon);
    for (char letter : Drives()) {
        combo_->addItem(icon, QString("%1:").arg(QChar(letter)), QChar(letter));
    }
    // findData gives -1 when drive_ is not among the drives, which leaves no entry selected.
    combo_->setCurrentIndex(combo_->findData(QChar(drive_)));
}
