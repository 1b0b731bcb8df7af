#pragma once
// Which window system the program starts on when the user has not chosen one.
//
// Placement and always on top are features of this program, and a native Wayland client can have
// neither; an X11 client under XWayland gets both. So on a Wayland session that also offers X11
// (DISPLAY set) and where Qt's X11 plugin is installed, the program starts on X11 unless the user
// chose (QT_QPA_PLATFORM set, or -platform on the command line). Native Wayland stays supported
// when chosen or when X11 is absent.
//
// Qt's -display names the X server as DISPLAY does, so it counts as X11 being there.

#include <string>
#include <vector>

namespace huebox {

struct TPlatformSituation {
    bool userChose = false;   // QT_QPA_PLATFORM set and not empty, or -platform given
    bool wayland = false;     // WAYLAND_DISPLAY set and not empty
    bool x11 = false;         // DISPLAY set and not empty, or -display given
    bool x11Plugin = false;   // Qt's xcb platform plugin present
    std::string chosen;       // the platform the user named (-platform first), without its options
};

// The platform to ask Qt for; empty to leave Qt's own choice.
std::string ChoosePlatform(const TPlatformSituation& situation);

// Whether the program can expect a window system: where the user named a platform other than X11,
// that platform decides (Qt reports its own failure); X11, named or not, needs DISPLAY or -display;
// with nothing named, Wayland will do too.
bool DisplayFound(const TPlatformSituation& situation);

// The situation of this process: its environment, its arguments and Qt's plugin folders.
TPlatformSituation CurrentPlatformSituation(int argc, char** argv);

// The program's arguments for the Qt application, with "-platform <name>" added when ChoosePlatform
// asks for one; the strings live as long as the returned object.
class TPlatformArguments {
public:
    TPlatformArguments(int argc, char** argv);
    int& Count() { return count_; }
    char** Values() { return pointers_.data(); }

private:
    std::vector<std::string> strings_;
    std::vector<char*> pointers_;
    int count_ = 0;
};

} // namespace huebox
