#pragma once
// A whole file carried inside a window description (FileData), optionally compressed. Loading the
// description writes the file, as a temporary file, into the first folder that takes it of those its
// window names (TFileSourceFolders); the component deletes it when it is destroyed or pointed at
// another file. A component whose window names no folder refuses to load rather than guess one.

#include "platform/forms/Component.h"

#include <QObject>
#include <string>
#include <vector>

namespace huebox {

class TStream;

// What a window holding file sources tells them: the folders (each ending with "/") their files may
// be written to, tried in order.
class TFileSourceFolders {
public:
    virtual std::vector<std::string> FileSourceFolders() const = 0;

protected:
    ~TFileSourceFolders() = default;
};

class TFileSource : public QObject, public TComponent {
    Q_OBJECT
    Q_PROPERTY(bool Compress READ Compress WRITE SetCompress)
    Q_PROPERTY(QString DisplayLabel READ DisplayLabelProperty WRITE SetDisplayLabelProperty)
    Q_PROPERTY(QString Extension READ ExtensionProperty WRITE SetExtensionProperty)
    Q_PROPERTY(QString FileName READ FileNameProperty WRITE SetFileNameProperty)
    Q_PROPERTY(bool Store READ Store WRITE SetStore)
public:
    explicit TFileSource(QObject* owner = nullptr);
    ~TFileSource() override;

    bool Compress() const { return compress_; }
    void SetCompress(bool compress);
    std::string DisplayLabel() const { return displayLabel_; }
    std::string Extension() const { return extension_; }
    // The path if a file exists there, otherwise empty.
    std::string FileName() const;
    void SetFileName(const std::string& value);
    bool Store() const { return store_; }
    void SetStore(bool store) { store_ = store; }
    bool Temporary() const { return temporary_; }
    // The path the component refers to, whether or not a file is there.
    const std::string& Path() const { return fileName_; }

    // The folders to write into, for a component without a window; otherwise the window's count.
    void SetFolders(std::vector<std::string> folders) { folders_ = std::move(folders); }
    // Writes the file from a blob (a description's FileData). The blob is decoded whole before a
    // byte is written; a folder where the file cannot be made or written is left for the next.
    virtual void ReadFileData(TStream& stream);
    // Produces the blob from the file at FileName.
    virtual void WriteFileData(TStream& stream);

    void DefineProperties(TFiler& filer) override;
    bool IsPropertyStored(std::string_view name) const override;

    // Adaptors between the properties above and the descriptions' Qt meta-object properties.
    QString DisplayLabelProperty() const { return QString::fromStdString(displayLabel_); }
    void SetDisplayLabelProperty(const QString& v) { displayLabel_ = v.toStdString(); }
    QString ExtensionProperty() const { return QString::fromStdString(extension_); }
    void SetExtensionProperty(const QString& v) { extension_ = v.toStdString(); }
    QString FileNameProperty() const { return QString::fromStdString(FileName()); }
    void SetFileNameProperty(const QString& v) { SetFileName(v.toStdString()); }

private:
    // A new file of our own at path, open for writing; -1 when it cannot be made.
    static int CreateTargetFile(const std::string& path);
    std::vector<std::string> Folders() const;
    void DeleteTemporaryFile();

    bool compress_ = false;
    std::string displayLabel_;
    std::string extension_;
    std::string fileName_;
    bool store_ = false;
    bool temporary_ = false;
    std::vector<std::string> folders_;
};

} // namespace huebox
