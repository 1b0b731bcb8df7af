// The data folder: finding the documents folder and creating the folders below it.
#include "datafolder/DataFolder.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/desktop/KnownFolders.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace huebox;

namespace {
class DocumentsFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path().toStdString();
        const char* old = std::getenv("XDG_DOCUMENTS_DIR");
        saved = old ? old : "";
    }
    void TearDown() override { setenv("XDG_DOCUMENTS_DIR", saved.c_str(), 1); }
    QTemporaryDir dir;
    std::string root;
    std::string saved;
};
} // namespace

TEST_F(DocumentsFolder, FoundWhenItExists)
{
    setenv("XDG_DOCUMENTS_DIR", (root + "/Docs/").c_str(), 1);
    ASSERT_TRUE(CreateDir(root + "/Docs"));
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_PERSONAL, false), root + "/Docs");
}

TEST_F(DocumentsFolder, MissingIsAnErrorUnlessCreationIsAsked)
{
    setenv("XDG_DOCUMENTS_DIR", (root + "/Docs").c_str(), 1);
    try {
        GetSpecialFolderPath(CSIDL_PERSONAL, false);
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_STREQ(error.ClassName(), "Exception");
        EXPECT_EQ(error.Message(), "Could not determine folder path");
    }
    EXPECT_FALSE(DirectoryExists(root + "/Docs"));
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_PERSONAL, true), root + "/Docs");
    EXPECT_TRUE(DirectoryExists(root + "/Docs"));
    EXPECT_THROW(GetSpecialFolderPath(42, false), Exception);
}

TEST_F(DocumentsFolder, ARelativeSettingCountsAsNotSet)
{
    // The XDG rules take only absolute paths; "Documents" must not put the data under the current folder.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::string config = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1); // no user-dirs file: the default applies
    const std::string current = std::filesystem::current_path().string();
    std::filesystem::create_directories(root + "/cwd/Documents");
    std::filesystem::current_path(root + "/cwd");
    ASSERT_TRUE(CreateDir(root + "/Documents"));
    for (const char* relative : {"Documents", "./Documents", "Documents/"}) {
        SCOPED_TRACE(relative);
        setenv("XDG_DOCUMENTS_DIR", relative, 1);
        std::string path;
        ASSERT_EQ(SHGetFolderPath(CSIDL_PERSONAL, path), S_FOLDER_OK);
        EXPECT_EQ(path, root + "/Documents");
    }
    std::filesystem::current_path(current);
    setenv("HOME", home.c_str(), 1);
    if (config.empty())
        unsetenv("XDG_CONFIG_HOME");
    else
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
}

TEST_F(DocumentsFolder, ForceFolderCreatesOutermostFirst)
{
    ForceFolder(root + "/lkw/Huebox/");
    EXPECT_TRUE(DirectoryExists(root + "/lkw"));
    EXPECT_TRUE(DirectoryExists(root + "/lkw/Huebox"));
    ForceFolder(root + "/lkw/Huebox/"); // already there: nothing happens, no error
    // A doubled separator makes a part that is its own parent: the recursion stops there.
    EXPECT_NO_THROW(ForceFolder(root + "/a//b"));
}

TEST_F(DocumentsFolder, ForceFolderEdgeCases)
{
    try {
        ForceFolder("");
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Unable to create directory");
    }
    EXPECT_NO_THROW(ForceFolder("/"));
    EXPECT_NO_THROW(ForceFolder("ab"));
    EXPECT_FALSE(DirectoryExists("ab"));
    // A folder that cannot be created is not reported.
    EXPECT_NO_THROW(ForceFolder("/proc/huebox-cannot/x/"));
}
