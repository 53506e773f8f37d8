/*
 * Builds the main window and connects it to its handlers. The constructor loads the definition,
 * looks up each component by name, binds the events and then sets the starting state. The handlers
 * work through the component pointers and share the private fields, so those steps must be
 * complete before one of them runs. Changing tabs also adjusts the progress bar and the file
 * dialog, which the tabs share.
 */
#include "main_window/TForm1.h"

#include "ui_TForm1.h"

// Starts as null; the constructor does not set it, so whoever creates the window has to.
TForm1* Form1 = nullptr;

TForm1::TForm1() : TForm("Form1") {
    // The order is fixed: the lookup needs the loaded definition, and BindEvents dereferences the
    // pointers that BindComponents stores.
    LoadDefinition<Ui::Form1>();
    BindComponents();
    BindEvents();
    // Called directly because BindEvents ties it to no event.
    FormCreate(this);
}

// Each string must match a component name in the window definition and each template argument its
// type. A component added to the class needs a line here, or its pointer stays unset.
void TForm1::BindComponents() {
    PageControl1 = Component<TPageControl>("PageControl1");
    TabSheet1 = Component<TTabSheet>("TabSheet1");
    Button3 = Component<TButton>("Button3");
    TabSheet2 = Component<TTabSheet>("TabSheet2");
    Edit1 = Component<TEdit>("Edit1");
    Button1 = Component<TButton>("Button1");
    TabSheet3 = Component<TTabSheet>("TabSheet3");
    Edit3 = Component<TEdit>("Edit3");
    Button4 = Component<TButton>("Button4");
    Button6 = Component<TButton>("Button6");
    Edit5 = Component<TEdit>("Edit5");
    Label6 = Component<TLabel>("Label6");
    Button7 = Component<TButton>("Button7");
    OpenDialog1 = Component<TOpenDialog>("OpenDialog1");
    Label7 = Component<TLabel>("Label7");
    ProgressBar1 = Component<TProgressBar>("ProgressBar1");
    Edit2 = Component<TEdit>("Edit2");
    Image1 = Component<TImage>("Image1");
    Edit4 = Component<TEdit>("Edit4");
    Button2 = Component<TButton>("Button2");
    Edit6 = Component<TEdit>("Edit6");
    Button5 = Component<TButton>("Button5");
    Image2 = Component<TImage>("Image2");
    Image3 = Component<TImage>("Image3");
    Image4 = Component<TImage>("Image4");
    Image5 = Component<TImage>("Image5");
    Image6 = Component<TImage>("Image6");
    Image7 = Component<TImage>("Image7");
    Image8 = Component<TImage>("Image8");
    CheckBox1 = Component<TCheckBox>("CheckBox1");
    TabSheet4 = Component<TTabSheet>("TabSheet4");
    Label2 = Component<TLabel>("Label2");
    Label3 = Component<TLabel>("Label3");
    Image12 = Component<TImage>("Image12");
    Image9 = Component<TImage>("Image9");
    Image11 = Component<TImage>("Image11");
    Image13 = Component<TImage>("Image13");
    Image14 = Component<TImage>("Image14");
    Image15 = Component<TImage>("Image15");
    Image10 = Component<TImage>("Image10");
    Image16 = Component<TImage>("Image16");
    Image17 = Component<TImage>("Image17");
    Image18 = Component<TImage>("Image18");
    Image19 = Component<TImage>("Image19");
    Image20 = Component<TImage>("Image20");
    Image21 = Component<TImage>("Image21");
    Image22 = Component<TImage>("Image22");
    Image23 = Component<TImage>("Image23");
    Image24 = Component<TImage>("Image24");
    Image25 = Component<TImage>("Image25");
    Image26 = Component<TImage>("Image26");
    Image27 = Component<TImage>("Image27");
}

// Every event of the window and its handler, as the window definition binds them.
void TForm1::BindEvents() {
    // These bindings come after loading, so initial values set by the definition do not reach the
    // handlers through them.
    PageControl1->OnChange = MethodOf(this, &TForm1::PageControl1Change);

    Edit1->OnChange = MethodOf(this, &TForm1::Edit1Change);
    Button1->OnClick = MethodOf(this, &TForm1::Button1Click);
    Button2->OnClick = MethodOf(this, &TForm1::Button2Click);
    Edit5->OnChange = MethodOf(this, &TForm1::Edit5Change);
    Button7->OnClick = MethodOf(this, &TForm1::Button7Click);
    Button3->OnClick = MethodOf(this, &TForm1::Button3Click);

    Edit3->OnChange = MethodOf(this, &TForm1::Edit3Change);
    Button4->OnClick = MethodOf(this, &TForm1::Button4Click);
    Edit6->OnChange = MethodOf(this, &TForm1::Edit1Change);
    Button5->OnClick = MethodOf(this, &TForm1::Button5Click);
    Button6->OnClick = MethodOf(this, &TForm1::Button6Click);
}

void TForm1::FormCreate(TObject*) {
    // Zero selects MB, the first entry of the unit tables used by the piece size handlers.
    sizeUnitCounter_ = 0;
    // An empty value means no extension is known, which turns off the join handler's question
    // about a changed one.
    savedExtension_.clear();
}

void TForm1::PageControl1Change(TObject*) {
    // The bar belongs to the split and join tabs only; it has to be shown again on the way back
    // from the other two.
    if (PageControl1->ActivePage() == TabSheet3 || PageControl1->ActivePage() == TabSheet4) {
        ProgressBar1->Hide();
    } else {
        ProgressBar1->Show();
    }
    // One dialog serves both the split source and the first piece, so its filter must follow the
    // tab. Leaving TabSheet2 restores the filter for all files.
    if (PageControl1->ActivePage() == TabSheet2) {
        OpenDialog1->SetFilter("001文件(*.001)|*.001");
    } else {
        OpenDialog1->SetFilter("所有文件(*.*)|*.*");
    }
    // Clears the progress that an operation on the previous tab left behind.
    ProgressBar1->SetPosition(ProgressBar1->Min());
}
