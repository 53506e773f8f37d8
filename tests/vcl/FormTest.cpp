/*
 * Builds forms from definitions written as code and checks the window, fonts, scrolling and modal
 * behaviour that result. A build function fills a bare widget with controls and properties, and
 * CodeForm wraps it and hands out the controls by name. Showing a form modally and running the
 * application both block, so those tests queue a zero-delay timer beforehand; its callback makes
 * the checks and closes the form from inside the event loop.
 */
#include "platform/vcl/TApplication.h"
#include "platform/vcl/TButton.h"
#include "platform/vcl/TForm.h"
#include "tests/support/modal/ScriptedModal.h"
#include "tests/vcl/CodeForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

// The main window's kind of definition: fixed size, placed, fonts given in pixels.
void BuildFixedWindow(QWidget* window) {
    // Together with bsSingle below, this size ends up as both the minimum and the maximum of the
    // window.
    window->resize(405, 268);
    window->setWindowTitle("Mizbo1.31beta");
    window->setFont(QFont("MS Sans Serif"));
    // QWidget declares no properties with these names, so setProperty stores them as dynamic ones
    // that travel with the widget until the form reads them.
    window->setProperty("Left", 199);
    window->setProperty("Top", 126);
    window->setProperty("BorderStyle", "bsSingle");
    window->setProperty("BorderIcons", "biSystemMenu, biMinimize");
    window->setProperty("FontHeight", 11);
    auto* tabs = Child<QTabWidget>(window, "PageControl1");
    // Edit1 sets no height of its own and takes this 13 rather than the window's 11. The label
    // "Plain", placed directly in the window, gets 11.
    tabs->setProperty("FontHeight", 13);
    // Created without a parent because addTab puts the page into the tab widget, which then owns
    // it.
    auto* page = Child<QWidget>(nullptr, "TabSheet1");
    tabs->addTab(page, "切割文件");
    Child<QLineEdit>(page, "Edit1");
    auto* open = Child<QPushButton>(page, "Button1");
    open->setGeometry(254, 4, 59, 25);
    open->setText("打开(&O)...");
    open->setProperty("FontHeight", 15);
    auto* check = Child<QCheckBox>(page, "CheckBox1");
    check->setGeometry(12, 150, 144, 17);
    check->setText("合并后删除切割文件");
    auto* label = Child<QLabel>(page, "Label6");
    // The bold font is set before the height, so the test can see that applying the height of 16
    // keeps the weight.
    QFont bold;
    bold.setBold(true);
    label->setFont(bold);
    label->setProperty("FontHeight", 16);
    Child<QLabel>(window, "Plain");
}

// The folder chooser's kind: sizeable, with a close box only.
void BuildSizeableWindow(QWidget* window) {
    window->resize(162, 212);
    window->setProperty("BorderStyle", "bsSizeable");
    window->setProperty("BorderIcons", "biSystemMenu");
    auto* button = Child<QPushButton>(window, "Button1");
    button->setText("确    定");
    button->setGeometry(40, 184, 75, 25);
}

// QFont gives -1 here for a font sized in points, so a match also shows that the height was
// applied in pixels. The named child must exist, as the lookup is not checked.
int PixelSize(QWidget* form, const char* name) {
    return form->findChild<QWidget*>(name)->font().pixelSize();
}

// The faces that draw text in font, in lower case (as Qt names a substitute), comma-separated.
std::string FacesOf(const QFont& font, const QString& text) {
    // Glyph runs exist only once a line has been laid out. They are split by the font that really
    // supplies the glyphs, so substitutes show up here, while the QFont itself would just repeat
    // the family that was asked for.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        faces.append(run.rawFont().familyName().toLower());
    }
    return faces.join(", ").toStdString();
}

TEST(FormDefinition, PlaceSizeBorderAndFontsComeFromTheDefinition) {
    // The result is not needed, but the call comes first because a QWidget can be built only when
    // a QApplication exists.
    TestApplication();
    CodeForm form("Form1", BuildFixedWindow);
    QWidget* window = form.Widget();
    EXPECT_EQ(form.Caption(), "Mizbo1.31beta");
    EXPECT_EQ(window->pos(), QPoint(199, 126));
    EXPECT_EQ(window->minimumSize(), QSize(405, 268));
    EXPECT_EQ(window->maximumSize(), QSize(405, 268));

    // biSystemMenu accounts for the close button and the system menu, and biMinimize for the
    // minimize button. Nothing in the definition asks for maximizing, so that hint must be absent.
    Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    EXPECT_EQ(PixelSize(window, "Plain"), 11);
    EXPECT_EQ(PixelSize(window, "Edit1"), 13); // from the page control
    EXPECT_EQ(PixelSize(window, "Button1"), 15);
    EXPECT_EQ(PixelSize(window, "Label6"), 16);
    EXPECT_TRUE(window->findChild<QWidget*>("Label6")->font().bold());
    // The window asks for "MS Sans Serif", yet two other faces are expected to draw the text, one
    // for each script. The test therefore depends on both being available where it runs.
    QFont edit = window->findChild<QWidget*>("Edit1")->font();
    // Latin letters from the Latin face, Chinese from the Chinese face.
    EXPECT_EQ(FacesOf(edit, "C:\\Videos\\holiday.avi"), "pt sans narrow");
    // One name in the result means that no character was drawn by a further face, since each glyph
    // run adds its own name to the list.
    EXPECT_EQ(FacesOf(edit, "切割文件"), "wenquanyi micro hei");
}

// The room Qt gives a control's caption, inside its frame and beside its check mark.
QRect CaptionRoom(QWidget* control, QStyle::SubElement element) {
    // initFrom copies the control's rectangle and state into the option, and the style works out
    // the inner area from these.
    QStyleOptionButton option;
    option.initFrom(control);
    return control->style()->subElementRect(element, &option, control);
}

TEST(FormDefinition, CaptionsFitTheirControlsInTheDefinitionsFontHeights) {
    TestApplication();
    CodeForm form("Form1", BuildFixedWindow);
    for (auto [name, element] : {std::pair{"Button1", QStyle::SE_PushButtonContents},
                                 std::pair{"CheckBox1", QStyle::SE_CheckBoxContents}}) {
        auto* control = form.Widget()->findChild<QAbstractButton*>(name);
        // With TextShowMnemonic the '&' in "打开(&O)..." marks the underlined letter and adds no
        // width of its own, just as when the control draws it.
        QSize caption = control->fontMetrics().size(Qt::TextShowMnemonic, control->text());
        QRect room = CaptionRoom(control, element);
        EXPECT_LE(caption.width(), room.width()) << name;
        EXPECT_LE(caption.height(), room.height()) << name;
    }
}

TEST(FormDefinition, ASizeableWindowScrollsInsteadOfMovingItsControls) {
    TestApplication();
    CodeForm form("Form2", BuildSizeableWindow);
    QWidget* window = form.Widget();
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    TButton* button = form.Get<TButton>("Button1");
    form.Show();
    // The button reaches to x = 115 and y = 209, so a window of 100 by 100 cannot show it whole
    // and has to scroll. At 300 by 300 everything fits and the bar goes away again.
    window->resize(100, 100);
    // Layout and scroll bar changes can arrive as posted events, so these are handled before any
    // geometry is read.
    QApplication::processEvents();
    EXPECT_EQ(QRect(button->Left(), button->Top(), button->Width(), button->Height()),
              QRect(40, 184, 75, 25));
    auto* area = window->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    window->resize(300, 300);
    QApplication::processEvents();
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(button->Left(), 40);
}

// A new fixture is made for each test, so neither visibility nor modality carries over from one
// modal show to the next test.
class ModalForm : public ::testing::Test {
protected:
    ModalForm() { TestApplication(); }
    CodeForm form_{"Form2", BuildSizeableWindow};
};

// Runs act inside the real modal show, after checking that the form is modal there.
void ShowModalThen(TForm& form, const std::function<void()>& act) {
    bool ranInside = false;
    // Queued before the blocking call below, this runs once the modal event loop turns. act has to
    // close or hide the form, otherwise ShowModal does not return.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(form.Visible());
        EXPECT_EQ(QApplication::activeModalWidget(), form.Widget());
        EXPECT_EQ(form.Widget()->windowModality(), Qt::ApplicationModal);
        ranInside = true;
        act();
    });
    form.ShowModal();
    // Without this flag the test would pass even if ShowModal came back at once and none of the
    // checks above had run.
    EXPECT_TRUE(ranInside);
    EXPECT_FALSE(form.Visible());
}

TEST_F(ModalForm, TheCloseBoxEndsTheModalShow) {
    ShowModalThen(form_, [this] { form_.Widget()->close(); });
}

TEST_F(ModalForm, CloseFromAButtonHandlerEndsTheModalShow) {
    TButton* ok = form_.Get<TButton>("Button1");
    ok->OnClick = [this](TObject*) { form_.Close(); };
    ShowModalThen(form_, [ok] { ok->Click(); });
}

TEST_F(ModalForm, ItCanBeShownAgainAfterClosing) {
    // Hiding ends the modal loop just as closing does. The second round shows that the form can
    // enter it again, and the last check that the modality is taken back afterwards.
    ShowModalThen(form_, [this] { form_.Hide(); });
    ShowModalThen(form_, [this] { form_.Close(); });
    EXPECT_EQ(form_.Widget()->windowModality(), Qt::NonModal);
}

TEST_F(ModalForm, TheScriptedSeamRunsTheScriptWhileShownAndClosesAfter) {
    ScriptedModal modal;
    bool shown = false;
    // Queued before ShowModal. The script only looks at the form and does not close it, so the
    // form being invisible afterwards is the doing of the scripted modal show.
    modal.WhileModal([&](TForm& form) { shown = form.Visible(); });
    form_.ShowModal();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(form_.Visible());
    EXPECT_EQ(modal.ModalForms(), (std::vector<std::string>{"Form2"}));
}

struct MainTestForm : TForm {
    MainTestForm() : TForm("MainTestForm") { LoadDefinition<CodeDefinition>(); }
};

TEST(ApplicationRun, EndsWhenTheMainFormIsClosedThoughOthersExistHidden) {
    TApplication& application = TestApplication();
    // The builder is a static because the constructor of MainTestForm takes no arguments through
    // which it could be passed. It has to be set before the forms are created.
    CodeDefinition::build = BuildFixedWindow;
    MainTestForm* main = nullptr;
    MainTestForm* hidden = nullptr;
    // The first form created becomes the main form. The second stays hidden, and its existence
    // must not keep Run going once the main form closes.
    application.CreateForm(main);
    application.CreateForm(hidden);
    ASSERT_EQ(application.MainForm(), main);
    bool shown = false;
    // The result is stored in a flag and checked after Run, so the test also fails if this
    // callback never ran.
    QTimer::singleShot(0, [&] {
        shown = main->Visible() && !hidden->Visible();
        main->Widget()->close();
    });
    application.Run();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(main->Visible());
}

TEST(ApplicationTitle, IsTheProgramsName) {
    TestApplication().SetTitle("Mizbo");
    EXPECT_EQ(QApplication::applicationName(), "Mizbo");
}

} // namespace
