#pragma once
// A whole file carried inside a window description (FileData), optionally compressed. Loading the
// description writes the file into ExtractFolder (or beside the program file) as a temporary file,
// which the component deletes when it is destroyed or pointed at another file.

#include "platform/forms/Component.h"

#include <QObject>
#include <string>

namespace huebox {

class TStream;

// Where loaded files are written; a non-empty value ends with "/".
extern std::string ExtractFolder;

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

    // Writes the file from a blob (a description's FileData).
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
    // The path the loaded file goes to, and in descriptor that new file opened for writing (-1 when
    // it could not be made).
    std::string CreateTargetFile(int& descriptor);
    void DeleteTemporaryFile();

    bool compress_ = false;
    std::string displayLabel_;
    std::string extension_;
    std::string fileName_;
    bool store_ = false;
    bool temporary_ = false;
};

} // namespace huebox
