// Where a bare file name goes: one fixed folder under the user's configuration folder, never the
// current folder.

#include "ProfileTestFiles.h"

#include "platform/core/Exceptions.h"
#include "platform/core/ProfileFile.h"

#include <optional>
#include <unistd.h>

namespace huebox::test {
namespace {

// Sets or clears an environment variable for the lifetime of the object.
class ScopedEnvironment {
public:
    // The old value is saved before the change so the destructor can put it back; a variable that
    // was unset is remembered as empty and unset again. name_ keeps the pointer, so the name must
    // outlive the object, as the literals used here do.
    ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // Copies are refused because each copy would restore the variable on its own.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class ProfileLocation : public ProfileFileTest {
protected:
    void SetUp() override
    {
        ProfileFileTest::SetUp();
        // Work from an empty folder of its own, so a file landing there would be seen.
        std::filesystem::create_directory(PathOf("cwd"));
        // The previous folder is saved so TearDown can return to it; every test then runs inside
        // an empty folder of its own.
        oldCurrent_ = std::filesystem::current_path();
        std::filesystem::current_path(PathOf("cwd"));
    }

    void TearDown() override
    {
        // This check runs before the folder is changed back, and fails if a bare name was resolved
        // against the current folder instead of the configuration folder.
        EXPECT_TRUE(std::filesystem::is_empty(PathOf("cwd"))) << "a file was written to the current folder";
        std::filesystem::current_path(oldCurrent_);
        ProfileFileTest::TearDown();
    }

    std::filesystem::path oldCurrent_;
};

TEST_F(ProfileLocation, BareNameGoesToTheConfigFolderWhichIsCreatedOnWrite)
{
    // With an absolute XDG_CONFIG_HOME, a bare name goes to a huebox folder under it, with the
    // case of the name kept.
    ScopedEnvironment config("XDG_CONFIG_HOME", PathOf("config"));

    EXPECT_EQ(ResolveProfilePath("huebox.INI"), PathOf("config") + "/huebox/huebox.INI");
    // The read before any write gives the default; only the write creates config/huebox.
    EXPECT_EQ(GetPrivateProfileString("Win", "Flags", "dflt", "huebox.INI"), "dflt");
    ASSERT_TRUE(WritePrivateProfileString("Win", "Flags", "4", "huebox.INI"));

    // A new file holds just the section and the key, with CRLF line ends.
    EXPECT_EQ(ReadBytes(PathOf("config/huebox/huebox.INI")), "[Win]\r\nFlags=4\r\n");
    EXPECT_EQ(GetPrivateProfileInt("Win", "Flags", 0, "huebox.INI"), 4);
}

TEST_F(ProfileLocation, WithoutAnAbsoluteXdgConfigHomeTheHomeFolderIsUsed)
{
    ScopedEnvironment home("HOME", PathOf("home"));
    // An unset, empty or relative XDG_CONFIG_HOME is ignored, and .config under HOME is used in
    // each case.
    for (const std::optional<std::string>& xdg : {std::optional<std::string>(), std::optional<std::string>(""),
                                                  std::optional<std::string>("relative/config")}) {
        ScopedEnvironment config("XDG_CONFIG_HOME", xdg);
        EXPECT_EQ(ResolveProfilePath("huebox.INI"), PathOf("home") + "/.config/huebox/huebox.INI")
            << xdg.value_or("(unset)");
    }
}

TEST_F(ProfileLocation, PathsWithAFolderAreTakenAsTheyAre)
{
    ScopedEnvironment config("XDG_CONFIG_HOME", PathOf("config"));

    // A name that holds a slash, absolute or relative, is returned unchanged.
    EXPECT_EQ(ResolveProfilePath("/some/where.pos"), "/some/where.pos");
    EXPECT_EQ(ResolveProfilePath("./here.pos"), "./here.pos");
    ASSERT_TRUE(WritePrivateProfileString("Win", "Flags", "1", PathOf("direct.pos")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("config"))); // only bare names create it
}

TEST_F(ProfileLocation, WithNoHomeAtAllBareNamesCannotBeWritten)
{
    ScopedEnvironment config("XDG_CONFIG_HOME", std::nullopt);
    ScopedEnvironment home("HOME", std::nullopt);

    // With neither variable set there is no folder for bare names: resolution gives an empty
    // string, reads give the default and writes throw.
    EXPECT_EQ(ResolveProfilePath("huebox.INI"), "");
    EXPECT_EQ(GetPrivateProfileString("Win", "Flags", "dflt", "huebox.INI"), "dflt");
    TIniFile ini("huebox.INI");
    // The inner catch checks that the message names the file as given rather than a resolved path,
    // then rethrows so EXPECT_THROW still sees the exception type.
    EXPECT_THROW(
        {
            try {
                ini.WriteString("Win", "Flags", "1");
            } catch (const EIniFileException& error) {
                EXPECT_EQ(error.Message(), "Unable to write to huebox.INI");
                throw;
            }
        },
        EIniFileException);
}

} // namespace
} // namespace huebox::test
