#include "tests/support/modal/ScriptedModal.h"

#include "platform/rtl/Drives.h"
#include "platform/vcl/TApplication.h"
#include "platform/vcl/TForm.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

const char* TypeName(TMsgDlgType type) {
    switch (type) {
    case mtWarning:
        return "mtWarning";
    case mtError:
        return "mtError";
    case mtInformation:
        return "mtInformation";
    case mtConfirmation:
        return "mtConfirmation";
    }
    return "?";
}

std::string ButtonsName(TMsgDlgButtons buttons) {
    std::string names;
    // The order is fixed, whatever the order of the bits: mbNo | mbYes gives "mbYes|mbNo", and
    // none of the three gives "none".
    for (auto [button, name] : {std::pair{mbYes, "mbYes"}, {mbNo, "mbNo"}, {mbOK, "mbOK"}}) {
        if (buttons & button) {
            names += names.empty() ? name : std::string("|") + name;
        }
    }
    return names.empty() ? "none" : names;
}

std::string Describe(const MessageBoxRequest& request) {
    return std::string(TypeName(request.type)) + " \"" + request.caption + "\" \"" + request.text +
           "\" " + ButtonsName(request.buttons);
}

bool Offers(TMsgDlgButtons buttons, int result) {
    switch (result) {
    case mrOk:
        return (buttons & mbOK) != 0;
    case mrYes:
        return (buttons & mbYes) != 0;
    case mrNo:
        return (buttons & mbNo) != 0;
    default:
        // A close box is no button, so mrCancel passes whatever the buttons are.
        return result == mrCancel;
    }
}

// The application lives for the whole test program and goes before Qt's statics do.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { TestApplication(); }
    void TearDown() override { application.reset(); }
    static std::unique_ptr<TApplication> application;
};
std::unique_ptr<TApplication> ApplicationEnvironment::application;

// The environment must be registered before RUN_ALL_TESTS, so this happens while the constant is
// initialised. GoogleTest owns the object and deletes it.
const bool environmentAdded =
    (::testing::AddGlobalTestEnvironment(new ApplicationEnvironment), true);

} // namespace

TApplication& TestApplication() {
    if (!ApplicationEnvironment::application) {
        // Static storage keeps the arguments valid for as long as the application may refer to
        // them.
        static int argc = 1;
        static char name[] = "tests";
        static char* argv[] = {name, nullptr};
        ApplicationEnvironment::application = std::make_unique<TApplication>(argc, argv);
        ApplicationEnvironment::application->SetTitle("Mizbo");
    }
    return *ApplicationEnvironment::application;
}

// GoogleTest picks this up when a comparison fails, so a Box reads the same there as in the
// failures reported below.
void PrintTo(const Box& box, std::ostream* out) {
    *out << Describe({box.type, box.caption, box.text, box.buttons});
}

bool operator==(const OpenDialogRequest& a, const OpenDialogRequest& b) {
    return a.filter == b.filter && a.fileName == b.fileName;
}

void PrintTo(const OpenDialogRequest& request, std::ostream* out) {
    *out << "filter \"" << request.filter << "\" file \"" << request.fileName << "\"";
}

ScriptedModal::ScriptedModal() {
    TestApplication();
    InstallModalSeam(this);
}

ScriptedModal::~ScriptedModal() {
    // Clears the seam rather than restoring an earlier one, so the lifetimes of two ScriptedModal
    // objects must not overlap.
    InstallModalSeam(nullptr);
    EXPECT_EQ(script_.size(), 0u) << "scripted answers left unused";
}

void ScriptedModal::Answer(int result) {
    script_.push_back(BoxAnswer{result, false});
}

void ScriptedModal::PressEsc() {
    script_.push_back(BoxAnswer{mrNone, true});
}

void ScriptedModal::ChooseFile(const std::string& windowsPath) {
    script_.push_back(FileAnswer{true, windowsPath, ""});
}

void ScriptedModal::ChooseHostFile(const std::string& hostPath) {
    script_.push_back(FileAnswer{true, "", hostPath});
}

void ScriptedModal::CancelFile() {
    script_.push_back(FileAnswer{false, "", ""});
}

void ScriptedModal::WhileModal(std::function<void(TForm&)> whileShown) {
    script_.push_back(FormAnswer{std::move(whileShown)});
}

int ScriptedModal::MessageBox(const MessageBoxRequest& request) {
    boxes_.push_back({request.type, request.caption, request.text, request.buttons});
    if (onBox_) {
        // The script is read only after this, so the callback may still add the answer. The
        // reference it gets holds only until another box is recorded.
        onBox_(boxes_.back());
    }
    // Serves both Esc and unscripted boxes: mbYes | mbNo gives mrNo, mbOK alone gives mrOk.
    int fallback = (request.buttons & mbNo) ? mrNo : mrOk;
    const BoxAnswer* answer = script_.empty() ? nullptr : std::get_if<BoxAnswer>(&script_.front());
    if (answer == nullptr) {
        ADD_FAILURE() << "unscripted message box: " << Describe(request);
        return fallback;
    }
    int result = answer->esc ? fallback : answer->result;
    // answer points into the script, so result has to be copied out before this.
    script_.pop_front();
    if (!Offers(request.buttons, result)) {
        ADD_FAILURE() << "answer " << result << " is no button of " << Describe(request);
    }
    return result;
}

bool ScriptedModal::OpenDialog(const OpenDialogRequest& request, std::string& fileName) {
    openDialogs_.push_back(request);
    const FileAnswer* answer =
        script_.empty() ? nullptr : std::get_if<FileAnswer>(&script_.front());
    if (answer == nullptr) {
        ADD_FAILURE() << "unscripted open dialog: " << ::testing::PrintToString(request);
        return false;
    }
    FileAnswer taken = *answer;
    script_.pop_front();
    if (taken.confirmed) {
        fileName = taken.hostPath.empty() ? taken.windowsPath : HostFileToWindows(taken.hostPath);
    }
    return taken.confirmed;
}

void ScriptedModal::ShowModal(TForm& form) {
    modalForms_.push_back(form.Name());
    FormAnswer* answer = script_.empty() ? nullptr : std::get_if<FormAnswer>(&script_.front());
    if (answer == nullptr) {
        ADD_FAILURE() << "unscripted modal show of " << form.Name();
        return;
    }
    // Taken off the script before the form runs, since whileShown may open further boxes or forms
    // that need their own step at the head.
    FormAnswer taken = std::move(*answer);
    script_.pop_front();
    form.Show();
    if (taken.whileShown) {
        taken.whileShown(form);
    }
    // whileShown may have closed the form already.
    if (form.Visible()) {
        form.Close();
    }
}
