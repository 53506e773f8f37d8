/*
 * Declares the main window: its components, its event handlers and the little state the handlers
 * share. The component pointers are filled during construction, and the handlers then use them to
 * read and write the fields on screen. Some results live in labels and are read back from there,
 * so a caption can be data as well as display.
 */
#pragma once

#include "platform/vcl/TButton.h"
#include "platform/vcl/TCheckBox.h"
#include "platform/vcl/TEdit.h"
#include "platform/vcl/TForm.h"
#include "platform/vcl/TImage.h"
#include "platform/vcl/TLabel.h"
#include "platform/vcl/TOpenDialog.h"
#include "platform/vcl/TPageControl.h"
#include "platform/vcl/TProgressBar.h"

#include <cstdint>
#include <string>

// The main window: split, join, help and about tabs over one progress bar.
class TForm1 : public TForm {
public:
    TForm1();

    // These pointers have no initialiser and hold nothing usable until BindComponents has run. The
    // class itself deletes none of them.
    TPageControl* PageControl1;
    TTabSheet* TabSheet1;
    TButton* Button3;
    TTabSheet* TabSheet2;
    TEdit* Edit1;
    TButton* Button1;
    TTabSheet* TabSheet3;
    TEdit* Edit3;
    TButton* Button4;
    TButton* Button6;
    TEdit* Edit5;
    TLabel* Label6;
    TButton* Button7;
    TOpenDialog* OpenDialog1;
    // Holds the piece count as text, or nothing when there is none; Button3Click parses it to
    // apply its limits.
    TLabel* Label7;
    TProgressBar* ProgressBar1;
    TEdit* Edit2;
    TImage* Image1;
    TEdit* Edit4;
    TButton* Button2;
    TEdit* Edit6;
    TButton* Button5;
    TImage* Image2;
    TImage* Image3;
    TImage* Image4;
    TImage* Image5;
    TImage* Image6;
    TImage* Image7;
    TImage* Image8;
    TCheckBox* CheckBox1;
    TTabSheet* TabSheet4;
    // Holds the number of the source size without its unit; Button3Click compares it with "0".
    TLabel* Label2;
    TLabel* Label3;
    TImage* Image12;
    TImage* Image9;
    TImage* Image11;
    TImage* Image13;
    TImage* Image14;
    TImage* Image15;
    TImage* Image10;
    TImage* Image16;
    TImage* Image17;
    TImage* Image18;
    TImage* Image19;
    TImage* Image20;
    TImage* Image21;
    TImage* Image22;
    TImage* Image23;
    TImage* Image24;
    TImage* Image25;
    TImage* Image26;
    TImage* Image27;

    // The signature is the one the event bindings expect. Some handlers are also called directly
    // by others.
    void FormCreate(TObject* Sender);
    void PageControl1Change(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void Button7Click(TObject* Sender);
    void Edit5Change(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Edit3Change(TObject* Sender);
    void Button6Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button5Click(TObject* Sender);

    // Read access for tests and the window's own checks.
    std::int32_t SizeUnitCounter() const { return sizeUnitCounter_; }
    std::int32_t PieceSize() const { return pieceSize_; }
    const std::string& SavedExtension() const { return savedExtension_; }

private:
    void BindComponents();
    void BindEvents();

    // Counts presses of Button7 and is used modulo 3: after 4 presses the index is 1, which is KB.
    std::int32_t sizeUnitCounter_ = 0;
    // In bytes; stays 0 until a size has been typed for an existing source.
    std::int32_t pieceSize_ = 0;
    // What the extension file beside the chosen piece holds, or empty when there is none.
    std::string savedExtension_;
};

extern TForm1* Form1;
