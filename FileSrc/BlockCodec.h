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

// Raised only when the hash table cannot be allocated.
HUEBOX_DECLARE_EXCEPTION(EBlockCodecError, Exception);
// Raised by the decoder for bytes that no writer produces (each case has its own message).
HUEBOX_DECLARE_EXCEPTION(ECompressedDataError, Exception);

// The one match table of the program: 4096 entries, each 0xFFFF or the last block position whose
// three bytes hashed to it. Null until AllocateHashTable.
extern std::uint16_t* HashTable;

// Allocates HashTable (once; later calls do nothing). Failure raises EBlockCodecError
// "BlockCodec : no memory for HASH table".
void AllocateHashTable();
void ReleaseHashTable();

// Holds HashTable for its own lifetime; start-up keeps one for the whole run. A lifetime that finds
// the table already allocated leaves its release to the one that allocated it.
class THashTableLifetime {
public:
    THashTableLifetime();
    ~THashTableLifetime();
    THashTableLifetime(const THashTableLifetime&) = delete;
    THashTableLifetime& operator=(const THashTableLifetime&) = delete;

private:
    bool owner_ = false;
};

struct TMatch {
    std::size_t position = 0; // where the earlier occurrence starts
    std::size_t length = 0;   // 3..18
};

// Looks up the three bytes at position (source.size() is the block's byte count) and records
// position in HashTable whatever the outcome. True when an occurrence at most 4095 bytes back agrees
// in at least 3 bytes; match then holds its position and length (up to 18).
bool FindMatch(std::span<const std::uint8_t> source, std::size_t position, TMatch& match);

// Codes source (at most kBlockSize bytes) into block, which must hold source.size() + kCodingSlack
// bytes, and returns the block's length (1..source.size() + 1). Uses HashTable: one block at a time.
std::size_t CompressBlock(std::span<const std::uint8_t> source, std::span<std::uint8_t> block);

// Decodes one block into output and returns the number of bytes produced. Reads only inside block
// and writes only inside output (bytes past the returned length may be overwritten). Bytes no
// writer produces raise ECompressedDataError.
std::size_t DecompressBlock(std::span<const std::uint8_t> block, std::span<std::uint8_t> output);

} // namespace huebox
