#include "platform/desktop/KnownFolders.h"

#include "platform/core/Files.h"

#include <QDir>
#include <QStandardPaths>
#include <cstdlib>

namespace huebox {

int SHGetFolderPath(int folder, std::string& path)
{
    if ((folder & ~CSIDL_FLAG_CREATE) != CSIDL_PERSONAL)
        return E_FOLDER_INVALIDARG;
    // XDG_DOCUMENTS_DIR in the environment wins over the user-dirs file that Qt reads. The XDG rules
    // take only absolute paths: a relative one would put the data under whatever the current folder
    // happens to be, so it counts as not set.
    const char* fromEnvironment = std::getenv("XDG_DOCUMENTS_DIR");
    QString documents = fromEnvironment && *fromEnvironment == '/'
                            ? QString::fromLocal8Bit(fromEnvironment)
                            : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !documents.startsWith(u'/'))
        return S_FOLDER_MISSING;
    documents = QDir::cleanPath(documents);
    const std::string result = documents.toStdString();
    if (!DirectoryExists(result)) {
        if (!(folder & CSIDL_FLAG_CREATE) || !QDir().mkpath(documents))
            return S_FOLDER_MISSING;
    }
    path = result;
    return S_FOLDER_OK;
}

} // namespace huebox
