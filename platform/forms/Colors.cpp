/*
 * Turns description colour names and numbers into QColor. Names are matched against the fixed
 * table first, then against a few palette roles read when called; unknown names give nullopt.
 */
#include "platform/forms/Colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>
#include <utility>

namespace huebox {

std::optional<QColor> ColorFromIdentifier(const std::string& name)
{
    static const std::array<std::pair<const char*, QRgb>, 16> fixed{{
        {"clBlack", 0x000000}, {"clMaroon", 0x800000}, {"clGreen", 0x008000}, {"clOlive", 0x808000},
        {"clNavy", 0x000080}, {"clPurple", 0x800080}, {"clTeal", 0x008080}, {"clGray", 0x808080},
        {"clSilver", 0xC0C0C0}, {"clRed", 0xFF0000}, {"clLime", 0x00FF00}, {"clYellow", 0xFFFF00},
        {"clBlue", 0x0000FF}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0x00FFFF}, {"clWhite", 0xFFFFFF},
    }};
    for (const auto& [key, rgb] : fixed)
        if (name == key)
            return QColor(rgb);
    // The palette is read on each call, so system colours follow the current theme.
    const QPalette palette = QGuiApplication::palette();
    if (name == "clBtnFace")
        return palette.color(QPalette::Window);
    if (name == "clBtnText")
        return palette.color(QPalette::ButtonText);
    if (name == "clWindow")
        return palette.color(QPalette::Base);
    if (name == "clWindowText")
        return palette.color(QPalette::Text);
    if (name == "clHighlight")
        return palette.color(QPalette::Highlight);
    return std::nullopt;
}

QColor ColorFromNumber(std::int64_t bgr)
{
    // Only the low 32 bits are kept, and the top byte is ignored.
    const auto v = static_cast<std::uint32_t>(bgr);
    // The low byte is red: 0x00FF8000 gives red 0x00, green 0x80, blue 0xFF.
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

} // namespace huebox
