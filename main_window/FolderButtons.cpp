#include "SaveDialog/TForm2.h"
#include "main_window/ShowFolderChooser.h"
#include "main_window/TForm1.h"
#include "platform/rtl/PathText.h"

void TForm1::Button2Click(TObject*) {
    ShowFolderChooser(Edit4->Text());
}

void TForm1::Button5Click(TObject*) {
    ShowFolderChooser(Edit6->Text());
}

void ShowFolderChooser(const std::string& folder) {
    std::string drive = DrivePart(folder);
    // A network path passes on its first backslash, which names no drive.
    char letter = drive.empty() ? 'C' : drive[0];
    Form2->DriveComboBox1->SetDrive(letter);
    Form2->ShowModal();
}
