#include "platform/desktop/Shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <cstdio>

namespace huebox {

namespace {
std::function<void(const std::string&)>& Opener()
{
    static std::function<void(const std::string&)> opener;
    return opener;
}
} // namespace

void SetShellOpener(std::function<void(const std::string&)> opener) { Opener() = std::move(opener); }

bool IsOpenableAddress(const std::string& address)
{
    // An address without a scheme ("www.example.com") is a web address, as a browser would take it.
    // What the opener cannot make sense of it does not open anyway; the scheme is what decides.
    const QString scheme = QUrl::fromUserInput(QString::fromStdString(address)).scheme();
    return scheme.isEmpty() || scheme.compare(u"http", Qt::CaseInsensitive) == 0 ||
           scheme.compare(u"https", Qt::CaseInsensitive) == 0 || scheme.compare(u"mailto", Qt::CaseInsensitive) == 0;
}

void ShellOpen(const std::string& address)
{
    if (!IsOpenableAddress(address)) {
        // Nothing the user could act on is shown; whoever looks into a link that does nothing finds
        // why here.
        std::fprintf(stderr, "Link not opened, as it is no http, https or mailto address: %s\n", address.c_str());
        return;
    }
    if (Opener()) {
        Opener()(address);
        return;
    }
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
