#pragma once
// Tells when a file may have changed: written in place, replaced by a rename, created or removed.
// Another copy of the program saving a shared file is the case it is there for.

#include <functional>
#include <memory>
#include <string>

namespace huebox {

class TFileWatcher {
public:
    // Calls changed from the event loop after the file at path (or the folder that holds it) has
    // changed; the call may come for changes to other files of the folder, so the receiver compares
    // what it cares about. Needs the Qt application object.
    TFileWatcher(const std::string& path, std::function<void()> changed);
    ~TFileWatcher();
    TFileWatcher(const TFileWatcher&) = delete;
    TFileWatcher& operator=(const TFileWatcher&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace huebox
