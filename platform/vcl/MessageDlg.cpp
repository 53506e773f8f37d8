/*
 * Packs the arguments and the type's caption into a request for the current modal seam and returns
 * its answer unchanged; the help context is ignored.
 */
#include "platform/vcl/MessageDlg.h"

#include "platform/vcl/ModalSeam.h"

int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int) {
    return Modal().MessageBox({type, CaptionOf(type), text, buttons});
}

std::string CaptionOf(TMsgDlgType type) {
    switch (type) {
    case mtWarning:
        return "Warning";
    case mtError:
        return "Error";
    case mtInformation:
        return "Information";
    case mtConfirmation:
        return "Confirm";
    }
    return "";
}
