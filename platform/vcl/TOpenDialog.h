#pragma once

#include "platform/vcl/TObject.h"

class QWidget;

// The modal open-file dialog. Filter is in "description|pattern|..." form, "*.*" meaning
// every file; the dialog opens on FileName (the name last chosen) and a typed name need not
// exist. FileName is Windows path text. Its definition is a hidden placeholder widget with
// a "Filter" property; setting the filter fires nothing.
class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(QWidget* placeholder);

    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& filter) { filter_ = filter; }
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& fileName) { fileName_ = fileName; }

    // Shows the dialog through the modal seam; true when a name was confirmed.
    bool Execute();

private:
    std::string filter_;
    std::string fileName_;
};
