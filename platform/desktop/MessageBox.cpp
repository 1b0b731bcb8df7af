/*
 * Shows a text in a blocking, application-modal OK box captioned with the executable's base name,
 * unless a replacement presenter has been set.
 */
#include "platform/desktop/MessageBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace huebox {

namespace {
std::function<void(const std::string&)>& Presenter()
{
    static std::function<void(const std::string&)> presenter;
    return presenter;
}
} // namespace

void SetMessagePresenter(std::function<void(const std::string&)> presenter) { Presenter() = std::move(presenter); }

void ShowMessage(const std::string& text)
{
    if (Presenter()) {
        Presenter()(text);
        return;
    }
    // Without a parent window the box is still modal to the whole application.
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(ProgramTitle()), QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    // The text is the program's own, but never markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

std::string ProgramTitle()
{
    // Without an application object no file path is available, so the caption is empty.
    if (!QCoreApplication::instance())
        return std::string();
    // completeBaseName keeps everything before the last dot: "huebox.bin" gives "huebox".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
}

} // namespace huebox
