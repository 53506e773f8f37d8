#include "main_window/TForm1.h"
#include "platform/rtl/FileAttributes.h"
#include "platform/rtl/PathText.h"
#include "split_join/PieceSet.h"

void TForm1::Button4Click(TObject*) {
    if (!OpenDialog1->Execute()) {
        return;
    }
    Edit3->SetText(OpenDialog1->FileName());
    Edit2->SetText(savedExtension_);
    ProgressBar1->SetPosition(ProgressBar1->Min());
}

void TForm1::Edit3Change(TObject*) {
    savedExtension_.clear();
    Edit6->SetText(FolderPart(Edit3->Text()));
    // An empty field names no piece set, so there is no extension file to look for.
    if (!Edit3->Text().empty()) {
        std::string extensionFile = ExtensionFilePath(Edit3->Text());
        if (FileExists(extensionFile)) {
            savedExtension_ = ReadExtensionFile(extensionFile);
        }
    }
    Edit2->SetText(savedExtension_);
}
