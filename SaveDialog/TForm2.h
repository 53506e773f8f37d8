#pragma once

#include "platform/vcl/TButton.h"
#include "platform/vcl/TDirectoryListBox.h"
#include "platform/vcl/TDriveComboBox.h"
#include "platform/vcl/TForm.h"

// The modal folder chooser; only hidden between uses, so it keeps its drive, folder,
// place and size.
class TForm2 : public TForm {
public:
    TForm2();

    TDriveComboBox* DriveComboBox1;
    TButton* Button1;
    TDirectoryListBox* DirectoryListBox1;

    void Button1Click(TObject* Sender);
};

extern TForm2* Form2;
