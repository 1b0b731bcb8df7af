#pragma once
// What the windows ask of the application that runs them. The application installs itself as the
// host while it exists, so the window machinery and the controls never reach up to it: they report
// an error, or a window's closing and destruction, here.

#include <exception>

namespace huebox {

class TForm;

class TFormHost {
public:
    // Shows an error that escaped one of a window's handlers; the program goes on.
    virtual void HandleException(const std::exception& error) = 0;
    // A window has accepted its close request.
    virtual void FormClosed(TForm* form) = 0;
    // A window is about to be freed.
    virtual void FormDestroyed(TForm* form) = 0;

protected:
    ~TFormHost() = default;
};

// Null while no application runs.
TFormHost* FormHost();
void SetFormHost(TFormHost* host);

// Hands the error to the host; without one, writes it to standard error.
void ReportError(const std::exception& error);

} // namespace huebox
