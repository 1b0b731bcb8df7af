/*
 * Writes and reads the container described in the header. WriteCompressed writes the signature and
 * a zero placeholder for the total. It then compresses each block it reads from the source into a
 * chunk, and finally seeks back to fill in the real total. ReadCompressed checks the signature and
 * reads the total as a signed value. It then takes chunks until that total is used up, checking
 * each length before DecompressBlock decodes it into a block-sized buffer that is appended to the
 * destination. Each call allocates one match table and one buffer pair, reused for every block.
 */
#include "FileSrc/CompressStream.h"

#include "platform/core/LittleEndian.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace huebox {

namespace {

constexpr std::array<std::uint8_t, 6> kSignature{0x50, 0x4D, 0x43, 0x53, 0x31, 0x30}; // "PMCS10"

// Buffers allocated once per container, never per block; left uninitialised since every byte read
// from them has been written first.
std::unique_ptr<std::uint8_t[]> Buffer(std::size_t size) { return std::unique_ptr<std::uint8_t[]>(new std::uint8_t[size]); }

} // namespace

TCompressStream::TCompressStream() : Signature(kSignature) {}

void TCompressStream::WriteCompressed(TStream& source, TStream& destination, std::int64_t count)
{
    destination.WriteBuffer(Signature.data(), static_cast<std::int64_t>(Signature.size()));
    // Remembers where the total field sits so it can be overwritten once all chunks are written.
    const std::int64_t totalAt = destination.Position();
    std::uint8_t field[4] = {0, 0, 0, 0};
    destination.WriteBuffer(field, 4);

    // The chunk is assembled behind its length field so that it goes out in one write.
    const auto table = NewMatchTable();
    const auto sourceBlock = Buffer(kBlockSize);
    // Room for the 4-byte length and a coded block with slack, so the length and block go out in
    // one write.
    const auto chunk = Buffer(4 + kCodedBufferSize);
    std::int64_t total = 0;
    while (count > 0) {
        const std::int64_t want = std::min<std::int64_t>(count, kBlockSize);
        const std::int64_t got = source.Read(sourceBlock.get(), want);
        if (got <= 0)
            break; // the source ended early (a file that shrank while being read)
        const auto n = static_cast<std::size_t>(got);
        // The output span is n + kCodingSlack, as CompressBlock requires; a 100-byte final block
        // gets 106 bytes of room.
        const std::size_t length = CompressBlock(*table, std::span(sourceBlock.get(), n), std::span(chunk.get() + 4, n + kCodingSlack));
        // The reader treats the total as signed 32-bit, so the sum must stay at or below the int32
        // maximum.
        if (total + 4 + static_cast<std::int64_t>(length) > std::numeric_limits<std::int32_t>::max())
            throw EWriteError("Stream write error: the source is too large for a compressed container");
        PutLittleEndian32(chunk.get(), static_cast<std::uint32_t>(length));
        destination.WriteBuffer(chunk.get(), static_cast<std::int64_t>(4 + length));
        total += 4 + static_cast<std::int64_t>(length);
        // Reduced by what was actually read, which may be less than want; the next pass asks for
        // the remainder.
        count -= got;
    }

    const std::int64_t endAt = destination.Position();
    destination.SetPosition(totalAt);
    PutLittleEndian32(field, static_cast<std::uint32_t>(total));
    destination.WriteBuffer(field, 4);
    destination.SetPosition(endAt);
}

void TCompressStream::ReadCompressed(TStream& source, TStream& destination)
{
    std::array<std::uint8_t, 6> signature{};
    source.ReadBuffer(signature.data(), static_cast<std::int64_t>(signature.size()));
    if (signature != Signature)
        throw ECompressedDataError("Wrong file type");

    std::uint8_t field[4];
    source.ReadBuffer(field, 4);
    // A field with its top bit set becomes negative through the int32 cast and is rejected below.
    std::int64_t total = static_cast<std::int32_t>(GetLittleEndian32(field));
    if (total < 0)
        throw ECompressedDataError("Corrupt compressed data: negative total length " + std::to_string(total));

    const auto chunk = Buffer(kMaxBlockLength);
    const auto decoded = Buffer(kBlockSize);
    while (total > 0) {
        if (total < 4)
            throw ECompressedDataError("Corrupt compressed data: the chunks overrun the total length");
        source.ReadBuffer(field, 4);
        const std::uint32_t length = GetLittleEndian32(field);
        if (length > kMaxBlockLength)
            throw ECompressedDataError("Corrupt compressed data: chunk length " + std::to_string(length) +
                                       " is above " + std::to_string(kMaxBlockLength));
        // For example, a total of 10 left and a length of 7 gives 11, which overruns and is
        // rejected.
        if (static_cast<std::int64_t>(length) + 4 > total)
            throw ECompressedDataError("Corrupt compressed data: the chunks overrun the total length");
        source.ReadBuffer(chunk.get(), length);
        const std::size_t produced = DecompressBlock(std::span(chunk.get(), length), std::span(decoded.get(), kBlockSize));
        destination.WriteBuffer(decoded.get(), static_cast<std::int64_t>(produced));
        // Chunks that exactly fill the total leave it at 0 and end the loop.
        total -= static_cast<std::int64_t>(length) + 4;
    }
}

} // namespace huebox
