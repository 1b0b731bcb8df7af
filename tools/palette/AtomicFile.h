#pragma once
// Writes a build output whole or not at all: the bytes go to a temporary file beside the
// target, which is renamed over it only once everything is on disk. A failed run therefore
// leaves the previous file (or none) for the build to notice, never a truncated one.

#include <span>
#include <string>

namespace huebox::palette {

// Throws std::runtime_error naming the path and the system's reason.
void writeFileAtomically(const std::string& path, std::span<const unsigned char> bytes);

}  // namespace huebox::palette
