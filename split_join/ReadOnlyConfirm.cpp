/*
 * Asks the user only when the read-only bit is set, and clears it only on Yes.
 */
#include "split_join/ReadOnlyConfirm.h"

#include "platform/rtl/FileAttributes.h"
#include "platform/rtl/PathText.h"

ReadOnlyAnswer ConfirmClearReadOnly(OperationUi& ui, const std::string& path) {
    int attr = FileGetAttr(path);
    // -1 has every bit set, so without its own test a failed read would pass for read-only.
    if (attr == -1 || (attr & faReadOnly) == 0) {
        return ReadOnlyAnswer::NotReadOnly;
    }
    Answer answer = ui.Show("\"" + FileNamePart(path) + "\"是只读文件，继续吗？",
                            BoxKind::Confirmation, BoxButtons::YesNo);
    // Closing the box without an answer counts as No.
    if (answer != Answer::Yes) {
        return ReadOnlyAnswer::Declined;
    }
    FileSetAttr(path, attr & ~faReadOnly);
    return ReadOnlyAnswer::Agreed;
}
