#pragma once

#include "platform/vcl/TControl.h"

#include <string>

class QListWidget;

// The open folder's levels from the root down, then its subfolders sorted by name, the
// open folder highlighted (QListWidget). A click or the arrows only highlight; a double
// click or Enter opens the highlighted folder, which becomes the current folder. The
// definition's dynamic property ItemHeight (int, pixels), when given, is every row's height.
class TDirectoryListBox : public TControl {
public:
    explicit TDirectoryListBox(QWidget* widget);

    // Windows path text: a root ends with "\", any other folder has none.
    const std::string& Directory() const { return directory_; }
    // Opens path: it becomes the current folder. Raises EInOutError when it cannot.
    void SetDirectory(const std::string& path);
    // Opens the current folder again (after a drive change).
    void Update();
    // Opens the item at row, as a double click does.
    void OpenItem(int row);

private:
    void Fill();

    QListWidget* list_;
    std::string directory_;
};
