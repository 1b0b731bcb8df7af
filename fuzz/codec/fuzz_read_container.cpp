// Any bytes as a stored "PMCS10" blob: the reader must reject what it cannot decode with an error of
// its own, never read or write outside its buffers, and never loop for ever.
#include "FileSrc/CompressStream.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Stream.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    huebox::TMemoryStream source(std::span(data, size));
    huebox::TMemoryStream destination;
    try {
        huebox::TCompressStream().ReadCompressed(source, destination);
    } catch (const huebox::Exception&) {
        return 0; // ECompressedDataError, or EReadError for a container cut short
    }
    // Accepted: exactly the container was consumed, and each chunk of at most 32788 bytes gives at
    // most 32783.
    if (source.Position() > static_cast<std::int64_t>(size) ||
        destination.Size() > (source.Position() / 5 + 1) * static_cast<std::int64_t>(huebox::kBlockSize))
        std::abort();
    return 0;
}
