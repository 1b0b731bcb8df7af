#pragma once
// The version functions of the About box: the fixed version record of a program file, and the
// version text built from it ("2.1" and "2" for file version 2.1.2.0).

#include <cstdint>
#include <string>

namespace huebox {

// The first eleven fields of the Windows fixed file information, in its order.
struct TFixedVersionInfo {
    std::uint32_t dwSignature;
    std::uint32_t dwStrucVersion;
    std::uint32_t dwFileVersionMS;
    std::uint32_t dwFileVersionLS;
    std::uint32_t dwProductVersionMS;
    std::uint32_t dwProductVersionLS;
    std::uint32_t dwFileFlagsMask;
    std::uint32_t dwFileFlags;
    std::uint32_t dwFileOS;
    std::uint32_t dwFileType;
    std::uint32_t dwFileSubtype;
};

// Fills Info from the version record of the named file; leaves it untouched when the file has no
// readable record (missing, not an ELF file, truncated, damaged, or without one).
void ReadFixedFileInfo(const std::string& fileName, TFixedVersionInfo& Info);

// "A.B": the two halves of the file version's most significant field, in unsigned decimal.
std::string GetVersionMajorMinor(const std::string& fileName);

// "C": the high half of the file version's least significant field. The fourth number of a
// version is never shown.
std::string GetVersionRelease(const std::string& fileName);

} // namespace huebox
