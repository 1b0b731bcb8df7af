// huebox-palette: draws the build's generated art from the palette rules.
//
//   huebox-palette gif OUT           the palette image (temp.gif at run time)
//   huebox-palette page OUT          the palette page, 239 lines, each ended by LF
//   huebox-palette logo OUT.png      Image1's four-square logo
//   huebox-palette icon OUT.png [N]  the program icon, N x N pixels (32 unless given)
//   huebox-palette svg OUT.svg       the program icon, scalable
//
// Exit codes: 0 written, 1 could not produce or write the file, 2 bad command line.
// A failed run leaves OUT as it was.

#include "platform/core/AtomicFile.h"
#include "tools/palette/IconArt.h"
#include "tools/palette/LogoArt.h"
#include "tools/palette/PaletteGif.h"
#include "tools/palette/PalettePage.h"
#include "tools/palette/PngBytes.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace huebox::palette;

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

constexpr const char* kUsage =
    "usage: huebox-palette gif OUT\n"
    "       huebox-palette page OUT\n"
    "       huebox-palette logo OUT.png\n"
    "       huebox-palette icon OUT.png [SIZE]   (SIZE: 48, or a multiple of 32 from 32 to 512; default 32)\n"
    "       huebox-palette svg OUT.svg\n";

int usageError(const std::string& message) {
    std::fprintf(stderr, "huebox-palette: %s\n%s", message.c_str(), kUsage);
    return kExitUsage;
}

std::optional<int> parseSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !isValidIconSide(value))
        return std::nullopt;
    return value;
}

std::vector<unsigned char> pageBytes() {
    std::vector<unsigned char> bytes;
    for (const std::string& line : palettePageLines()) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.push_back('\n');
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return usageError("no command given");
    const std::string& command = args[0];
    const bool takesSize = command == "icon";
    if (command != "gif" && command != "page" && command != "logo" && command != "icon" && command != "svg")
        return usageError("unknown command \"" + command + "\"");
    if (args.size() < 2 || args[1].empty())
        return usageError("no output file given for \"" + command + "\"");
    if (args.size() > (takesSize ? 3u : 2u))
        return usageError("too many arguments for \"" + command + "\"");
    const std::string& out = args[1];

    int side = kIconSide;
    if (takesSize && args.size() == 3) {
        const std::optional<int> parsed = parseSide(args[2]);
        if (!parsed)
            return usageError("bad icon size \"" + args[2] + "\"");
        side = *parsed;
    }

    try {
        std::vector<unsigned char> bytes;
        if (command == "gif")
            bytes = encodePaletteGif();
        else if (command == "page")
            bytes = pageBytes();
        else if (command == "logo")
            bytes = encodePng(drawLogo());
        else if (command == "svg") {
            const std::string svg = iconSvg();
            bytes.assign(svg.begin(), svg.end());
        }
        else
            bytes = encodePng(drawIcon(side));
        huebox::ReplaceFile(out, bytes);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "huebox-palette: %s\n", error.what());
        return kExitFailure;
    }
    return 0;
}
