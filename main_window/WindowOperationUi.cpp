/*
 * Shows an operation's questions in the window's message boxes and translates between the two sets
 * of constants. Show maps the kind and buttons on the way in and the dialog result on the way out.
 */
#include "main_window/WindowOperationUi.h"

#include "platform/vcl/MessageDlg.h"

namespace {

TMsgDlgType TypeOf(BoxKind kind) {
    switch (kind) {
    case BoxKind::Warning:
        return mtWarning;
    case BoxKind::Information:
        return mtInformation;
    case BoxKind::Confirmation:
        return mtConfirmation;
    }
    // Reached only by a value outside the enumeration, which is shown as a warning.
    return mtWarning;
}

} // namespace

Answer WindowOperationUi::Show(const std::string& text, BoxKind kind, BoxButtons buttons) {
    TMsgDlgButtons shown = buttons == BoxButtons::YesNo ? (mbYes | mbNo) : mbOK;
    switch (MessageDlg(text, TypeOf(kind), shown, 0)) {
    case mrYes:
        return Answer::Yes;
    case mrNo:
        return Answer::No;
    case mrOk:
        return Answer::Ok;
    // Any other result counts as closed without an answer, which callers can tell apart from No.
    default:
        return Answer::Closed;
    }
}
