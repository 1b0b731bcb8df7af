#pragma once
// Colour names of the window descriptions (clNavy, clBtnFace, ...). System colours follow the
// desktop's palette, so the window matches the user's theme; the fixed ones are the classic RGB values.

#include <QColor>
#include <optional>
#include <string>

namespace huebox {

std::optional<QColor> ColorFromIdentifier(const std::string& name);
// A colour given as a number is $00BBGGRR, as the descriptions store it.
QColor ColorFromNumber(std::int64_t bgr);

} // namespace huebox
