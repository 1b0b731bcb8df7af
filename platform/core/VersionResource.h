#pragma once
// The version record of a program file, read back from its ".huebox.version" section (layout in
// VersionRecordFormat.h). This is what the Windows version-information functions give the About
// box: the root block (the 44 bytes of the fixed record) and the values of a string table.
// A file without a record that reads back whole and consistent has no version information.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/ElfSection.h"
#include "platform/core/VersionRecordFormat.h"

namespace huebox {

class TVersionResource {
public:
    // The largest section taken as a record; a real one is a few hundred bytes.
    static constexpr std::size_t kMaxSectionSize = 1u << 20;

    // The record in the named file, or nothing (missing, unreadable, not ELF, damaged, no record).
    static std::optional<TVersionResource> FromFile(const std::string& fileName);
    // The same for a file image held in memory or any other byte source.
    static std::optional<TVersionResource> FromImage(const TByteSource& image);
    // Parses the bytes of the section itself.
    static std::optional<TVersionResource> FromRecord(std::span<const std::uint8_t> section);

    // The root block "\": the fixed record as stored, eleven little-endian 32-bit fields.
    const std::array<std::uint8_t, kFixedVersionRecordSize>& RootBlock() const { return root_; }
    FixedVersionFields FixedFields() const;

    // The string table's language and code page, e.g. "040904E4".
    const std::string& LanguageCodePage() const { return language_; }
    // The value of `name` in the string table for `languageCodePage`; both compared without
    // regard to letter case. Nothing when there is no such table or entry.
    std::optional<std::string> QueryString(std::string_view languageCodePage, std::string_view name) const;

private:
    std::array<std::uint8_t, kFixedVersionRecordSize> root_{};
    std::string language_;
    std::vector<std::pair<std::string, std::string>> strings_;
};

} // namespace huebox
