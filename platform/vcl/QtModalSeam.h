#pragma once

#include "platform/vcl/ModalSeam.h"

// The real modal windows: QMessageBox, QFileDialog and the form's own modal loop.
class QtModalSeam : public ModalSeam {
public:
    int MessageBox(const MessageBoxRequest& request) override;
    bool OpenDialog(const OpenDialogRequest& request, std::string& fileName) override;
    void ShowModal(TForm& form) override;
};
