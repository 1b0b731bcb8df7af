#include "platform/desktop/Shell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <cctype>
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

std::string WithOnlyMailFields(const std::string& address)
{
    const QString scheme = QUrl::fromUserInput(QString::fromStdString(address)).scheme();
    if (scheme.compare(u"mailto", Qt::CaseInsensitive) != 0)
        return address;
    // A mail program may take more from a link than a message to write: "attach" adds a local file
    // to the message, others pick a sender or run commands. Only who gets it, its subject and its
    // text stay, each as written.
    std::string link = address.substr(0, address.find('#'));
    const auto question = link.find('?');
    if (question == std::string::npos)
        return link;
    std::string kept;
    std::size_t start = question + 1;
    while (start <= link.size()) {
        std::size_t end = link.find('&', start);
        if (end == std::string::npos)
            end = link.size();
        const std::string field = link.substr(start, end - start);
        std::string key = field.substr(0, field.find('='));
        for (char& c : key)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (key == "to" || key == "cc" || key == "subject" || key == "body")
            kept += (kept.empty() ? "?" : "&") + field;
        start = end + 1;
    }
    return link.substr(0, question) + kept;
}

void ShellOpen(const std::string& requested)
{
    const std::string address = WithOnlyMailFields(requested);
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
