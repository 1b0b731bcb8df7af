/*
 * Parses each argument as a CSS colour, finds the nearest web-safe colour and formats it in the
 * chosen notation. Answers are gathered in one string and written only after every argument has
 * parsed.
 */
#include "startup/NearestCommand.h"

#include "websafe/CssColour.h"
#include "websafe/Nearest.h"
#include "websafe/Notation.h"

namespace huebox {
namespace {

// An argument as the complaint shows it: control characters would act on the terminal.
std::string Shown(std::string text)
{
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return text;
}

} // namespace

int PrintNearest(const std::vector<std::string>& colours, const std::string& notationName, std::FILE* out, std::FILE* errors)
{
    const auto notation = NotationNamed(notationName);
    bool bad = false;
    if (!notation) {
        std::fprintf(errors, "huebox: unknown format '%s'; use hex, short, rgb, hsl or name\n", Shown(notationName).c_str());
        // Checking goes on so one run reports every problem.
        bad = true;
    }
    if (colours.empty()) {
        std::fprintf(errors, "huebox: --nearest wants at least one colour, e.g. huebox --nearest '#D2691E'\n");
        bad = true;
    }
    std::string answers;
    for (const std::string& text : colours) {
        const auto colour = ParseCssColour(text);
        if (!colour) {
            std::fprintf(errors, "huebox: not a colour: '%s'\n", Shown(text).c_str());
            bad = true;
            continue;
        }
        // With an unknown notation the colours are still parsed, only so bad ones get reported.
        if (notation)
            answers += FormatColour(NearestWebSafe(*colour).colour, *notation) + "\n";
    }
    if (bad)
        return 2;
    if (std::fputs(answers.c_str(), out) == EOF || std::fflush(out) != 0) {
        std::fprintf(errors, "huebox: standard output: Stream write error\n");
        return 1;
    }
    return 0;
}

} // namespace huebox
