#pragma once
// The version record that a program file carries in its ELF section ".huebox.version": the
// same information a Windows version resource holds (the fixed version record and one string
// table), in a layout of our own. The build writes it (cmake/HueboxVersion.cmake, through
// BuildVersionRecord below) and VersionResource.h reads it back from any file.
//
// Byte layout; every number is little-endian, offsets in bytes from the start of the record:
//
//   offset  size  field
//        0     4  magic: the ASCII bytes "HBVI"
//        4     4  record length: from the magic to the end of the last string entry
//        8     4  layout version: 1
//       12    44  the fixed version record: eleven 32-bit fields, in this order:
//                   signature 0xFEEF04BD, structure version 0x00010000,
//                   file version MS, file version LS, product version MS, product version LS,
//                   flags mask, flags, OS, type, subtype
//       56     8  the string table's language and code page as ASCII hex digits, e.g. "040904E4"
//       64     4  number of string entries
//       68     -  the string entries, one after another, nothing between them:
//                   2  name length N, then N bytes of name (no terminator)
//                   2  value length V, then V bytes of value (no terminator)
//
// The section may be longer than the record (alignment, sanitizer padding); the record length
// says where the record ends. A version "a.b.c.d" is stored as MS = a << 16 | b, LS = c << 16 | d.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace huebox {

inline constexpr std::string_view kVersionSectionName = ".huebox.version";
inline constexpr std::array<std::uint8_t, 4> kVersionRecordMagic = {'H', 'B', 'V', 'I'};
inline constexpr std::uint32_t kVersionRecordLayout = 1;

inline constexpr std::uint32_t kFixedVersionSignature = 0xFEEF04BDu;
inline constexpr std::uint32_t kFixedVersionStrucVersion = 0x00010000u;
inline constexpr std::size_t kFixedVersionFieldCount = 11;
inline constexpr std::size_t kFixedVersionRecordSize = kFixedVersionFieldCount * 4; // 44

inline constexpr std::size_t kVersionRecordLengthOffset = 4;
inline constexpr std::size_t kVersionRecordLayoutOffset = 8;
inline constexpr std::size_t kVersionRecordFixedOffset = 12;
inline constexpr std::size_t kVersionRecordLanguageOffset = kVersionRecordFixedOffset + kFixedVersionRecordSize; // 56
inline constexpr std::size_t kVersionRecordLanguageSize = 8;
inline constexpr std::size_t kVersionRecordCountOffset = kVersionRecordLanguageOffset + kVersionRecordLanguageSize; // 64
inline constexpr std::size_t kVersionRecordEntriesOffset = kVersionRecordCountOffset + 4; // 68

// US English, Windows code page 1252: the one string table the program carries.
inline constexpr std::string_view kUsEnglishCodePage1252 = "040904E4";

using FixedVersionFields = std::array<std::uint32_t, kFixedVersionFieldCount>;

struct VersionStringEntry {
    std::string_view name;
    std::string_view value;
};

// The bytes BuildVersionRecord needs for these entries.
constexpr std::size_t VersionRecordSize(std::span<const VersionStringEntry> entries)
{
    std::size_t size = kVersionRecordEntriesOffset;
    for (const VersionStringEntry& entry : entries)
        size += 2 + entry.name.size() + 2 + entry.value.size();
    return size;
}

namespace version_record_detail {

constexpr void PutLE(std::span<std::uint8_t> out, std::size_t& at, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[at++] = static_cast<std::uint8_t>(value >> (8 * i));
}

constexpr void PutText(std::span<std::uint8_t> out, std::size_t& at, std::string_view text)
{
    for (char c : text)
        out[at++] = static_cast<std::uint8_t>(c);
}

} // namespace version_record_detail

// Lays out a whole record into `out`, which must be exactly VersionRecordSize(entries) bytes.
// A wrong size, a language that is not 8 characters, or a name or value longer than 65535 bytes
// throws, which at compile time means the record is not a constant and the build stops.
constexpr void WriteVersionRecord(std::span<std::uint8_t> out, const FixedVersionFields& fixed,
                                  std::string_view language, std::span<const VersionStringEntry> entries)
{
    using namespace version_record_detail;
    if (out.size() != VersionRecordSize(entries) || out.size() > 0xFFFFFFFFu ||
        language.size() != kVersionRecordLanguageSize)
        throw std::invalid_argument("version record: inconsistent size or language");
    std::size_t at = 0;
    for (std::uint8_t byte : kVersionRecordMagic)
        out[at++] = byte;
    PutLE(out, at, out.size(), 4);
    PutLE(out, at, kVersionRecordLayout, 4);
    for (std::uint32_t field : fixed)
        PutLE(out, at, field, 4);
    PutText(out, at, language);
    PutLE(out, at, entries.size(), 4);
    for (const VersionStringEntry& entry : entries) {
        if (entry.name.size() > 0xFFFF || entry.value.size() > 0xFFFF)
            throw std::invalid_argument("version record: string entry too long");
        PutLE(out, at, entry.name.size(), 2);
        PutText(out, at, entry.name);
        PutLE(out, at, entry.value.size(), 2);
        PutText(out, at, entry.value);
    }
}

// The record as a constant, for the build: Size is VersionRecordSize(entries).
template <std::size_t Size>
constexpr std::array<std::uint8_t, Size> BuildVersionRecord(const FixedVersionFields& fixed,
                                                           std::string_view language,
                                                           std::span<const VersionStringEntry> entries)
{
    std::array<std::uint8_t, Size> out{};
    WriteVersionRecord(out, fixed, language, entries);
    return out;
}

} // namespace huebox
