/*
 * Reads a program's version record from its ELF version section, whether from a named file or any
 * byte source, and keeps the fixed record, the language and code page, and the string table.
 * FromFile opens the file and hands it to FromImage, which reads the section and hands its bytes
 * to FromRecord. FromRecord checks magic, length, layout and signature, then reads the counted
 * name and value pairs. Any inconsistency gives no resource at all, so the queries only ever see a
 * record that read back whole.
 */
#include "platform/core/VersionResource.h"

#include "platform/core/Ascii.h"
#include "platform/core/HexDigits.h"
#include "platform/core/LittleEndian.h"

#include <algorithm>

namespace huebox {

namespace {

// No bounds check: the caller makes sure that four bytes from `at` lie inside `bytes`.
std::uint32_t GetLE32(std::span<const std::uint8_t> bytes, std::size_t at) { return GetLittleEndian32(bytes.data() + at); }

// Reads a 16-bit length and that many bytes at `at` within `end`; false when they do not fit.
bool TakeCountedText(std::span<const std::uint8_t> bytes, std::size_t end, std::size_t& at, std::string& out)
{
    // Needs `at <= end`, or the unsigned difference wraps around; comparing what remains, not `at
    // + length`, cannot overflow.
    if (end - at < 2)
        return false;
    // Low byte first: the bytes 0x05, 0x00 give a length of 5.
    const std::size_t length = static_cast<std::size_t>(bytes[at]) | static_cast<std::size_t>(bytes[at + 1]) << 8;
    at += 2;
    if (end - at < length)
        return false;
    out.assign(reinterpret_cast<const char*>(bytes.data() + at), length);
    at += length;
    return true;
}

} // namespace

std::optional<TVersionResource> TVersionResource::FromFile(const std::string& fileName)
{
    const TFileByteSource file(fileName);
    if (!file.IsOpen())
        return std::nullopt;
    return FromImage(file);
}

std::optional<TVersionResource> TVersionResource::FromImage(const TByteSource& image)
{
    const auto section = ReadElfSection(image, kVersionSectionName, kMaxSectionSize);
    if (!section)
        return std::nullopt;
    return FromRecord(*section);
}

std::optional<TVersionResource> TVersionResource::FromRecord(std::span<const std::uint8_t> section)
{
    // A section too short to hold the header is refused before any header field is read from it.
    if (section.size() < kVersionRecordEntriesOffset)
        return std::nullopt;
    if (!std::equal(kVersionRecordMagic.begin(), kVersionRecordMagic.end(), section.begin()))
        return std::nullopt;
    const std::uint32_t length = GetLE32(section, kVersionRecordLengthOffset);
    // Entries are read only up to `length`, so section bytes past it are ignored.
    if (length < kVersionRecordEntriesOffset || length > section.size())
        return std::nullopt;
    if (GetLE32(section, kVersionRecordLayoutOffset) != kVersionRecordLayout)
        return std::nullopt;
    if (GetLE32(section, kVersionRecordFixedOffset) != kFixedVersionSignature)
        return std::nullopt;

    TVersionResource resource;
    std::copy_n(section.begin() + kVersionRecordFixedOffset, kFixedVersionRecordSize, resource.root_.begin());

    const auto language = section.subspan(kVersionRecordLanguageOffset, kVersionRecordLanguageSize);
    // Any character that is not a hex digit refuses the record instead of keeping a bad language
    // string.
    if (!std::all_of(language.begin(), language.end(), [](char c) { return IsHexDigit(c); }))
        return std::nullopt;
    resource.language_.assign(language.begin(), language.end());

    const std::uint32_t count = GetLE32(section, kVersionRecordCountOffset);
    // Every entry takes at least its two length fields: a larger count cannot be honest.
    if (count > (length - kVersionRecordEntriesOffset) / 4)
        return std::nullopt;
    // Starts at most at `length`, as checked above, which keeps TakeCountedText's rule `at <=
    // end`.
    std::size_t at = kVersionRecordEntriesOffset;
    resource.strings_.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string name;
        std::string value;
        // One entry that does not fit refuses the whole record, so there is never a partly read
        // table.
        if (!TakeCountedText(section, length, at, name) || !TakeCountedText(section, length, at, value))
            return std::nullopt;
        resource.strings_.emplace_back(std::move(name), std::move(value));
    }
    if (at != length) // the entries must account for the whole record
        return std::nullopt;
    return resource;
}

FixedVersionFields TVersionResource::FixedFields() const
{
    FixedVersionFields fields{};
    // Field i comes from bytes 4*i to 4*i+3, so field 2 is read from bytes 8 to 11.
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = GetLE32(root_, 4 * i);
    return fields;
}

std::optional<std::string> TVersionResource::QueryString(std::string_view languageCodePage, std::string_view name) const
{
    // There is only one string table, so a different language and code page means no value for any
    // name.
    if (!AsciiEqualIgnoringCase(languageCodePage, language_))
        return std::nullopt;
    // With duplicate names, the first entry in record order wins.
    for (const auto& [entryName, value] : strings_) {
        if (AsciiEqualIgnoringCase(entryName, name))
            return value;
    }
    return std::nullopt;
}

} // namespace huebox
