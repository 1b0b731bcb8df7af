// Any bytes as one block, decoded into an output buffer of a size the input chooses. Both buffers
// are exactly as large as they claim, so AddressSanitizer sees any access outside them.
#include "FileSrc/BlockCodec.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t capacity = (static_cast<std::size_t>(data[0]) << 8 | data[1]) % (huebox::kBlockSize + 1);
    const auto block = std::make_unique<std::uint8_t[]>(size - 2);
    std::copy(data + 2, data + size, block.get());
    const auto output = std::make_unique<std::uint8_t[]>(capacity);
    try {
        const std::size_t produced =
            huebox::DecompressBlock(std::span(block.get(), size - 2), std::span(output.get(), capacity));
        if (produced > capacity)
            std::abort();
    } catch (const huebox::ECompressedDataError&) {
    }
    return 0;
}
