// The data folder: finding the documents folder and creating the folders below it.
#include "datafolder/DataFolder.h"
#include "datafolder/ProgramFolders.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/desktop/KnownFolders.h"

#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace huebox;

namespace {
// Fixture with a fresh temporary root folder; it saves the caller's XDG_DOCUMENTS_DIR so that
// TearDown can put it back after a test has changed it.
class DocumentsFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path().toStdString();
        const char* old = std::getenv("XDG_DOCUMENTS_DIR");
        // A variable that was not set is saved as an empty string, so TearDown sets it to empty
        // rather than removing it.
        saved = old ? old : "";
    }
    void TearDown() override { setenv("XDG_DOCUMENTS_DIR", saved.c_str(), 1); }
    QTemporaryDir dir;
    std::string root;
    std::string saved;
};
} // namespace

// A trailing slash in the setting is dropped from the returned path, and the folder has to exist
// because this lookup does not create it.
TEST_F(DocumentsFolder, FoundWhenItExists)
{
    setenv("XDG_DOCUMENTS_DIR", (root + "/Docs/").c_str(), 1);
    ASSERT_TRUE(CreateDir(root + "/Docs"));
    // CSIDL_PERSONAL asks for the documents folder; false means a missing folder is not created.
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_PERSONAL, false), root + "/Docs");
}

// Without creation, a missing folder throws a plain Exception, as its ClassName shows, and nothing
// is made; with creation the same call makes the folder and returns its path.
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
    // The failed lookup must not have created the folder on the way.
    EXPECT_FALSE(DirectoryExists(root + "/Docs"));
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_PERSONAL, true), root + "/Docs");
    EXPECT_TRUE(DirectoryExists(root + "/Docs"));
    // The id 42 is refused with an Exception even without creation.
    EXPECT_THROW(GetSpecialFolderPath(42, false), Exception);
}

TEST_F(DocumentsFolder, ARelativeSettingCountsAsNotSet)
{
    // The XDG rules take only absolute paths; "Documents" must not put the data under the current folder.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    // HOME and XDG_CONFIG_HOME are saved before they are changed and put back at the end, because
    // the lookup reads both.
    const std::string config = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1); // no user-dirs file: the default applies
    const std::string current = std::filesystem::current_path().string();
    // A Documents folder under the working folder would be found if a relative setting were
    // followed; the test expects the one under HOME instead.
    std::filesystem::create_directories(root + "/cwd/Documents");
    std::filesystem::current_path(root + "/cwd");
    ASSERT_TRUE(CreateDir(root + "/Documents"));
    // Each spelling of a relative path is treated as unset, so the default HOME/Documents comes
    // back.
    for (const char* relative : {"Documents", "./Documents", "Documents/"}) {
        SCOPED_TRACE(relative);
        setenv("XDG_DOCUMENTS_DIR", relative, 1);
        std::string path;
        // SHGetFolderPath fills the path through its reference argument and returns a status, with
        // S_FOLDER_OK for success.
        ASSERT_EQ(SHGetFolderPath(CSIDL_PERSONAL, path), S_FOLDER_OK);
        EXPECT_EQ(path, root + "/Documents");
    }
    // The working folder and the environment go back as they were, and XDG_CONFIG_HOME is removed
    // again if it was empty before.
    std::filesystem::current_path(current);
    setenv("HOME", home.c_str(), 1);
    if (config.empty())
        unsetenv("XDG_CONFIG_HOME");
    else
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
}

// ForceFolder makes each missing level from the outermost inwards; a second call on folders that
// already exist neither fails nor changes anything.
TEST_F(DocumentsFolder, ForceFolderCreatesOutermostFirst)
{
    ForceFolder(root + "/lkw/Huebox/");
    EXPECT_TRUE(DirectoryExists(root + "/lkw"));
    EXPECT_TRUE(DirectoryExists(root + "/lkw/Huebox"));
    ForceFolder(root + "/lkw/Huebox/"); // already there: nothing happens, no error
    // A doubled separator makes a part that is its own parent: the recursion stops there.
    EXPECT_NO_THROW(ForceFolder(root + "/a//b"));
}

// An empty path throws, while "/" and a bare name such as "ab" throw nothing, and no folder "ab"
// appears in the working folder.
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

// UserDirsValue reads one key from the text of a user-dirs file. A quoted value starting with
// $HOME or "/" is taken, with $HOME replaced by the given home, backslash escapes undone and other
// bytes kept as they are; the last matching line wins.
TEST(UserDirsFile, ValuesAreReadAsTheXdgRulesSay)
{
    struct Case {
        const char* name;
        std::string text;
        // nullopt marks the cases where the key yields no folder: an empty, relative, unquoted or
        // unclosed value, a longer key with the same start, or no such key.
        std::optional<std::string> value;
    };
    const std::string home = "/home/u";
    // For example, "$HOME/Docs" with home "/home/u" gives "/home/u/Docs".
    const Case cases[] = {
        {"under home", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n", "/home/u/Docs"},
        {"absolute", "XDG_DOCUMENTS_DIR=\"/data/docs\"\n", "/data/docs"},
        {"home itself", "XDG_DOCUMENTS_DIR=\"$HOME\"\n", "/home/u"},
        {"comments and other keys", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desk\"\n"
                                    "XDG_DOCUMENTS_DIR=\"$HOME/D\"\n", "/home/u/D"},
        {"the last line counts", "XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_DOCUMENTS_DIR=\"$HOME/B\"\n", "/home/u/B"},
        {"escaped quote", "XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", "/home/u/My \"Docs\""},
        {"escaped backslash", "XDG_DOCUMENTS_DIR=\"$HOME/a\\\\b\"\n", "/home/u/a\\b"},
        {"bytes that are not UTF-8", "XDG_DOCUMENTS_DIR=\"$HOME/Dok\xFC" "mente\"\n", "/home/u/Dok\xFC" "mente"},
        {"empty", "XDG_DOCUMENTS_DIR=\"\"\n", std::nullopt},
        {"relative", "XDG_DOCUMENTS_DIR=\"Docs\"\n", std::nullopt},
        {"unquoted", "XDG_DOCUMENTS_DIR=$HOME/Docs\n", std::nullopt},
        {"unclosed quote", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\n", std::nullopt},
        {"another key that starts alike", "XDG_DOCUMENTS_DIRS=\"$HOME/x\"\n", std::nullopt},
        {"missing", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SCOPED_TRACE adds the case's name to any failure reported inside this iteration.
        EXPECT_EQ(UserDirsValue(c.text, "XDG_DOCUMENTS_DIR", home), c.value);
    }
}

TEST_F(DocumentsFolder, SettingsThatOnceStoppedTheProgramFindTheFolder)
{
    // An empty setting means the default; an escaped quote and bytes that are not UTF-8 are parts of
    // the folder's name. Each folder exists, so the program must find it.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::string config = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    // With XDG_DOCUMENTS_DIR unset, the lookup reads user-dirs.dirs under XDG_CONFIG_HOME, which
    // is set to a folder inside root just below.
    unsetenv("XDG_DOCUMENTS_DIR");
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    ASSERT_TRUE(CreateDir(root + "/config"));
    struct Case {
        const char* setting;
        std::string folder;
    };
    // The empty setting falls back to HOME/Documents; the other two name folders that keep the
    // quote and the byte that is not UTF-8.
    const Case cases[] = {
        {"\"\"", root + "/Documents"},
        {"\"$HOME/My \\\"Docs\\\"\"", root + "/My \"Docs\""},
        {"\"$HOME/Dok\xFCmente\"", root + "/Dok\xFCmente"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // The folder is made before each lookup, because a missing folder would be an error.
        std::filesystem::create_directories(c.folder);
        // The temporary ofstream is flushed and closed at the end of this statement, before the
        // lookup reads the file; each case overwrites the one before.
        std::ofstream(root + "/config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=" << c.setting << "\n";
        std::string path;
        EXPECT_EQ(SHGetFolderPath(CSIDL_PERSONAL, path), S_FOLDER_OK);
        EXPECT_EQ(path, c.folder);
    }
    setenv("HOME", home.c_str(), 1);
    if (config.empty())
        unsetenv("XDG_CONFIG_HOME");
    else
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
}

// RemoveStaleTemporaryFiles removes what interrupted saves left behind: temporaries of the
// program's own files, in the long form and in the short form. A temporary only seconds old, a
// temporary of a file that is not the program's, and the data file itself all stay.
TEST_F(DocumentsFolder, StaleTemporaryFilesOfInterruptedSavesAreRemovedAtStart)
{
    const std::string data = root + "/";
    // Writes the file, then sets both its access time and its modification time ageSeconds into
    // the past; with AT_FDCWD the path is used as given.
    auto make = [&](const std::string& name, int ageSeconds) {
        std::ofstream(data + name) << "partial";
        const timespec times[2] = {{std::time(nullptr) - ageSeconds, 0}, {std::time(nullptr) - ageSeconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, (data + name).c_str(), times, 0), 0);
    };
    make(".edLstCol.Dat.tmp4242-0", 3600);
    // At two minutes old this file already counts as stale.
    make(".huebox.pos.tmp4242-3", 120);
    make(".tmp4242-1", 3600);                 // the short form, for a name too long for the long one
    make(".edLstCol.Dat.tmp4243-0", 5);       // a copy may be writing it right now
    make(".letter.txt.tmp4242-0", 3600);      // not a file of the program's
    make("edLstCol.Dat", 3600);
    RemoveStaleTemporaryFiles(data);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        left.push_back(entry.path().filename().string());
    // directory_iterator gives no set order, so the names are sorted before they are compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".edLstCol.Dat.tmp4243-0", ".letter.txt.tmp4242-0", "edLstCol.Dat"}));
}

// FindProgramFolders takes the data folder and the program's folder. When the program's folder
// exists and can be written, the branding file is read from and saved there alone. Otherwise, and
// always for the system's bin folders, reading tries beside the program, then /etc/huebox, then
// the user's config folder, and saving goes only to the config folder.
TEST(ProgramFolders, AnInstalledCopyNeverWritesBesideItself)
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    ASSERT_TRUE(CreateDir(root + "/bin"));
    const TProgramFolders portable = FindProgramFolders(root + "/data/", root + "/bin/");
    EXPECT_EQ(portable.brandingRead, std::vector<std::string>{root + "/bin/ed~.dlx"});
    EXPECT_EQ(portable.brandingSave, root + "/bin/ed~.dlx");
    // The first palette folder is the data folder in both cases.
    EXPECT_EQ(portable.palette.front(), root + "/data/");

    // A folder the program cannot write into (one that root could write into would not do, so
    // one that is not there at all).
    const std::string readOnly = root + "/usr-bin/";
    const std::string config = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    const std::string runtime = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root + "/run").c_str(), 1);
    const TProgramFolders installed = FindProgramFolders(root + "/data/", readOnly);
    EXPECT_EQ(installed.brandingRead, (std::vector<std::string>{readOnly + "ed~.dlx", "/etc/huebox/ed~.dlx",
                                                                 root + "/config/huebox/ed~.dlx"}));
    EXPECT_EQ(installed.brandingSave, root + "/config/huebox/ed~.dlx");
    // Only the first two palette folders are checked by position: the data folder, then a huebox
    // folder under XDG_RUNTIME_DIR. The loop then checks that none of them is the program's
    // folder.
    ASSERT_GE(installed.palette.size(), 2u);
    EXPECT_EQ(installed.palette[0], root + "/data/");
    EXPECT_EQ(installed.palette[1], root + "/run/huebox/");
    for (const std::string& folder : installed.palette)
        EXPECT_NE(folder, readOnly);
    // A copy in the system's program folders is an installed one even where this process could
    // write there (root).
    for (const std::string system : {"/usr/bin/", "/usr/local/bin/", "/bin/"}) {
        const TProgramFolders systemCopy = FindProgramFolders(root + "/data/", system);
        EXPECT_EQ(systemCopy.brandingRead, (std::vector<std::string>{system + "ed~.dlx", "/etc/huebox/ed~.dlx",
                                                                      root + "/config/huebox/ed~.dlx"}));
        EXPECT_EQ(systemCopy.brandingSave, root + "/config/huebox/ed~.dlx");
    }
    // The user's own file wins over the system's and the program's.
    EXPECT_EQ(BrandingFileInEffect(installed), root + "/config/huebox/ed~.dlx");
    std::filesystem::create_directories(root + "/config/huebox");
    std::ofstream(root + "/config/huebox/ed~.dlx") << "x\r\ny\r\n";
    EXPECT_EQ(BrandingFileInEffect(installed), root + "/config/huebox/ed~.dlx");
    // The two variables go back as they were, and XDG_CONFIG_HOME is removed if it was empty
    // before.
    if (config.empty())
        unsetenv("XDG_CONFIG_HOME");
    else
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}
