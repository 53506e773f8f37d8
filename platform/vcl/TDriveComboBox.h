#pragma once

#include "platform/vcl/TControl.h"

class QComboBox;
class TDirectoryListBox;

// Lists the drives (QComboBox). Setting a letter that differs from its drive (case
// ignored) makes that drive current, moving the current folder to that drive's current
// folder, and opens that folder in DirList. A drive that cannot be made current raises
// EInOutError and nothing changes. The user's choice of an entry does the same under the
// application's guard.
class TDriveComboBox : public TControl {
public:
    explicit TDriveComboBox(QWidget* widget);

    char Drive() const { return drive_; }
    void SetDrive(char letter);
    TDirectoryListBox* DirList() const { return dirList_; }
    void SetDirList(TDirectoryListBox* list);

private:
    void Fill();

    QComboBox* combo_;
    char drive_;
    TDirectoryListBox* dirList_ = nullptr;
};
