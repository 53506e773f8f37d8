/*
 * Checks the split tab's fields and starts the split. It relies on values that earlier change
 * handlers left behind: the source size in Label2, the piece count in Label7 and the byte size in
 * pieceSize_. Each refusal returns before SplitFile is called.
 */
#include "main_window/TForm1.h"
#include "main_window/WindowOperationUi.h"
#include "platform/rtl/FileAttributes.h"
#include "platform/rtl/NumberConversion.h"
#include "platform/vcl/MessageDlg.h"
#include "split_join/Split.h"

#include <cstdint>

void TForm1::Button3Click(TObject*) {
    ProgressBar1->SetPosition(ProgressBar1->Min());
    // Only an empty source is shown as "0"; sizes from 1024 bytes up carry two decimals, as in
    // "1.00".
    if (Label2->Caption() == "0") {
        MessageDlg("不能切割零字节文件！", mtWarning, mbOK, 0);
        return;
    }
    if (Edit1->Text().empty() || Edit4->Text().empty() || Edit5->Text().empty()) {
        MessageDlg("输入不能为空", mtWarning, mbOK, 0);
        return;
    }
    if (!FileExists(Edit1->Text())) {
        MessageDlg("该文件不存在", mtWarning, mbOK, 0);
        return;
    }
    if (Edit5->Text() == "0") {
        MessageDlg("每块容量不能为零！", mtWarning, mbOK, 0);
        Edit5->Clear();
        return;
    }
    // Sources past 2 GiB can show counts past the 32-bit range.
    std::int64_t count = StrToInt64(Label7->Caption());
    // 99 pieces start at once, 100 to 999 need a confirmation, and 1000 is refused.
    if (count > 999) {
        MessageDlg("生成文件最多为999个!", mtWarning, mbOK, 0);
        return;
    }
    if (count >= 100 &&
        MessageDlg("生成文件数目过多，继续吗？", mtWarning, mbYes | mbNo, 0) == mrNo) {
        return;
    }

    WindowOperationUi ui(*ProgressBar1);
    // The piece size comes from pieceSize_ and is not parsed again from the field.
    SplitFile(ui, {Edit1->Text(), Edit4->Text(), pieceSize_});
}
