// The version reader meets whatever file a user names: any bytes, read as a whole ELF image and
// as the record section alone, must give a record or nothing, never a crash or a read outside.

#include "platform/core/ElfSection.h"
#include "platform/core/VersionResource.h"

#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

void Exercise(const huebox::TVersionResource& resource)
{
    const huebox::FixedVersionFields fields = resource.FixedFields();
    if (fields[0] != huebox::kFixedVersionSignature)
        std::abort(); // a record with another signature must have been refused
    (void)resource.QueryString(resource.LanguageCodePage(), "FileVersion");
    (void)resource.QueryString("040904E4", "ProductVersion");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    if (const auto resource = huebox::TVersionResource::FromImage(huebox::TMemoryByteSource(bytes)))
        Exercise(*resource);
    if (const auto resource = huebox::TVersionResource::FromRecord(bytes))
        Exercise(*resource);
    return 0;
}
