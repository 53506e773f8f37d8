/*
 * Sets up the application object, creates both forms and runs the event loop.
 */
#include "SaveDialog/TForm2.h"
#include "main_window/TForm1.h"
#include "platform/vcl/TApplication.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    // What Windows keeps in the executable's version record.
    Application->SetVersion(MIZBO_VERSION);
    Application->Initialize();
    Application->SetTitle("Mizbo");
    Application->SetHelpFile("");
    // Form2's click handler dereferences Form1, so both forms are created before Run.
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->Run();
    return 0;
}
