#include "platform/desktop/Shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace huebox {

namespace {
std::function<void(const std::string&)>& Opener()
{
    static std::function<void(const std::string&)> opener;
    return opener;
}
} // namespace

void SetShellOpener(std::function<void(const std::string&)> opener) { Opener() = std::move(opener); }

void ShellOpen(const std::string& address)
{
    if (Opener()) {
        Opener()(address);
        return;
    }
    // An address without a scheme ("www.example.com") is a web address, as a browser would take it.
    QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(address)));
}

std::string TrimBlanks(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return text.substr(begin, end - begin);
}

} // namespace huebox
