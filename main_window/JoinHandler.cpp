/*
 * Checks the join tab's fields and starts the join of a piece set. The checks run from cheap to
 * specific and each refusal returns before JoinPieces is reached. savedExtension_, filled when the
 * piece path changes, is the value the extension field falls back to.
 */
#include "main_window/TForm1.h"
#include "main_window/WindowOperationUi.h"
#include "platform/rtl/PathText.h"
#include "platform/vcl/MessageDlg.h"
#include "split_join/Join.h"

void TForm1::Button6Click(TObject*) {
    ProgressBar1->SetPosition(ProgressBar1->Min());
    if (Edit3->Text().empty() || Edit2->Text().empty() || Edit6->Text().empty()) {
        MessageDlg("输入不能为空！", mtWarning, mbOK, 0);
        return;
    }
    if (LastExtension(Edit3->Text()) != ".001") {
        MessageDlg("请选择扩展名为\"001\"的文件", mtWarning, mbOK, 0);
        return;
    }
    // With no saved extension there is nothing to compare, so no question is asked.
    if (Edit2->Text() != savedExtension_ && !savedExtension_.empty()) {
        if (MessageDlg("扩展名与切割前扩展名不一致，确定修改吗？", mtConfirmation, mbYes | mbNo,
                       0) == mrNo) {
            // Answering No does not cancel: the join goes on with the saved extension.
            Edit2->SetText(savedExtension_);
        }
    }
    // Tested after the question, since the field may just have been changed back.
    if (HasIllegalExtensionChar(Edit2->Text())) {
        MessageDlg("非法的扩展名!", mtWarning, mbOK, 0);
        Edit2->SetText(savedExtension_);
        return;
    }

    WindowOperationUi ui(*ProgressBar1);
    JoinOutcome outcome =
        JoinPieces(ui, {Edit3->Text(), Edit2->Text(), Edit6->Text(), CheckBox1->Checked()});
    if (outcome == JoinOutcome::StoppedRestoreExtension) {
        Edit2->SetText(savedExtension_);
    }
}
