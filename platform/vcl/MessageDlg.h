#pragma once

#include <string>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

enum TMsgDlgBtn : unsigned { mbYes = 1, mbNo = 2, mbOK = 4 };
using TMsgDlgButtons = unsigned; // mbOK, or mbYes | mbNo

enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// A modal message box captioned "Warning", "Error", "Information" or "Confirm" by type,
// with the buttons "OK", or "&Yes" (the default) and "&No"; Esc answers No. The button
// pressed: mrOk, mrYes or mrNo; closing the box by its close button answers mrCancel.
int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);

// The caption a box of that type carries.
std::string CaptionOf(TMsgDlgType type);
