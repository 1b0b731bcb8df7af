#pragma once
// The window placement record as the placement file keeps it, without any window: the key names,
// the screen-size suffixes, the numbers of "ShowCmd", and reading and writing the record through a
// profile file.
//
// The file, section [<IniSection>, else the window's class name]:
//   Flags=0
//   ShowCmd=<1 normal, 2 minimised, 3 maximised>
//   PixelsPerInch=<density of the primary screen>
//   MinMaxPos(<W>x<H>)=<min x>,<min y>,<max x>,<max y>    W x H: the primary screen's size
//   MinMaxPos=<the same>
//   NormPos(<W>x<H>)=<left>,<top>,<right>,<bottom>
//   NormPos=<the same>
//   Visible=<0 at the close request, 1 at destruction>
// The normal rectangle is the window's frame in desktop coordinates, right and bottom exclusive, of
// its normal (not minimised, not maximised) state.

#include <optional>
#include <string>
#include <string_view>

namespace huebox {

class TMemIniFile;

namespace placement {

// Left, top, right and bottom (right and bottom exclusive); for "MinMaxPos" the minimised x and y,
// then the maximised x and y.
struct Edges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Edges&) const = default;
};

enum class ShowState { Normal, Minimised, Maximised };

// The show state a stored "ShowCmd" means: 2, 6 and 7 minimised; 3 maximised; 1, 5, 9 and every other
// value normal.
ShowState ShowStateOf(int showCmd);
// The "ShowCmd" written for a show state.
int ShowCmdOf(ShowState state);

// "(1024x768)": keys with this suffix belong to the screen size they were saved on.
std::string ScreenSizeSuffix(int screenWidth, int screenHeight);

// A whole decimal integer that fits (after trimming blanks: an optional sign, digits, nothing else).
std::optional<int> WholeInteger(std::string_view text);
// Four comma-separated integers; a missing or unreadable one keeps the value in `defaults`.
Edges ReadEdges(const std::string& text, Edges defaults);
std::string WriteEdges(const Edges& edges);

// The minimised position of a window that never had an icon position.
constexpr int kNoPosition = -1;

// What a restore reads back: "MinMaxPos" and "NormPos" under the key for the current screen size or,
// when that is missing or empty, the plain key (empty when neither is there); "PixelsPerInch"
// (default: the current density) and "ShowCmd" (default 0). An unreadable value counts as missing.
struct StoredPlacement {
    std::string minMaxPos;
    std::string normPos;
    int pixelsPerInch = 0;
    int showCmd = 0;
};
StoredPlacement ReadPlacement(const TMemIniFile& ini, const std::string& section, int screenWidth, int screenHeight,
                              int currentPixelsPerInch);

// What a save writes. A missing "MinMaxPos" or "NormPos" is left out, both the keys for this screen
// size and the plain ones: a rectangle nobody learnt is not written as if it had been.
struct PlacementRecord {
    ShowState show = ShowState::Normal;
    int pixelsPerInch = 96;
    std::optional<std::string> minMaxPos;
    std::optional<Edges> normPos;
    int visible = 0;
};
// Writes the keys in the file's order into `ini` (the caller writes the file out).
void WritePlacement(TMemIniFile& ini, const std::string& section, int screenWidth, int screenHeight,
                    const PlacementRecord& record);

} // namespace placement
} // namespace huebox
