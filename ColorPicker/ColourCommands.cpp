/*
 * Connects the hot-spot helpers of the chart and of the recent row to the colour commands: paste,
 * pick from the screen, Copy As menus, tooltips and descriptions. Both viewers get the same setup
 * and differ only in which viewer a menu pops up on and which helper shows a paste note. Pasted
 * and picked colours both go through GoToNearest, which moves the chart's cursor and notes the
 * difference. The two window-menu entries are built on each request and return empty commands once
 * alive_ has expired.
 */
#include "ColorPicker/ColourCommands.h"

#include "ColorPicker/ColorSelectorForm.h"
#include "platform/controls/CommandMenu.h"
#include "platform/controls/Label.h"
#include "platform/desktop/ScreenColourPick.h"
#include "platform/viewer/HTMLViewer.h"
#include "platform/viewer/HTMLViewerKeyboard.h"
#include "platform/viewer/HotSpotCommands.h"
#include "websafe/Contrast.h"
#include "websafe/CssColour.h"
#include "websafe/Nearest.h"
#include "websafe/Notation.h"

#include <cstdio>

namespace huebox {
namespace {

// Places in the window's menu, after rolling up and staying on top.
constexpr int kPickMenuPosition = 20;
constexpr int kCopyAsMenuPosition = 21;
// Longer clipboard texts are no colour; the note quotes this much of what it found.
constexpr std::size_t kMaxColourText = 256;
constexpr std::size_t kQuotedText = 32;

// What the note quotes of text that is no colour: one line, shortened.
std::string Quote(const std::string& text)
{
    // Newlines, returns and tabs become spaces so the note stays on one line. For example, a
    // 40-byte clip shows its first 32 bytes, then an ellipsis, inside curly quotes.
    std::string line;
    for (const char c : text.substr(0, kQuotedText))
        line += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
    return "\u201c" + line + (text.size() > kQuotedText ? "\u2026" : "") + "\u201d";
}

// Builds a menu entry with only the caption and the action set; every other field keeps its
// default.
TMenuCommand Command(std::string caption, std::function<void()> run)
{
    TMenuCommand command;
    command.caption = std::move(caption);
    command.run = std::move(run);
    return command;
}

// The tooltip is the code in hex followed by a line giving its contrast with white and black; it
// is empty when the code does not parse.
std::string TipOf(const std::string& code)
{
    const auto colour = ParseCssColour(code);
    return colour ? FormatColour(*colour, TNotation::Hex) + "\n" + ContrastWithWhiteAndBlack(*colour) : std::string();
}

// Returns the contrast text alone, or an empty string for a code that does not parse.
std::string DescriptionOf(const std::string& code)
{
    const auto colour = ParseCssColour(code);
    return colour ? ContrastWithWhiteAndBlack(*colour) : std::string();
}

} // namespace

TColourCommands::TColourCommands(TColorSelectorForm& form)
    : form_(form), chart_(new THotSpotCommands(form.Viewer)), recent_(new THotSpotCommands(form.ViewerMRU))
{
    for (THotSpotCommands* commands : {chart_, recent_}) {
        // Each helper is paired with its own viewer, which is used to pop up its menus and as the
        // click target of the default Copy entry.
        THTMLViewer* viewer = commands == chart_ ? form.Viewer : form.ViewerMRU;
        // Capturing the helper means a paste's note appears in the viewer where the paste
        // happened.
        commands->OnPaste = [this, commands](const std::string& text) { Paste(text, *commands); };
        // The letter 'p' starts a screen pick from either viewer, which matches the "P" shortcut
        // shown on the Pick entry.
        commands->Letter = 'p';
        commands->OnLetter = [this] { PickFromScreen(); };
        commands->TipFor = TipOf;
        commands->DescriptionFor = DescriptionOf;
        commands->ShowMenu = [viewer](const TMenuCommands& menu, const QPoint& at) {
            PopupCommands(viewer, menu, at, true);
        };
        commands->MenuFor = [this, commands, viewer](const std::string& target) {
            TMenuCommands menu;
            // With a target, the menu opens with that cell's Copy As entries and a separator (an
            // empty command); without one, it offers only Paste and Pick.
            if (!target.empty()) {
                // Passing the viewer makes the default entry replay a click in it, so that entry
                // does exactly what clicking the cell does.
                menu = CopyAs(target, viewer).submenu;
                menu.push_back({});
            }
            TMenuCommand paste = Command("&Paste a Colour", [this, commands] { Paste(ClipboardText(), *commands); });
            paste.hint = "Takes the cursor to the web-safe colour nearest to the colour on the clipboard";
            paste.shortcut = "Ctrl+V";
            menu.push_back(paste);
            menu.push_back(PickCommand());
            return menu;
        };
    }
    // The window's menu outlives these commands by a moment while the window is destroyed.
    const std::weak_ptr<bool> alive = alive_;
    // Each builder runs when the menu is built. Once these commands are destroyed, the weak
    // pointer has expired and an empty command is returned without touching this object.
    AddWindowMenuCommand(&form_, kPickMenuPosition, [this, alive] { return alive.expired() ? TMenuCommand{} : PickCommand(); });
    AddWindowMenuCommand(&form_, kCopyAsMenuPosition, [this, alive] {
        if (alive.expired())
            return TMenuCommand{};
        // The colour on show in the sample; with none (the pointer has left the chart), the colour
        // under the chart's cursor.
        std::string code = form_.lblColorNum->Caption();
        const int spot = form_.Viewer->Keyboard().CurrentSpot();
        // If the label holds no colour and the cursor is on no cell (a negative spot), the
        // unparsed code is kept and Copy As comes out disabled.
        if (!ParseCssColour(code) && spot >= 0)
            code = form_.Viewer->Keyboard().Grid().Spots()[static_cast<std::size_t>(spot)].target;
        // Passing nullptr means the default entry copies and records the colour directly, since no
        // click happened in a viewer.
        TMenuCommand copyAs = CopyAs(code, nullptr);
        copyAs.caption = "Copy &As";
        return copyAs;
    });
}

TColourCommands::~TColourCommands()
{
    // Only the callbacks that capture this object are cleared; TipFor and DescriptionFor are plain
    // functions and stay in place.
    for (THotSpotCommands* commands : {chart_, recent_}) {
        commands->OnPaste = nullptr;
        commands->OnLetter = nullptr;
        commands->MenuFor = nullptr;
        commands->ShowMenu = nullptr;
    }
}

TMenuCommand TColourCommands::CopyAs(const std::string& code, THTMLViewer* clickedIn)
{
    TMenuCommand copyAs;
    copyAs.caption = "Copy As";
    const auto colour = ParseCssColour(code);
    // A code that does not parse gives a disabled Copy As holding one disabled "No colour" entry.
    if (!colour) {
        copyAs.enabled = false;
        copyAs.submenu.push_back(Command("No colour", nullptr));
        copyAs.submenu.back().enabled = false;
        return copyAs;
    }
    // The default is exactly a click: the code as the chart writes it, into the recent row from the chart.
    copyAs.submenu.push_back(Command("Copy " + code, [this, code, clickedIn] {
        if (clickedIn) {
            clickedIn->ClickHotSpot(code);
        } else {
            form_.CopyToClipboard(code);
            form_.AddRecentColor(code);
        }
    }));
    copyAs.submenu.back().isDefault = true;
    for (const TNotation notation : {TNotation::Short, TNotation::Rgb, TNotation::Hsl, TNotation::Name}) {
        // Only notations for which HasOwnForm holds get an entry. After the default entry they
        // appear in the order Short, Rgb, Hsl, Name.
        if (!HasOwnForm(*colour, notation))
            continue;
        const std::string text = FormatColour(*colour, notation);
        // The recent row keeps the colour as a click would have it.
        copyAs.submenu.push_back(Command("Copy " + text, [this, text, code] {
            // The alternative text goes to the clipboard, but the chart's code is what enters the
            // recent row.
            form_.CopyToClipboard(text);
            form_.AddRecentColor(code);
        }));
    }
    return copyAs;
}

TMenuCommand TColourCommands::PickCommand()
{
    const TScreenPickSupport support = ScreenPickSupport();
    TMenuCommand pick = Command("P&ick from Screen", [this] { PickFromScreen(); });
    // The entry is disabled while a pick runs or when the desktop cannot pick; in the latter case
    // the hint carries the desktop's reason.
    pick.enabled = support.possible && !picking_;
    pick.hint = support.possible ? "Takes the cursor to the web-safe colour nearest to a colour on the screen" : support.reason;
    pick.shortcut = "P";
    return pick;
}

void TColourCommands::Paste(const std::string& text, THotSpotCommands& from)
{
    // Text longer than 256 bytes is never parsed and ends in the "Not a colour" note.
    const auto colour = text.size() <= kMaxColourText ? ParseCssColour(text) : std::nullopt;
    if (!colour) {
        // Empty text gets its own message; any other text is quoted, shortened to one line.
        from.ShowNote(text.empty() ? "The clipboard holds no text" : "Not a colour: " + Quote(text));
        return;
    }
    GoToNearest(*colour, from);
}

void TColourCommands::PickFromScreen()
{
    // Only one pick runs at a time; picking_ is cleared only in the completion callback.
    if (picking_)
        return;
    if (const TScreenPickSupport support = ScreenPickSupport(); !support.possible) {
        chart_->ShowNote(support.reason);
        return;
    }
    picking_ = true;
    std::weak_ptr<bool> alive = alive_;
    // The callback can arrive after these commands are gone; in that case the weak pointer has
    // expired and the callback returns before touching this object.
    PickScreenColour(&form_, [this, alive](std::optional<TScreenColour> picked, const std::string& error) {
        if (alive.expired())
            return;
        picking_ = false;
        // A picked colour is sent to the chart, and an error is noted there. With neither a colour
        // nor an error, nothing is shown.
        if (picked)
            GoToNearest(TRgb{static_cast<std::uint8_t>(picked->r), static_cast<std::uint8_t>(picked->g),
                             static_cast<std::uint8_t>(picked->b)},
                        *chart_);
        else if (!error.empty())
            chart_->ShowNote("Could not pick from the screen: " + error);
    });
}

void TColourCommands::GoToNearest(TRgb colour, THotSpotCommands& noteIfLost)
{
    // Finds the nearest web-safe colour and its difference from the given colour.
    const TNearest nearest = NearestWebSafe(colour);
    const std::string code = FormatColour(nearest.colour, TNotation::Hex);
    // If the chart has no cell for the code, the note goes to the helper passed in, for example
    // the recent row when the paste happened there.
    if (!chart_->MoveCursorTo(code)) {
        noteIfLost.ShowNote("The chart has no cell for " + code);
        return;
    }
    char deltaE[16];
    // Sixteen bytes hold the one-decimal difference, and snprintf cuts rather than overruns; a
    // difference of 3.14 prints as "3.1".
    std::snprintf(deltaE, sizeof deltaE, "%.1f", nearest.deltaE);
    // The note gives the colour as it arrived, in hex, then an arrow, the chart cell's code and
    // the difference.
    chart_->ShowNote(FormatColour(colour, TNotation::Hex) + " \u2192 " + code + ", \u0394E " + deltaE);
}

} // namespace huebox
