/*
 * Converts between the stored placement keys and the record types. ReadPlacement fetches the raw
 * strings and integers from a TMemIniFile, and ShowStateOf and ReadEdges turn them into typed
 * values. WritePlacement writes a PlacementRecord back, each rectangle twice: once under the key
 * for the current screen size and once under the plain key, which ReadScreenKey falls back to.
 * Nothing here reads or writes the file itself; that is left to the TMemIniFile the caller passes
 * in.
 */
#include "platform/core/PlacementRecord.h"

#include "platform/core/ProfileFile.h"

#include <charconv>

namespace huebox::placement {

namespace {

constexpr const char* kFlags = "Flags";
constexpr const char* kShowCmd = "ShowCmd";
constexpr const char* kPixelsPerInch = "PixelsPerInch";
constexpr const char* kMinMaxPos = "MinMaxPos";
constexpr const char* kNormPos = "NormPos";
constexpr const char* kVisible = "Visible";

constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;

// The key with the screen-size suffix wins, for example "NormPos(1024x768)". An empty value there
// counts as missing, so the plain "NormPos" from the last save on any screen size is used instead.
std::string ReadScreenKey(const TMemIniFile& ini, const std::string& section, const std::string& key,
                          const std::string& suffix)
{
    std::string value = ini.ReadString(section, key + suffix, "");
    if (value.empty())
        value = ini.ReadString(section, key, "");
    return value;
}

} // namespace

ShowState ShowStateOf(int showCmd)
{
    switch (showCmd) {
    // Only these values are told apart; any other value, including the 0 that ReadPlacement gives
    // for a missing key, means normal.
    case 2:
    case 6:
    case 7:
        return ShowState::Minimised;
    case 3:
        return ShowState::Maximised;
    default:
        return ShowState::Normal;
    }
}

int ShowCmdOf(ShowState state)
{
    switch (state) {
    case ShowState::Minimised:
        return kShowMinimized;
    case ShowState::Maximised:
        return kShowMaximized;
    case ShowState::Normal:
        // The break leads to the normal value after the switch, so a value outside the enum also
        // gives 1.
        break;
    }
    return kShowNormal;
}

std::string ScreenSizeSuffix(int screenWidth, int screenHeight)
{
    // Appended piece by piece: GCC 12 takes "(" + std::string(...) for an overlapping copy
    // (-Wrestrict) in an optimised build.
    std::string suffix("(");
    suffix.append(std::to_string(screenWidth)).append("x").append(std::to_string(screenHeight)).append(")");
    return suffix;
}

std::optional<int> WholeInteger(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // from_chars takes a "-" but not a "+", so a leading "+" is removed by hand. A "-" right after
    // it is refused, because otherwise "+-5" would be read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // This fails for empty text (only blanks, or a lone "+"), for overflow (from_chars reports an
    // error) and for trailing characters, so "12abc" gives nullopt.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

Edges ReadEdges(const std::string& text, Edges defaults)
{
    // The fields are filled in order through pointers into the copy of `defaults`. Example:
    // "10,20,x" sets left 10 and top 20. The "x" is unreadable, so right keeps its default, and
    // the loop stops because no comma follows, so bottom keeps its default too. Text after a
    // fourth comma is ignored.
    int* const fields[] = {&defaults.left, &defaults.top, &defaults.right, &defaults.bottom};
    std::size_t start = 0;
    for (int* value : fields) {
        const std::size_t comma = text.find(',', start);
        const std::string_view field =
            std::string_view(text).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (const std::optional<int> number = WholeInteger(field))
            *value = *number;
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return defaults;
}

std::string WriteEdges(const Edges& edges)
{
    return std::to_string(edges.left) + "," + std::to_string(edges.top) + "," + std::to_string(edges.right) + "," +
           std::to_string(edges.bottom);
}

StoredPlacement ReadPlacement(const TMemIniFile& ini, const std::string& section, int screenWidth, int screenHeight,
                              int currentPixelsPerInch)
{
    const std::string suffix = ScreenSizeSuffix(screenWidth, screenHeight);
    StoredPlacement stored;
    stored.minMaxPos = ReadScreenKey(ini, section, kMinMaxPos, suffix);
    stored.normPos = ReadScreenKey(ini, section, kNormPos, suffix);
    // A missing or unreadable density falls back to the current one. A missing "ShowCmd" gives 0,
    // which ShowStateOf reads as normal.
    stored.pixelsPerInch = ini.ReadInteger(section, kPixelsPerInch, currentPixelsPerInch);
    stored.showCmd = ini.ReadInteger(section, kShowCmd, 0);
    return stored;
}

void WritePlacement(TMemIniFile& ini, const std::string& section, int screenWidth, int screenHeight,
                    const PlacementRecord& record)
{
    const std::string suffix = ScreenSizeSuffix(screenWidth, screenHeight);
    // "Flags" is always written as 0, whatever the record holds.
    ini.WriteInteger(section, kFlags, 0);
    ini.WriteInteger(section, kShowCmd, ShowCmdOf(record.show));
    ini.WriteInteger(section, kPixelsPerInch, record.pixelsPerInch);
    if (record.minMaxPos) {
        // minMaxPos is stored as the text it was given, not re-formatted through WriteEdges the
        // way normPos is.
        ini.WriteString(section, kMinMaxPos + suffix, *record.minMaxPos);
        // The plain key is overwritten on every save, so it holds the value from the last screen
        // size saved; a restore on a screen size never saved before gets that value.
        ini.WriteString(section, kMinMaxPos, *record.minMaxPos);
    }
    if (record.normPos) {
        const std::string normal = WriteEdges(*record.normPos);
        ini.WriteString(section, kNormPos + suffix, normal);
        ini.WriteString(section, kNormPos, normal);
    }
    ini.WriteInteger(section, kVisible, record.visible);
}

} // namespace huebox::placement
