/*
 * Reacts to a new source file on the split tab by refreshing the piece count, the target folder
 * and the displayed size. Choosing a file in the dialog and typing a path both end in Edit1Change.
 */
#include "main_window/SizeDisplay.h"
#include "main_window/TForm1.h"
#include "platform/rtl/BinaryFile.h"
#include "platform/rtl/FileAttributes.h"
#include "platform/rtl/PathText.h"

void TForm1::Button1Click(TObject* Sender) {
    if (!OpenDialog1->Execute()) {
        return;
    }
    Edit1->SetText(OpenDialog1->FileName());
    // The direct call refreshes the tab even if setting the text raises no change event.
    Edit1Change(Sender);
    ProgressBar1->SetPosition(ProgressBar1->Min());
}

void TForm1::Edit1Change(TObject* Sender) {
    if (Edit1->Text().empty()) {
        Label7->SetCaption("");
    }
    Edit5Change(Sender);
    Edit4->SetText(FolderPart(Edit1->Text()));
    if (!FileExists(Edit1->Text())) {
        return;
    }
    // The mode is process-wide and Open reads it, so it has to be set first.
    SetFileMode(FileOpenMode::ReadOnly);
    BinaryFile source;
    source.Open(Edit1->Text());
    SizeDisplay size = SizeDisplayOf(source.Size());
    Label3->SetCaption(size.unit);
    Label2->SetCaption(size.number);
    source.Close();
}
