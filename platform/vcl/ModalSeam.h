#pragma once

#include "platform/vcl/MessageDlg.h"

#include <string>

class TForm;

struct MessageBoxRequest {
    TMsgDlgType type;
    std::string caption;
    std::string text;
    TMsgDlgButtons buttons;
};

struct OpenDialogRequest {
    std::string filter;   // "description|pattern|..."
    std::string fileName; // Windows path text the dialog opens on; may be empty
};

// Everything modal goes through here: message boxes (the default error box too), the
// open dialog, and the modal show of forms. The program uses the Qt one; tests install
// their own to answer and record each in turn.
class ModalSeam {
public:
    virtual ~ModalSeam() = default;
    // Returns a TModalResult.
    virtual int MessageBox(const MessageBoxRequest& request) = 0;
    // True when confirmed; fileName then holds the chosen name as Windows path text.
    virtual bool OpenDialog(const OpenDialogRequest& request, std::string& fileName) = 0;
    // Returns when the form has closed.
    virtual void ShowModal(TForm& form) = 0;
};

ModalSeam& Modal();
// nullptr puts the Qt seam back.
void InstallModalSeam(ModalSeam* seam);
