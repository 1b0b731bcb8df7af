#include "About/VersionInfo.h"

#include "platform/core/VersionResource.h"

namespace huebox {

void ReadFixedFileInfo(const std::string& fileName, TFixedVersionInfo& Info)
{
    const auto resource = TVersionResource::FromFile(fileName);
    if (!resource)
        return;
    const FixedVersionFields fields = resource->FixedFields();
    Info.dwSignature = fields[0];
    Info.dwStrucVersion = fields[1];
    Info.dwFileVersionMS = fields[2];
    Info.dwFileVersionLS = fields[3];
    Info.dwProductVersionMS = fields[4];
    Info.dwProductVersionLS = fields[5];
    Info.dwFileFlagsMask = fields[6];
    Info.dwFileFlags = fields[7];
    Info.dwFileOS = fields[8];
    Info.dwFileType = fields[9];
    Info.dwFileSubtype = fields[10];
}

// Both functions start from a zeroed record of their own, so a file without a record shows
// "0.0" and "0" rather than whatever happened to be in memory.

std::string GetVersionMajorMinor(const std::string& fileName)
{
    TFixedVersionInfo info{};
    ReadFixedFileInfo(fileName, info);
    return std::to_string(info.dwFileVersionMS >> 16) + "." + std::to_string(info.dwFileVersionMS & 0xFFFFu);
}

std::string GetVersionRelease(const std::string& fileName)
{
    TFixedVersionInfo info{};
    ReadFixedFileInfo(fileName, info);
    return std::to_string(info.dwFileVersionLS >> 16);
}

} // namespace huebox
