// Which window system the program asks Qt for, and how it asks.

#include "platform/desktop/PlatformChoice.h"

#include <QByteArray>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace huebox;

namespace {

struct ChoiceCase {
    const char* name;
    TPlatformSituation situation;
    const char* platform;
};

const ChoiceCase kChoiceCases[] = {
    {"WaylandWithXWaylandStartsOnX11", {false, true, true, true}, "xcb"},
    {"UsersChoiceStands", {true, true, true, true}, ""},
    {"NativeWaylandWithoutX11", {false, true, false, true}, ""},
    {"WithoutQtsX11Plugin", {false, true, true, false}, ""},
    {"PlainX11SessionIsLeftToQt", {false, false, true, true}, ""},
};

// Sets an environment variable for as long as it lives (unset for nullptr).
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

std::vector<std::string> ArgumentsFor(std::vector<std::string> given)
{
    std::vector<char*> pointers;
    for (std::string& argument : given)
        pointers.push_back(argument.data());
    TPlatformArguments arguments(static_cast<int>(pointers.size()), pointers.data());
    std::vector<std::string> result;
    for (int i = 0; i < arguments.Count(); ++i)
        result.emplace_back(arguments.Values()[i]);
    EXPECT_EQ(arguments.Values()[arguments.Count()], nullptr);
    return result;
}

} // namespace

TEST(PlatformChoice, ChoosesX11OnlyWhereBothAreThereAndTheUserHasNotChosen)
{
    for (const ChoiceCase& c : kChoiceCases)
        EXPECT_EQ(ChoosePlatform(c.situation), c.platform) << c.name;
}

TEST(PlatformChoice, WaylandSessionWithXWaylandGetsPlatformXcbOnTheCommandLine)
{
    const ScopedVariable chosen("QT_QPA_PLATFORM", nullptr);
    const ScopedVariable wayland("WAYLAND_DISPLAY", "wayland-0");
    const ScopedVariable x11("DISPLAY", ":0");
    EXPECT_EQ(ArgumentsFor({"huebox", "--x"}), (std::vector<std::string>{"huebox", "-platform", "xcb", "--x"}));
    // The user's own choice, on the command line or in the environment, is left alone.
    EXPECT_EQ(ArgumentsFor({"huebox", "-platform", "wayland"}), (std::vector<std::string>{"huebox", "-platform", "wayland"}));
    const ScopedVariable environment("QT_QPA_PLATFORM", "wayland");
    EXPECT_EQ(ArgumentsFor({"huebox"}), std::vector<std::string>{"huebox"});
}

TEST(PlatformChoice, WithoutWaylandTheArgumentsStayAsTheyAre)
{
    const ScopedVariable chosen("QT_QPA_PLATFORM", nullptr);
    const ScopedVariable wayland("WAYLAND_DISPLAY", nullptr);
    const ScopedVariable x11("DISPLAY", ":0");
    EXPECT_EQ(ArgumentsFor({"huebox", "a"}), (std::vector<std::string>{"huebox", "a"}));
}
