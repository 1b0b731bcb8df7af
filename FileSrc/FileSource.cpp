#include "FileSrc/FileSource.h"

#include "FileSrc/CompressStream.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/LittleEndian.h"
#include "platform/core/Stream.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huebox {

TFileSource::TFileSource(QObject* owner) : QObject(owner) {}

TFileSource::~TFileSource() { DeleteTemporaryFile(); }

void TFileSource::SetCompress(bool compress)
{
    compress_ = compress;
    if (compress)
        store_ = true;
}

std::string TFileSource::FileName() const { return FileExists(fileName_) ? fileName_ : std::string(); }

void TFileSource::SetFileName(const std::string& value)
{
    DeleteTemporaryFile();
    fileName_ = value;
    temporary_ = false;
    extension_ = ExtractFileExt(value);
}

void TFileSource::DeleteTemporaryFile()
{
    if (temporary_)
        DeleteFile(fileName_);
}

bool TFileSource::IsPropertyStored(std::string_view name) const
{
    if (name == "DisplayLabel")
        return !displayLabel_.empty();
    if (name == "Extension")
        return !extension_.empty();
    if (name == "FileName")
        return !store_ && !FileName().empty();
    return true;
}

void TFileSource::DefineProperties(TFiler& filer)
{
    filer.DefineBinaryProperty(
        "FileData", [this](TStream& stream) { ReadFileData(stream); },
        [this](TStream& stream) { WriteFileData(stream); }, store_);
}

std::vector<std::string> TFileSource::Folders() const
{
    if (!folders_.empty())
        return folders_;
    for (const QObject* owner = parent(); owner; owner = owner->parent())
        if (const auto* window = dynamic_cast<const TFileSourceFolders*>(owner))
            return window->FileSourceFolders();
    return {};
}

namespace {
// A folder of the program's own (under the cache or runtime folder), for this user only; missing
// parents are made too, as the XDG rules ask of a program that needs them.
void MakeOwnFolder(const std::string& folder)
{
    if (folder.empty() || DirectoryExists(folder))
        return;
    std::string parent = folder;
    while (!parent.empty() && parent.back() == '/')
        parent.pop_back();
    parent = ExtractFilePath(parent);
    if (parent.size() > 1)
        MakeOwnFolder(parent);
    (void)::mkdir(folder.c_str(), 0700);
}
} // namespace

int TFileSource::CreateTargetFile(const std::string& path)
{
    // A file of our own, always new: whatever has the name now is removed first, and the new file is
    // made exclusively, so the bytes never go through a symbolic link or into a file with another
    // name (a hard link), and a pipe of that name cannot hold the open up.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT)
        return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
    // A folder whose entries cannot change (read-only) may still hold an image left by an earlier
    // run: that one is emptied and reused, if it is a plain file with no other name. Anything else
    // there (a folder of that name among them) makes the place unusable.
    int descriptor = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info {};
    if (descriptor >= 0 && (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1 ||
                            ::ftruncate(descriptor, 0) != 0)) {
        ::close(descriptor);
        descriptor = -1;
    }
    return descriptor;
}

void TFileSource::ReadFileData(TStream& stream)
{
    std::string name = ExtractFileName(fileName_);
    if (name.empty())
        name = "temp.gif";
    const std::vector<std::string> folders = Folders();
    if (folders.empty())
        throw Exception(objectName().toStdString() + ": no folder to write " + name + " into");
    // Decoded whole first: a damaged blob leaves no file behind, and a folder that fails part-way
    // can be left for the next.
    TMemoryStream bytes;
    if (compress_) {
        TCompressStream().ReadCompressed(stream, bytes);
    } else {
        std::uint8_t size[4];
        stream.ReadBuffer(size, 4);
        bytes.CopyFrom(stream, GetLittleEndian32(size));
    }
    std::string firstProblem;
    bool firstWasWrite = false;
    for (const std::string& folder : folders) {
        const std::string path = folder + name;
        MakeOwnFolder(folder);
        const int descriptor = CreateTargetFile(path);
        if (descriptor < 0) {
            if (firstProblem.empty())
                firstProblem = CannotOpenFileMessage(path);
            continue;
        }
        TFileStream file(descriptor, path);
        try {
            file.WriteBuffer(bytes.Bytes().data(), static_cast<std::int64_t>(bytes.Bytes().size()));
            file.Close();
        } catch (const EWriteError&) {
            if (firstProblem.empty()) {
                firstProblem = StreamWriteErrorMessage(path, file.LastError());
                firstWasWrite = true;
            }
            ::unlink(path.c_str());
            continue;
        }
        fileName_ = path;
        temporary_ = true;
        return;
    }
    if (firstWasWrite)
        throw EWriteError(firstProblem);
    throw EFOpenError(firstProblem);
}

void TFileSource::WriteFileData(TStream& stream)
{
    if (!FileExists(fileName_))
        throw Exception(objectName().toStdString() + " cannot store file: " + fileName_ + " (file is missing)");
    TFileStream file(fileName_, FileMode::OpenRead);
    const std::int64_t count = file.Size();
    if (compress_) {
        TCompressStream().WriteCompressed(file, stream, count);
    } else {
        const auto n = static_cast<std::uint32_t>(count);
        const std::uint8_t size[4] = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                                      static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 24)};
        stream.WriteBuffer(size, 4);
        stream.CopyFrom(file, count);
    }
}

} // namespace huebox
