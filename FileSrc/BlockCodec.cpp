#include "FileSrc/BlockCodec.h"

#include <bit>
#include <cstring>
#include <new>
#include <stdexcept>

namespace huebox {

void TMatchTable::Clear() { std::memset(entries, 0xFF, sizeof entries); }

std::unique_ptr<TMatchTable> NewMatchTable()
{
    std::unique_ptr<TMatchTable> table(new (std::nothrow) TMatchTable);
    if (!table)
        throw EBlockCodecError("BlockCodec : no memory for HASH table");
    return table;
}

// --- coding ---

namespace {

// The hash of the three bytes at position. Bytes past the end of the block count as 0: only the
// last two positions read them, and no match can start there, so they do not change the output.
inline std::uint32_t HashAt(const std::uint8_t* source, std::size_t position, std::size_t count)
{
    const std::uint32_t b0 = source[position];
    const std::uint32_t b1 = position + 1 < count ? source[position + 1] : 0;
    const std::uint32_t b2 = position + 2 < count ? source[position + 2] : 0;
    return ((((b0 << 4) ^ b1) << 4 ^ b2) * kHashMultiplier >> 4) & 0xFFF;
}

inline bool FindMatchAt(std::uint16_t* entries, const std::uint8_t* source, std::size_t position, std::size_t count,
                        TMatch& match)
{
    const std::uint32_t slot = HashAt(source, position, count);
    const std::size_t candidate = entries[slot];
    entries[slot] = static_cast<std::uint16_t>(position);
    if (candidate == kEmptySlot || position - candidate > kMaxCopyOffset)
        return false;
    std::size_t length = 0;
    while (length < kMaxCopyLength && position + length < count && source[position + length] == source[candidate + length])
        ++length;
    if (length < kMinCopyLength)
        return false;
    match.position = candidate;
    match.length = length;
    return true;
}

inline void PutBigEndian16(std::uint8_t* at, std::uint32_t value)
{
    at[0] = static_cast<std::uint8_t>(value >> 8);
    at[1] = static_cast<std::uint8_t>(value);
}

} // namespace

bool FindMatch(TMatchTable& table, std::span<const std::uint8_t> source, std::size_t position, TMatch& match)
{
    if (position >= source.size())
        return false;
    return FindMatchAt(table.entries, source.data(), position, source.size(), match);
}

std::size_t CompressBlock(TMatchTable& table, std::span<const std::uint8_t> source, std::span<std::uint8_t> block)
{
    const std::size_t count = source.size();
    if (count > kBlockSize || block.size() < count + kCodingSlack)
        throw std::length_error("CompressBlock: block too large for its buffers");

    const std::uint8_t* const in = source.data();
    std::uint8_t* const out = block.data();
    table.Clear();

    out[0] = kCompressedFlag;
    std::size_t controlAt = 1;
    std::size_t outAt = 3;
    std::uint32_t control = 0;
    unsigned items = 0;
    std::size_t pos = 0;
    TMatch match;
    while (pos < count && outAt <= count) {
        if (items == 16) {
            PutBigEndian16(out + controlAt, control);
            controlAt = outAt;
            outAt += 2;
            items = 0;
            control = 0;
        }
        std::size_t run = 1;
        while (pos + run < count && run < kMaxRunLength && in[pos + run] == in[pos])
            ++run;
        if (run >= kMinRunLength) {
            out[outAt] = 0;
            PutBigEndian16(out + outAt + 1, static_cast<std::uint32_t>(run - kMinRunLength));
            out[outAt + 3] = in[pos];
            outAt += 4;
            pos += run;
            control = control << 1 | 1;
        } else if (FindMatchAt(table.entries, in, pos, count, match)) {
            PutBigEndian16(out + outAt, static_cast<std::uint32_t>((pos - match.position) << 4 | (match.length - kMinCopyLength)));
            outAt += 2;
            pos += match.length;
            control = control << 1 | 1;
        } else {
            out[outAt++] = in[pos++];
            control <<= 1;
        }
        ++items;
    }
    PutBigEndian16(out + controlAt, (control << (16 - items)) & 0xFFFF);

    if (outAt > count) {
        out[0] = kStoredFlag;
        if (count > 0)
            std::memcpy(out + 1, in, count);
        return count + 1;
    }
    return outAt;
}

// --- decoding ---

namespace {

enum class BlockFault { None, Empty, ControlCut, ItemCut, Overflow, OffsetBeforeStart };

[[noreturn]] void Fail(BlockFault fault, std::size_t capacity)
{
    switch (fault) {
    case BlockFault::Empty:
        throw ECompressedDataError("Corrupt compressed data: empty block");
    case BlockFault::ControlCut:
        throw ECompressedDataError("Corrupt compressed data: control word cut off by the end of the block");
    case BlockFault::ItemCut:
        throw ECompressedDataError("Corrupt compressed data: item cut off by the end of the block");
    case BlockFault::Overflow:
        throw ECompressedDataError("Corrupt compressed data: block decodes to more than " + std::to_string(capacity) +
                                   " bytes");
    case BlockFault::OffsetBeforeStart:
        throw ECompressedDataError("Corrupt compressed data: copy reaches before the start of the block");
    case BlockFault::None:
        break;
    }
    throw ECompressedDataError("Corrupt compressed data");
}

// Copies a back-reference of 3..18 bytes as if byte by byte, front to back, using whole 8-byte
// moves. Needs 24 bytes of room at out and offset <= out - start; may write past length.
inline void CopyMatchWide(std::uint8_t* out, std::size_t offset, std::size_t length)
{
    const std::uint8_t* from = out - offset;
    if (offset < 8) {
        // Lay down the first 8 bytes one by one; from there on the pattern repeats at a distance
        // that is a multiple of offset and at least 8, so 8-byte moves reproduce it.
        for (int i = 0; i < 8; ++i)
            out[i] = from[i];
        static constexpr std::uint8_t kStep[8] = {0, 8, 8, 9, 8, 10, 12, 14};
        from = out + 8 - kStep[offset];
        std::memcpy(out + 8, from, 8);
        std::memcpy(out + 16, from + 8, 8);
        return;
    }
    // offset >= 8: each 8-byte move reads only bytes that are already final.
    std::memcpy(out, from, 8);
    std::memcpy(out + 8, from + 8, 8);
    if (length > 16)
        std::memcpy(out + 16, from + 16, 8);
}

// The decoder loop. It keeps to the spans by checking the bytes left on both sides before every
// item, or once per group of 16 items where both sides have room for the largest group without a
// run; with room to spare it moves whole words and may write a few bytes past the item, never past
// the output's end.
BlockFault DecodeItems(const std::uint8_t* in, const std::uint8_t* const inEnd, std::uint8_t* const outStart,
                       std::uint8_t* const outEnd, std::size_t& produced)
{
    // A group without runs takes at most 16 * 2 input bytes (plus 16 read ahead by a literal move)
    // and gives at most 16 * 18 output bytes (plus 8 written ahead by a copy).
    constexpr std::ptrdiff_t kGroupInput = 48;
    constexpr std::ptrdiff_t kGroupOutput = 16 * 18 + 8;

    std::uint8_t* out = outStart;
    std::uint32_t control = static_cast<std::uint32_t>(in[0]) << 8 | in[1];
    in += 2;
    int bitsLeft = 16;
    while (in < inEnd) {
        if (bitsLeft == 0) {
            if (inEnd - in < 2)
                return BlockFault::ControlCut;
            control = static_cast<std::uint32_t>(in[0]) << 8 | in[1];
            in += 2;
            bitsLeft = 16;
            if (in == inEnd)
                return BlockFault::ItemCut;
        }
        if (bitsLeft == 16 && inEnd - in >= kGroupInput && outEnd - out >= kGroupOutput) {
            // Whole group with room checked once; a run ends the fast path before it is decoded.
            while (bitsLeft > 0) {
                if (!(control & 0x8000)) {
                    int literals = std::countl_zero(static_cast<std::uint16_t>(control));
                    if (literals > bitsLeft)
                        literals = bitsLeft;
                    std::memcpy(out, in, 16);
                    in += literals;
                    out += literals;
                    control = (control << literals) & 0xFFFF;
                    bitsLeft -= literals;
                    continue;
                }
                const std::uint32_t value = static_cast<std::uint32_t>(in[0]) << 8 | in[1];
                const std::size_t offset = value >> 4;
                if (offset == 0)
                    break;
                if (offset > static_cast<std::size_t>(out - outStart))
                    return BlockFault::OffsetBeforeStart;
                const std::size_t length = (value & 0x0F) + kMinCopyLength;
                CopyMatchWide(out, offset, length);
                out += length;
                in += 2;
                control = (control << 1) & 0xFFFF;
                --bitsLeft;
            }
            if (bitsLeft == 0)
                continue;
        }
        if (!(control & 0x8000)) {
            // A stretch of literals: as many as the control word's leading zero bits say.
            int literals = std::countl_zero(static_cast<std::uint16_t>(control));
            if (literals > bitsLeft)
                literals = bitsLeft;
            if (inEnd - in >= 16 && outEnd - out >= 16) {
                std::memcpy(out, in, 16);
            } else {
                if (inEnd - in < literals)
                    literals = static_cast<int>(inEnd - in); // the chunk ends inside the group
                if (outEnd - out < literals)
                    return BlockFault::Overflow;
                std::memcpy(out, in, static_cast<std::size_t>(literals));
            }
            in += literals;
            out += literals;
            control = (control << literals) & 0xFFFF;
            bitsLeft -= literals;
            continue;
        }
        if (inEnd - in < 2)
            return BlockFault::ItemCut;
        const std::uint32_t value = static_cast<std::uint32_t>(in[0]) << 8 | in[1];
        const std::size_t offset = value >> 4;
        if (offset != 0) {
            const std::size_t length = (value & 0x0F) + kMinCopyLength;
            if (offset > static_cast<std::size_t>(out - outStart))
                return BlockFault::OffsetBeforeStart;
            if (static_cast<std::size_t>(outEnd - out) < length)
                return BlockFault::Overflow;
            if (outEnd - out >= 24) {
                CopyMatchWide(out, offset, length);
            } else {
                const std::uint8_t* from = out - offset;
                for (std::size_t i = 0; i < length; ++i)
                    out[i] = from[i];
            }
            out += length;
            in += 2;
        } else {
            if (inEnd - in < 4)
                return BlockFault::ItemCut;
            const std::size_t length = (static_cast<std::size_t>(in[1]) << 8 | in[2]) + kMinRunLength;
            if (static_cast<std::size_t>(outEnd - out) < length)
                return BlockFault::Overflow;
            std::memset(out, in[3], length);
            out += length;
            in += 4;
        }
        control = (control << 1) & 0xFFFF;
        --bitsLeft;
    }
    produced = static_cast<std::size_t>(out - outStart);
    return BlockFault::None;
}

} // namespace

std::size_t DecompressBlock(std::span<const std::uint8_t> block, std::span<std::uint8_t> output)
{
    if (block.empty())
        Fail(BlockFault::Empty, output.size());
    if (block[0] == kStoredFlag) {
        const std::size_t length = block.size() - 1;
        if (length > output.size())
            Fail(BlockFault::Overflow, output.size());
        if (length > 0)
            std::memcpy(output.data(), block.data() + 1, length);
        return length;
    }
    if (block.size() < 3)
        Fail(BlockFault::ControlCut, output.size());
    std::size_t produced = 0;
    const BlockFault fault = DecodeItems(block.data() + 1, block.data() + block.size(), output.data(),
                                         output.data() + output.size(), produced);
    if (fault != BlockFault::None)
        Fail(fault, output.size());
    return produced;
}

} // namespace huebox
