#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;
class TForm;

// The application object: title, forms, message loop and the default error box.
class TApplication {
public:
    // Makes the Qt application when there is none yet, and reads the user's locale.
    TApplication(int& argc, char** argv);
    ~TApplication();

    void Initialize();
    const std::string& Title() const { return title_; }
    // Also the program's name where the desktop shows its entry.
    void SetTitle(const std::string& title);
    const std::string& HelpFile() const { return helpFile_; }
    void SetHelpFile(const std::string& helpFile) { helpFile_ = helpFile; }
    // The program's version, where Windows keeps it in the executable's version record.
    void SetVersion(const std::string& version);
    std::string Version() const;

    // Creates a form owned by the application; the first is the main form.
    template <class T> void CreateForm(T*& reference) {
        auto form = std::make_unique<T>();
        reference = form.get();
        AddForm(std::move(form));
    }
    TForm* MainForm() const;

    // Shows the main form and dispatches events until it is closed.
    void Run();

    // The default error box: stop icon, OK, the title as caption, the error's text with a
    // full stop appended when the text is not empty and its last byte is above ".".
    void ShowException(const std::exception& error);
    // Runs a handler for a user action; an error shows the default error box and ends it.
    void HandleEvent(const std::function<void()>& handler);

    // The default error box's text for an error text.
    static std::string ErrorBoxText(const std::string& errorText);

private:
    void AddForm(std::unique_ptr<TForm> form);

    std::unique_ptr<QApplication> ownQt_;
    std::string title_;
    std::string helpFile_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;
