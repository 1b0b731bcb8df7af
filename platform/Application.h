#pragma once
// The application object: owns the message loop and the main window, and shows the errors that
// escape event handlers in its error box, after which the program goes on. It is the windows' form
// host while it exists (forms/FormHost.h): that is how they report errors and their closing to it.

#include "platform/forms/FormHost.h"

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <string>

class QApplication;

namespace huebox {

class TForm;
class TPlatformArguments;

class TApplication : public TFormHost {
public:
    // Presents an error: the box's caption and the message. Tests replace it.
    using ErrorPresenter = std::function<void(const std::string& caption, const std::string& message)>;

    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Creates a window of class F from its description; the first one becomes the main window.
    // When building it fails, the half-built window is discarded and the error passes on.
    template <class F, class... Args>
    F* CreateForm(Args&&... args)
    {
        auto* form = new F(std::forward<Args>(args)...);
        try {
            AdoptForm(form);
            form->Create();
        } catch (...) {
            DiscardForm(form);
            throw;
        }
        return form;
    }

    // Creates a secondary window of class F (a dialog) from its description; it never becomes the
    // main window, and whoever asked for it destroys it. When building it fails, the half-built
    // window is discarded and the error passes on.
    template <class F>
    F* CreateSecondaryForm()
    {
        auto* form = new F();
        try {
            form->Create();
        } catch (...) {
            delete form;
            throw;
        }
        return form;
    }

    // Shows the main window and runs the message loop until the main window has been closed; then
    // destroys the main window.
    void Run();
    // Ends the message loop.
    void Terminate();
    // Minimises every window of the program.
    void Minimize();
    // Shows the error's message in the error box (error icon, OK); once the program is ending for a
    // signal (the session ending, Ctrl+C), writes it to standard error instead.
    void HandleException(const std::exception& error) override;
    void SetEndingForSignal() { endingForSignal_ = true; }
    bool EndingForSignal() const { return endingForSignal_; }
    void SetErrorPresenter(ErrorPresenter presenter) { presenter_ = std::move(presenter); }

    TForm* MainForm() const { return mainForm_; }
    // The main window's closing ends the message loop.
    void FormClosed(TForm* form) override;
    // A window being destroyed stops being the main window.
    void FormDestroyed(TForm* form) override
    {
        if (mainForm_ == form)
            mainForm_ = nullptr;
    }
    // The full path of the running program file.
    std::string ExeName() const;
    // The application's title, named after the program file; it captions the error boxes.
    std::string Title() const;

private:
    void AdoptForm(TForm* form);
    void DiscardForm(TForm* form);

    // The arguments Qt is given (the program's, and the window system chosen for it); they must
    // outlive the Qt application.
    std::unique_ptr<TPlatformArguments> arguments_;
    std::unique_ptr<QApplication> qt_;
    TForm* mainForm_ = nullptr;
    ErrorPresenter presenter_;
    bool endingForSignal_ = false;
};

extern TApplication* Application;

// The box for an error that ends the start-up: captioned "Application Error", naming the error's
// class, the program file and the message; the same text goes to standard error.
void ShowStartupError(const std::string& className, const std::string& message);
// The text of that box.
std::string StartupErrorText(const std::string& className, const std::string& programFile, const std::string& message);

} // namespace huebox
