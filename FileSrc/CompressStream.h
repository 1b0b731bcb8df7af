#pragma once
// The "PMCS10" container that carries a compressed file in a window description:
//   6 bytes  signature 50 4D 43 53 31 30
//   4 bytes  total: signed little-endian count of all bytes that follow (sum of 4 + chunk length)
//   chunks   one per source block of 32783 bytes: a 4-byte little-endian length and one block
// Blocks are those of the block codec; each decodes on its own.

#include "FileSrc/BlockCodec.h"
#include "platform/core/Stream.h"

#include <array>
#include <cstdint>

namespace huebox {

class TCompressStream {
public:
    TCompressStream();

    // Reads count bytes from source's position and writes one container at destination's position;
    // destination must be able to seek back to fill in the total, and ends positioned after the
    // container. A source that ends before count bytes ends the container with what it gave.
    void WriteCompressed(TStream& source, TStream& destination, std::int64_t count);

    // Reads one container from source's position and appends the decoded bytes to destination.
    // Not "PMCS10": "Wrong file type" (nothing written). The source ends inside the container:
    // EReadError "Stream read error" (destination keeps the blocks decoded so far). Bytes no writer
    // produces: ECompressedDataError with a message that names the fault.
    void ReadCompressed(TStream& source, TStream& destination);

    std::array<std::uint8_t, 6> Signature;
};

} // namespace huebox
