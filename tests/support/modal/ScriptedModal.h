#pragma once

#include "platform/vcl/MessageDlg.h"
#include "platform/vcl/ModalSeam.h"

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class TApplication;
class TForm;

// The one application object of a test program, made on first use (title "Mizbo").
TApplication& TestApplication();

// A message box as it was shown.
struct Box {
    TMsgDlgType type;
    std::string caption;
    std::string text;
    TMsgDlgButtons buttons;
    bool operator==(const Box&) const = default;
};
void PrintTo(const Box& box, std::ostream* out);

bool operator==(const OpenDialogRequest& a, const OpenDialogRequest& b);
void PrintTo(const OpenDialogRequest& request, std::ostream* out);

// Answers every modal window from a script and records what was shown, in order. It is
// installed while it lives. A box, dialog or modal form without an answer at the head
// of the script fails the test; so does an answer left unused at the end.
//
//   ScriptedModal modal;
//   modal.Answer(mrYes);
//   ...
//   EXPECT_EQ(modal.Boxes(), (std::vector<Box>{{mtConfirmation, "Confirm", "...", mbYes | mbNo}}));
class ScriptedModal : public ModalSeam {
public:
    ScriptedModal();
    ~ScriptedModal() override;
    ScriptedModal(const ScriptedModal&) = delete;
    ScriptedModal& operator=(const ScriptedModal&) = delete;

    // The next message box answers result: mrOk, mrYes, mrNo, or mrCancel for its close box.
    void Answer(int result);
    // The next message box is left by Esc: No for a question, OK for a box with OK alone.
    void PressEsc();
    // The next message box is closed by its close box.
    void CloseBox() { Answer(mrCancel); }
    // The next open dialog confirms windowsPath, or is cancelled.
    void ChooseFile(const std::string& windowsPath);
    // The next open dialog confirms the host file hostPath, whose name comes back as the
    // real dialog's does: as path text, or EInOutError from the dialog where there is none.
    void ChooseHostFile(const std::string& hostPath);
    void CancelFile();
    // The next modal form runs whileShown while it is shown; the seam then closes it if
    // it is still open.
    void WhileModal(std::function<void(TForm&)> whileShown);
    // shown runs for every message box from now on, while the box is up, before it is
    // answered: the window's state at that moment can be looked at.
    void OnBox(std::function<void(const Box&)> shown) { onBox_ = std::move(shown); }

    const std::vector<Box>& Boxes() const { return boxes_; }
    const std::vector<OpenDialogRequest>& OpenDialogs() const { return openDialogs_; }
    // Names of the forms shown modally.
    const std::vector<std::string>& ModalForms() const { return modalForms_; }
    // Answers scripted and not used yet.
    std::size_t Pending() const { return script_.size(); }

    int MessageBox(const MessageBoxRequest& request) override;
    bool OpenDialog(const OpenDialogRequest& request, std::string& fileName) override;
    void ShowModal(TForm& form) override;

private:
    struct BoxAnswer {
        int result;
        bool esc;
    };
    struct FileAnswer {
        bool confirmed;
        std::string windowsPath;
        std::string hostPath; // answered instead when not empty
    };
    struct FormAnswer {
        std::function<void(TForm&)> whileShown;
    };
    using Step = std::variant<BoxAnswer, FileAnswer, FormAnswer>;

    std::deque<Step> script_;
    std::vector<Box> boxes_;
    std::vector<OpenDialogRequest> openDialogs_;
    std::vector<std::string> modalForms_;
    std::function<void(const Box&)> onBox_;
};
