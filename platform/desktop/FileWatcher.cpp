#include "platform/desktop/FileWatcher.h"

#include "platform/core/Files.h"

#include <QFileSystemWatcher>
#include <QString>

namespace huebox {

struct TFileWatcher::Impl {
    QFileSystemWatcher watcher;
    QString file;
    std::function<void()> changed;

    // A file replaced by a rename is a new file that the watcher does not know yet; the folder's
    // change brings it back under watch.
    void WatchFile()
    {
        if (!watcher.files().contains(file) && FileExists(file.toStdString()))
            watcher.addPath(file);
    }
    void Changed()
    {
        WatchFile();
        if (changed)
            changed();
    }
};

TFileWatcher::TFileWatcher(const std::string& path, std::function<void()> changed) : impl_(std::make_unique<Impl>())
{
    impl_->file = QString::fromStdString(path);
    impl_->changed = std::move(changed);
    const std::string folder = ExtractFilePath(path);
    if (DirectoryExists(folder))
        impl_->watcher.addPath(QString::fromStdString(folder));
    impl_->WatchFile();
    Impl* impl = impl_.get();
    QObject::connect(&impl_->watcher, &QFileSystemWatcher::fileChanged, [impl] { impl->Changed(); });
    QObject::connect(&impl_->watcher, &QFileSystemWatcher::directoryChanged, [impl] { impl->Changed(); });
}

TFileWatcher::~TFileWatcher() = default;

} // namespace huebox
