/*
 * Builds a folder dialog from its form definition and, on the button's click, copies the chosen
 * folder into one of two edit boxes on the main form, picked by that form's active page.
 */
#include "SaveDialog/TForm2.h"

#include "main_window/TForm1.h"
#include "ui_TForm2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() : TForm("Form2") {
    LoadDefinition<Ui::Form2>();
    DriveComboBox1 = Component<TDriveComboBox>("DriveComboBox1");
    Button1 = Component<TButton>("Button1");
    DirectoryListBox1 = Component<TDirectoryListBox>("DirectoryListBox1");
    DriveComboBox1->SetDirList(DirectoryListBox1);
    Button1->OnClick = MethodOf(this, &TForm2::Button1Click);
}

void TForm2::Button1Click(TObject*) {
    std::string folder = DirectoryListBox1->Directory();
    // With another page active the choice is dropped and the form just closes.
    if (Form1->PageControl1->ActivePageIndex() == 0) {
        Form1->Edit4->SetText(folder);
    } else if (Form1->PageControl1->ActivePageIndex() == 1) {
        Form1->Edit6->SetText(folder);
    }
    Close();
}
