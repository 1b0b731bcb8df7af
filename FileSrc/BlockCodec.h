#pragma once
// The block codec: a byte-oriented LZ77 coder for blocks of at most 32783 bytes.
//
// A coded block is the flag 0x40 followed by groups of up to 16 items, each group behind a
// big-endian 16-bit control word read from its top bit down (0 = literal byte, 1 = copy or run):
//   literal   1 byte, copied to the output;
//   copy      2 bytes, big-endian V: offset V >> 4 (1..4095) back into this block's output,
//             length (V & 0x0F) + 3, copied one byte at a time so short offsets repeat a pattern;
//   run       4 bytes 00 hi lo b: the byte b repeated ((hi << 8) | lo) + 16 times.
// A block ends with its chunk; there is no end item. A block that does not shrink is stored as the
// flag 0x80 followed by its bytes.

#include "platform/core/Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace huebox {

inline constexpr std::size_t kBlockSize = 32783;          // source bytes per block; largest decoded block
inline constexpr std::size_t kMaxBlockLength = kBlockSize + 1; // a full block in stored form
inline constexpr std::size_t kCodingSlack = 6;            // CompressBlock may write this far past count
inline constexpr std::size_t kCodedBufferSize = kBlockSize + kCodingSlack;
inline constexpr std::uint8_t kCompressedFlag = 0x40;
inline constexpr std::uint8_t kStoredFlag = 0x80;
inline constexpr std::size_t kHashSlots = 4096;
inline constexpr std::uint16_t kEmptySlot = 0xFFFF;
inline constexpr std::uint32_t kHashMultiplier = 40543;
inline constexpr std::size_t kMaxCopyOffset = 4095;
inline constexpr std::size_t kMinCopyLength = 3;
inline constexpr std::size_t kMaxCopyLength = 18;
inline constexpr std::size_t kMinRunLength = 16;
inline constexpr std::size_t kMaxRunLength = 4095;

// Raised only when a match table cannot be allocated.
HUEBOX_DECLARE_EXCEPTION(EBlockCodecError, Exception);
// Raised by the decoder for bytes that no writer produces (each case has its own message).
HUEBOX_DECLARE_EXCEPTION(ECompressedDataError, Exception);

// The coder's match table, owned by whoever codes (as LZ4 lets its caller own its state), so no
// start-up order or global decides whether coding can run: 4096 entries, each 0xFFFF or the last block
// position whose three bytes hashed to it. CompressBlock clears it for each block.
struct TMatchTable {
    std::uint16_t entries[kHashSlots];
    void Clear();
};

// A table of its own on the heap. When none can be had: EBlockCodecError "BlockCodec : no memory for
// HASH table".
std::unique_ptr<TMatchTable> NewMatchTable();

struct TMatch {
    std::size_t position = 0; // where the earlier occurrence starts
    std::size_t length = 0;   // 3..18
};

// Looks up the three bytes at position (source.size() is the block's byte count) and records
// position in table whatever the outcome. True when an occurrence at most 4095 bytes back agrees
// in at least 3 bytes; match then holds its position and length (up to 18).
bool FindMatch(TMatchTable& table, std::span<const std::uint8_t> source, std::size_t position, TMatch& match);

// Codes source (at most kBlockSize bytes) into block, which must hold source.size() + kCodingSlack
// bytes, and returns the block's length (1..source.size() + 1), using table.
std::size_t CompressBlock(TMatchTable& table, std::span<const std::uint8_t> source, std::span<std::uint8_t> block);

// Decodes one block into output and returns the number of bytes produced. Reads only inside block
// and writes only inside output (bytes past the returned length may be overwritten). Bytes no
// writer produces raise ECompressedDataError.
std::size_t DecompressBlock(std::span<const std::uint8_t> block, std::span<std::uint8_t> output);

} // namespace huebox
