#include "platform/desktop/MessageBox.h"

#include "platform/Application.h"

#include <QApplication>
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
    const QString title = Application ? QString::fromStdString(Application->Title()) : QString();
    QMessageBox box(QMessageBox::NoIcon, title, QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    // The text is the program's own, but never markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace huebox
