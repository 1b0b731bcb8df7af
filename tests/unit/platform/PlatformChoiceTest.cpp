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

// One case for ChoosePlatform: the situation it is given and the platform name it must return.
struct ChoiceCase {
    const char* name;
    TPlatformSituation situation;
    const char* platform;
};

// Only the first case gets xcb: a Wayland session with an X11 display, Qt's X11 plugin and no
// choice by the user. Each other case changes it, as its name tells, and gets the empty string.
const ChoiceCase kChoiceCases[] = {
    {"WaylandWithXWaylandStartsOnX11", {false, true, true, true, ""}, "xcb"},
    {"UsersChoiceStands", {true, true, true, true, "wayland"}, ""},
    {"NativeWaylandWithoutX11", {false, true, false, true, ""}, ""},
    {"WithoutQtsX11Plugin", {false, true, true, false, ""}, ""},
    {"PlainX11SessionIsLeftToQt", {false, false, true, true, ""}, ""},
};

// Sets an environment variable for as long as it lives (unset for nullptr).
class ScopedVariable {
public:
    // The old value is copied into a string at once, because the pointer from getenv may not stay
    // valid after setenv or unsetenv. name_ keeps the caller's pointer, so the name must outlive
    // the object.
    ScopedVariable(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Two objects for one variable, as in the second test, unwind in reverse order and leave the
    // value found first.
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

// Takes the strings by value so that data() gives writable char pointers, and builds argc and argv
// from them. It then copies out what TPlatformArguments made of them, and Values() must end with a
// null pointer after Count() entries, as argv does.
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
    // The -platform xcb pair goes straight after the program name, before the arguments given.
    EXPECT_EQ(ArgumentsFor({"huebox", "--x"}), (std::vector<std::string>{"huebox", "-platform", "xcb", "--x"}));
    // The user's own choice, on the command line or in the environment, is left alone.
    EXPECT_EQ(ArgumentsFor({"huebox", "-platform", "wayland"}), (std::vector<std::string>{"huebox", "-platform", "wayland"}));
    // This is set after the first two calls, so only the last one sees it.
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

// Whether start-up goes on to Qt or says that there is no display: Qt's own -platform and -display
// count as much as the environment does, and the command line wins over QT_QPA_PLATFORM.
TEST(PlatformChoice, DisplayFoundFromTheEnvironmentAndQtsOptions)
{
    struct Case {
        const char* platformVariable;
        const char* waylandVariable;
        const char* displayVariable;
        std::vector<std::string> arguments;
        bool found;
    };
    // With a value, -display or --display finds a display; with no value or an empty one, it does
    // not. Plain xcb without DISPLAY or -display finds none, while offscreen and wayland need
    // neither. WAYLAND_DISPLAY counts unless xcb is asked for. -platform on the command line beats
    // the variable both ways.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, {}, false},
        {nullptr, nullptr, nullptr, {"-display", ":1"}, true},
        {nullptr, nullptr, nullptr, {"--display", ":1"}, true},
        {nullptr, nullptr, nullptr, {"-display"}, false},
        {nullptr, nullptr, nullptr, {"-display", ""}, false},
        {nullptr, nullptr, nullptr, {"-platform", "xcb"}, false},
        {nullptr, nullptr, nullptr, {"-platform", "xcb", "-display", ":1"}, true},
        {nullptr, nullptr, nullptr, {"-display", ":1", "--platform", "xcb"}, true},
        {nullptr, nullptr, nullptr, {"-platform", "offscreen"}, true},
        {nullptr, nullptr, nullptr, {"-platform", "wayland"}, true},
        {nullptr, nullptr, ":0", {}, true},
        {nullptr, nullptr, "", {}, false},
        {nullptr, "wayland-0", nullptr, {}, true},
        {nullptr, "wayland-0", nullptr, {"-platform", "xcb"}, false},
        {"offscreen", nullptr, nullptr, {}, true},
        {"xcb", nullptr, nullptr, {}, false},
        {"xcb:nograb", nullptr, nullptr, {"-display", ":1"}, true},
        {"xcb", nullptr, nullptr, {"-platform", "offscreen"}, true},
        {"offscreen", nullptr, nullptr, {"-platform", "xcb"}, false},
    };
    for (const Case& c : cases) {
        // The three variables are set or unset afresh in each pass and restored when it ends, so
        // no case sees another's environment.
        const ScopedVariable platform("QT_QPA_PLATFORM", c.platformVariable);
        const ScopedVariable wayland("WAYLAND_DISPLAY", c.waylandVariable);
        const ScopedVariable x11("DISPLAY", c.displayVariable);
        // The program name comes first, as in argv, and shown collects the arguments for the
        // failure message.
        std::vector<std::string> arguments{"huebox"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        std::vector<char*> pointers;
        std::string shown;
        for (std::string& argument : arguments) {
            pointers.push_back(argument.data());
            shown += " " + argument;
        }
        EXPECT_EQ(DisplayFound(CurrentPlatformSituation(static_cast<int>(pointers.size()), pointers.data())), c.found)
            << "QT_QPA_PLATFORM=" << (c.platformVariable ? c.platformVariable : "(unset)")
            << " WAYLAND_DISPLAY=" << (c.waylandVariable ? c.waylandVariable : "(unset)")
            << " DISPLAY=" << (c.displayVariable ? c.displayVariable : "(unset)") << shown;
    }
}
