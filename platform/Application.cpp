#include "platform/Application.h"

#include "platform/core/Exceptions.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/ClipboardHandOver.h"
#include "platform/desktop/EndSignals.h"
#include "platform/desktop/PlatformChoice.h"
#include "platform/desktop/Screen.h"
#include "platform/forms/Form.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <iostream>
#include <cstdio>

namespace huebox {

TApplication* Application = nullptr;

namespace {

// Errors that escape an event handler end up here instead of unwinding through Qt's loop.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            if (Application)
                Application->HandleException(error);
        } catch (...) {
            if (Application)
                Application->HandleException(Exception("Unknown error"));
        }
        return false;
    }
};

// Ends the session's way out like the Close command: boxes and dialogs in front are closed first,
// one per turn of the event loop, so that each returns to whoever opened it before the main window
// is asked. Nobody is at the screen to answer a box any more: errors from here on go to standard
// error, and the program ends even when the window would not close.
void CloseForEndSignal()
{
    if (!Application)
        return;
    Application->SetEndingForSignal();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        const QPointer<QWidget> guard(modal);
        modal->close();
        if (guard && guard->isVisible())
            guard->hide();
        QTimer::singleShot(0, CloseForEndSignal);
        return;
    }
    TForm* form = Application->MainForm();
    if (form)
        form->close();
    if (Application && (!form || Application->MainForm() == form))
        Application->Terminate();
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : arguments_(std::make_unique<TPlatformArguments>(argc, argv)),
      qt_(std::make_unique<GuardedApplication>(arguments_->Count(), arguments_->Values()))
{
    // The main window's close request ends the loop; closing other windows never does.
    qt_->setQuitOnLastWindowClosed(false);
    qt_->setWindowIcon(QIcon(QStringLiteral(":/huebox/icon.png")));
    Application = this;
    SetFormHost(this);
}

TApplication::~TApplication()
{
    if (mainForm_)
        mainForm_->Destroy();
    SetFormHost(nullptr);
    Application = nullptr;
}

void TApplication::FormClosed(TForm* form)
{
    if (form == mainForm_)
        Terminate();
}

void TApplication::AdoptForm(TForm* form)
{
    if (!mainForm_)
        mainForm_ = form;
}

void TApplication::DiscardForm(TForm* form)
{
    if (mainForm_ == form)
        mainForm_ = nullptr;
    delete form;
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    // Logging out, Ctrl+C in a terminal and the terminal going away close the window properly.
    CallOnEndSignals(CloseForEndSignal);
    WatchClipboardManager();
    mainForm_->show();
    qt_->exec();
    TForm* form = mainForm_;
    mainForm_ = nullptr;
    form->Destroy();
    // While the event loop can still serve the clipboard manager's requests.
    HandClipboardToManager();
}

void TApplication::Terminate() { qt_->quit(); }

void TApplication::Minimize() { MinimizeAllWindows(); }

void TApplication::HandleException(const std::exception& error)
{
    const std::string message = error.what();
    if (endingForSignal_) {
        std::cerr << Title() << ": " << message << std::endl;
        return;
    }
    if (presenter_) {
        presenter_(Title(), message);
        return;
    }
    // The box goes away with its text; the log keeps it for whoever looks into a problem later.
    std::cerr << Title() << ": " << message << std::endl;
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(Title()), QString::fromStdString(message),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::string TApplication::ExeName() const { return QCoreApplication::applicationFilePath().toStdString(); }

std::string TApplication::Title() const { return ProgramTitle(); }

std::string StartupErrorText(const std::string& className, const std::string& programFile, const std::string& message)
{
    return "Exception " + className + " in module " + programFile + ".\n" + message;
}

void ShowStartupError(const std::string& className, const std::string& message)
{
    const std::string programFile = QCoreApplication::instance()
                                        ? QCoreApplication::applicationFilePath().toStdString()
                                        : std::string("huebox");
    const std::string text = StartupErrorText(className, programFile, message);
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace huebox
