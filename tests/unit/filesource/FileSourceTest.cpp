// The stored-file component: what it saves into a description, and what loading one writes.
#include "FileSrc/BlockCodec.h"
#include "FileSrc/FileSource.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/Stream.h"
#include "platform/forms/Description.h"
#include "platform/forms/FormLoader.h"

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace huebox;

namespace {

// Each test gets its own QTemporaryDir, which is removed after the test. folder keeps a trailing
// slash so that file names can be appended directly.
class FileSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path().toStdString() + "/";
    }

    std::string Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(folder + name, std::ios::binary) << bytes;
        return folder + name;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // Lists, in order, the names of the properties that DescribeComponent produces for the
    // component, which are the values it would save.
    static std::vector<std::string> SavedNames(TFileSource& source)
    {
        std::vector<std::string> names;
        for (const auto& property : DescribeComponent(&source).properties)
            names.push_back(property.name);
        return names;
    }
    // Builds by hand the description a saved component would have. In the blobs these tests pass
    // uncompressed, the first four bytes give the content length, lowest byte first, and the
    // content follows: {1, 0, 0, 0, 'z'} is the single byte z.
    static TDescObject Blob(bool compress, std::vector<std::uint8_t> blob)
    {
        TDescObject description{"FileSource1", "TFileSource", {}, {}, 1};
        description.properties.push_back({"Compress", TDescValue::Identifier(compress ? "True" : "False"), 2});
        description.properties.push_back({"Store", TDescValue::Identifier("True"), 3});
        description.properties.push_back({"FileData", TDescValue::Binary(std::move(blob)), 4});
        return description;
    }
    // Loads a description of one component holding the given blob; the file goes to folder.
    void Load(TFileSource& source, bool compress, std::vector<std::uint8_t> blob)
    {
        // Folders must be set before LoadComponent, because the stored file is written while
        // loading. Without any folder, the load fails (see the test on a source with no folder).
        source.SetFolders({folder});
        LoadComponent(&source, Blob(compress, std::move(blob)), "TTest");
    }

    QTemporaryDir dir;
    std::string folder;
};

} // namespace

// A new source saves only Compress and Store. A file name adds Extension and FileName. Turning
// Compress on also turns Store on and replaces FileName with FileData. Turning Store off leaves
// Compress set, and Store reads false once Compress is cleared.
TEST_F(FileSourceTest, SavedValuesFollowTheirRules)
{
    const std::string path = Write("palette.gif", "GIF89a-bytes");
    TFileSource source;
    source.setObjectName("FileSource1");
    EXPECT_EQ(SavedNames(source), (std::vector<std::string>{"Compress", "Store"}));
    source.SetFileName(path);
    EXPECT_EQ(source.Extension(), ".gif");
    EXPECT_EQ(SavedNames(source), (std::vector<std::string>{"Compress", "Extension", "FileName", "Store"}));
    source.SetCompress(true);
    EXPECT_TRUE(source.Store());
    EXPECT_EQ(SavedNames(source), (std::vector<std::string>{"Compress", "Extension", "Store", "FileData"}));
    source.SetStore(false);
    EXPECT_TRUE(source.Compress());
    source.SetCompress(false);
    EXPECT_FALSE(source.Store());
}

TEST_F(FileSourceTest, RoundTripThroughADescriptionCompressedAndNot)
{
    // Each byte is a letter of the pattern raised by i / 9000, which runs from 0 to 7 over the
    // 70000 bytes, so the data is not a single repeated period.
    std::string content;
    for (int i = 0; i < 70000; ++i)
        content += static_cast<char>("web-safe"[i % 8] + i / 9000);
    const std::string path = Write("source.gif", content);
    for (bool compress : {true, false}) {
        SCOPED_TRACE(compress);
        TFileSource writer;
        writer.setObjectName("FileSource1");
        writer.SetFileName(path);
        writer.SetCompress(compress);
        writer.SetStore(true);
        // The writer's description goes through text and back via ParseDescription, so the round
        // trip covers the text form as well as the in-memory one.
        const std::string text = WriteDescription(DescribeComponent(&writer));
        {
            TFileSource reader;
            reader.SetFolders({folder});
            LoadComponent(&reader, ParseDescription(text, "TTest"), "TTest");
            // The file keeps the .gif extension under the name temp and counts as temporary. The
            // check after the inner block shows that destroying the reader deletes it.
            EXPECT_EQ(reader.Path(), folder + "temp.gif");
            EXPECT_TRUE(reader.Temporary());
            EXPECT_EQ(Read(folder + "temp.gif"), content);
        }
        EXPECT_FALSE(FileExists(folder + "temp.gif"));
    }
}

TEST_F(FileSourceTest, MissingFileCannotBeStored)
{
    TFileSource source;
    source.setObjectName("FileSource1");
    source.SetFileName(folder + "gone.gif");
    source.SetStore(true);
    TMemoryStream out;
    try {
        // The file was never written, so storing must fail with the component name and the path,
        // and the output stream must stay empty.
        source.WriteFileData(out);
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "FileSource1 cannot store file: " + folder + "gone.gif (file is missing)");
    }
    EXPECT_EQ(out.Size(), 0);
}

TEST_F(FileSourceTest, UncompressedBlobs)
{
    {
        TFileSource source;
        // A length of 0 gives an empty file, and the trailing 'x', 'y' are left unused.
        Load(source, false, {0, 0, 0, 0, 'x', 'y'});
        EXPECT_EQ(Read(folder + "temp.gif"), "");
    }
    TFileSource source;
    // A size larger than the bytes that follow is a read error, not a read past the value; the blob
    // is read whole before a file is made, so none is.
    EXPECT_THROW(Load(source, false, {10, 0, 0, 0, 'a', 'b'}), EReadError);
    EXPECT_FALSE(source.Temporary());
    EXPECT_FALSE(FileExists(folder + "temp.gif"));
}

TEST_F(FileSourceTest, WrongContainerLeavesWhatWasThere)
{
    // The existing temp.gif must survive a blob whose header is rejected, so the header is checked
    // before the target file is touched.
    Write("temp.gif", "older contents");
    TFileSource source;
    try {
        Load(source, true, {'N', 'O', 'T', 'P', 'M', 'C', 0, 0, 0, 0});
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Wrong file type");
    }
    EXPECT_EQ(Read(folder + "temp.gif"), "older contents");
}

TEST_F(FileSourceTest, WithoutAFolderTheLoadFailsAndNothingGoesBesideTheProgram)
{
    // No folders are set, so the load must fail. The message uses only the name part kept from
    // SetFileName, and no file may appear next to the program instead.
    TFileSource source;
    source.setObjectName("FileSource1");
    source.SetFileName("/elsewhere/kept-name.gif");
    const std::string besideProgram = ExtractFilePath(ProgramFilePath()) + "kept-name.gif";
    try {
        LoadComponent(&source, Blob(false, {1, 0, 0, 0, 'z'}), "TTest");
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "FileSource1: no folder to write kept-name.gif into");
    }
    EXPECT_FALSE(FileExists(besideProgram));
    EXPECT_FALSE(source.Temporary());
}

TEST_F(FileSourceTest, PointingElsewhereDeletesTheWrittenFile)
{
    // The loaded file takes the name part of the earlier file name, placed in the given folder.
    // Pointing the source at another file then deletes it, takes the new extension and clears
    // Temporary.
    TFileSource source;
    source.SetFileName("/elsewhere/kept-name.gif");
    Load(source, false, {1, 0, 0, 0, 'z'});
    EXPECT_EQ(source.Path(), folder + "kept-name.gif");
    EXPECT_EQ(Read(folder + "kept-name.gif"), "z");
    source.SetFileName(folder + "other.png");
    EXPECT_FALSE(FileExists(folder + "kept-name.gif"));
    EXPECT_EQ(source.Extension(), ".png");
    EXPECT_FALSE(source.Temporary());
}

TEST_F(FileSourceTest, AFolderThatCannotTakeTheFileIsLeftForTheNext)
{
    // A folder called temp.gif is as unusable as any other thing of that name that cannot be
    // replaced; the next folder takes the file, made as a folder of the user's own when missing.
    ASSERT_TRUE(CreateDir(folder + "first"));
    // first/temp.gif is a non-empty folder, so it cannot give way. The file goes to second/, which
    // is created with mode 0700, and the folder in first/ is left as it was.
    ASSERT_TRUE(CreateDir(folder + "first/temp.gif"));
    ASSERT_TRUE(CreateDir(folder + "first/temp.gif/inside"));
    TFileSource source;
    source.SetFolders({folder + "first/", folder + "second/"});
    LoadComponent(&source, Blob(false, {1, 0, 0, 0, 'z'}), "TTest");
    EXPECT_EQ(source.Path(), folder + "second/temp.gif");
    EXPECT_EQ(Read(folder + "second/temp.gif"), "z");
    struct stat info {};
    ASSERT_EQ(::stat((folder + "second").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(DirectoryExists(folder + "first/temp.gif/inside"));
}

TEST_F(FileSourceTest, FileNameReadsEmptyOnceTheFileIsGone)
{
    TFileSource source;
    // Once the file is deleted from outside, FileName reads empty while Path still gives where the
    // file was written.
    Load(source, false, {1, 0, 0, 0, 'z'});
    ASSERT_TRUE(DeleteFile(folder + "temp.gif"));
    EXPECT_EQ(source.FileName(), "");
    EXPECT_EQ(source.Path(), folder + "temp.gif");
}

TEST_F(FileSourceTest, TargetThatCannotBeOpenedFailsTheLoad)
{
    // With a single folder there is nowhere else to go, so a folder at the target name fails the
    // load with EFOpenError naming the path.
    ASSERT_TRUE(CreateDir(folder + "temp.gif")); // a folder where the file should go
    TFileSource source;
    try {
        Load(source, false, {1, 0, 0, 0, 'z'});
        ADD_FAILURE() << "no error";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(error.Message(), "Cannot open file " + folder + "temp.gif");
    }
    EXPECT_FALSE(source.Temporary());
}

TEST_F(FileSourceTest, WhateverHasTheNameGivesWayToANewFileOfItsOwn)
{
    // Each case puts something at temp.gif before loading. Afterwards temp.gif must be a regular
    // file with one link that holds the new bytes, and letter.txt must be unchanged. So the load
    // never writes through a link, into the existing file, or into a pipe.
    struct Case {
        const char* what;
        std::function<void(const std::string& name, const std::string& other)> make;
    };
    const Case cases[] = {
        {"a symbolic link to another file", [](const std::string& name, const std::string& other) {
             ASSERT_EQ(::symlink(other.c_str(), name.c_str()), 0);
         }},
        {"a dangling link", [this](const std::string& name, const std::string&) {
             ASSERT_EQ(::symlink((folder + "made-through-the-link").c_str(), name.c_str()), 0);
         }},
        {"a hard link", [](const std::string& name, const std::string& other) {
             ASSERT_EQ(::link(other.c_str(), name.c_str()), 0);
         }},
        {"a file without permissions", [this](const std::string& name, const std::string&) {
             // name is folder + "temp.gif", so this Write creates the very file whose permissions
             // are removed next.
             Write("temp.gif", "old image");
             ASSERT_EQ(::chmod(name.c_str(), 0), 0);
         }},
        {"a named pipe", [](const std::string& name, const std::string&) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = folder + "temp.gif";
        const std::string other = Write("letter.txt", "mine, not the program's");
        c.make(name, other);
        {
            TFileSource source;
            Load(source, false, {3, 0, 0, 0, 'G', 'I', 'F'});
            EXPECT_EQ(Read(name), "GIF");
            struct stat info {};
            ASSERT_EQ(::lstat(name.c_str(), &info), 0);
            EXPECT_TRUE(S_ISREG(info.st_mode));
            EXPECT_EQ(info.st_nlink, 1u);
            EXPECT_EQ(Read(other), "mine, not the program's");
        }
        // symlink_status is used so that a dangling link left at the name would still count as
        // existing. The second check shows the link's target was never created.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(name)));
        EXPECT_FALSE(FileExists(folder + "made-through-the-link"));
        EXPECT_EQ(Read(other), "mine, not the program's");
        // letter.txt is removed so that each case starts with only the files it makes itself.
        DeleteFile(other);
    }
}
