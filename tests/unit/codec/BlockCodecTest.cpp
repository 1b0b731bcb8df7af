/*
 * Checks the block coder and the stream container against fixed byte examples, rules only the
 * reader keeps, malformed input, match search limits and random round trips. Compress and
 * Decompress put canary bytes after each buffer and check them after every call, failed or not, so
 * a write past the buffer is reported. Pack and Unpack run data through TCompressStream and check
 * that the writer ends at the container's end and the reader consumes it exactly. LiteralsThenCopy
 * builds coded blocks by hand to reach buffer edges the coder does not produce.
 */
#include "CodecTestSupport.h"
#include "FileSrc/BlockCodec.h"
#include "FileSrc/CompressStream.h"
#include "platform/core/Stream.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace huebox;

namespace {

// Fill byte for the bytes beyond each buffer handed to the codec; any other value there afterwards
// means a write past the end.
constexpr std::uint8_t kCanary = 0xCD;
constexpr std::size_t kCanaryBytes = 64;

Bytes Compress(const Bytes& source)
{
    // The coder is given source.size() + kCodingSlack bytes, and the kCanaryBytes after them must
    // stay untouched.
    Bytes block(source.size() + kCodingSlack + kCanaryBytes, kCanary);
    TMatchTable table;
    const std::size_t length = CompressBlock(table, source, std::span(block.data(), source.size() + kCodingSlack));
    EXPECT_EQ(Bytes(block.end() - kCanaryBytes, block.end()), Repeat(kCanary, kCanaryBytes)) << "written past the block buffer";
    // Only the first length bytes are the block.
    block.resize(length);
    return block;
}

// Decodes into a buffer of exactly `capacity` bytes followed by canary bytes that must survive.
Bytes Decompress(const Bytes& block, std::size_t capacity = kBlockSize)
{
    Bytes output(capacity + kCanaryBytes, kCanary);
    std::size_t length = 0;
    // On a throw, the canaries are still checked before the exception passes on, so a decoder that
    // overruns and then fails is caught too.
    try {
        length = DecompressBlock(block, std::span(output.data(), capacity));
    } catch (...) {
        EXPECT_EQ(Bytes(output.end() - kCanaryBytes, output.end()), Repeat(kCanary, kCanaryBytes)) << "written past the output";
        throw;
    }
    EXPECT_EQ(Bytes(output.end() - kCanaryBytes, output.end()), Repeat(kCanary, kCanaryBytes)) << "written past the output";
    // The reported length can never exceed the buffer.
    EXPECT_LE(length, capacity);
    output.resize(length);
    return output;
}

Bytes Pack(const Bytes& source)
{
    TMemoryStream in(source);
    TMemoryStream out;
    TCompressStream().WriteCompressed(in, out, static_cast<std::int64_t>(source.size()));
    EXPECT_EQ(out.Position(), out.Size()) << "the writer must leave the destination at the container's end";
    return out.Bytes();
}

Bytes Unpack(const Bytes& container)
{
    TMemoryStream in(container);
    TMemoryStream out;
    TCompressStream().ReadCompressed(in, out);
    EXPECT_EQ(in.Position(), in.Size()) << "the reader must consume exactly the container";
    return out.Bytes();
}

struct WorkedExample {
    const char* name;
    Bytes source;
    Bytes block;     // empty: no chunk at all
    Bytes container; // the whole container, as it must be written byte for byte
};

Bytes Sequence(std::uint8_t first, std::uint8_t last)
{
    Bytes bytes;
    // Includes last. b is an int rather than a uint8_t, so the loop also ends when last is 0xFF.
    for (int b = first; b <= last; ++b)
        bytes.push_back(static_cast<std::uint8_t>(b));
    return bytes;
}

// The examples every implementation of the format has to reproduce exactly.
TEST(BlockCodec, WorkedExamples)
{
    const WorkedExample examples[] = {
        {"empty source: container without chunks", {}, {}, Hex("50 4D 43 53 31 30 00 00 00 00")},
        {"one byte is stored", Hex("41"), Hex("80 41"), Hex("50 4D 43 53 31 30 06 00 00 00 02 00 00 00 80 41")},
        {"three bytes are stored (coded would take 6)", Hex("61 62 63"), Hex("80 61 62 63"),
         Hex("50 4D 43 53 31 30 08 00 00 00 04 00 00 00 80 61 62 63")},
        {"eight different bytes are stored", Sequence(0x61, 0x68), Concat({Hex("80"), Sequence(0x61, 0x68)}),
         Concat({Hex("50 4D 43 53 31 30 0D 00 00 00 09 00 00 00 80"), Sequence(0x61, 0x68)})},
        {"six equal bytes stay coded at their own length", Repeat(0x62, 6), Hex("40 40 00 62 00 12"),
         Hex("50 4D 43 53 31 30 0A 00 00 00 06 00 00 00 40 40 00 62 00 12")},
        {"sixteen equal bytes are the shortest run", Repeat(0x61, 16), Hex("40 80 00 00 00 00 61"),
         Hex("50 4D 43 53 31 30 0B 00 00 00 07 00 00 00 40 80 00 00 00 00 61")},
        {"twenty equal bytes are one run", Repeat(0x61, 20), Hex("40 80 00 00 00 04 61"),
         Hex("50 4D 43 53 31 30 0B 00 00 00 07 00 00 00 40 80 00 00 00 04 61")},
        {"a run of fifteen is below the threshold", Concat({Repeat(0x61, 15), Hex("62")}), Hex("40 40 00 61 00 1B 62"),
         Hex("50 4D 43 53 31 30 0B 00 00 00 07 00 00 00 40 40 00 61 00 1B 62")},
        {"4096 equal bytes: longest run, then a literal", Repeat(0x79, 4096), Hex("40 80 00 00 0F EF 79 79"),
         Hex("50 4D 43 53 31 30 0C 00 00 00 08 00 00 00 40 80 00 00 0F EF 79 79")},
        {"abc four times: three literals and an overlapping copy", Hex("61 62 63 61 62 63 61 62 63 61 62 63"),
         Hex("40 10 00 61 62 63 00 36"), Hex("50 4D 43 53 31 30 0C 00 00 00 08 00 00 00 40 10 00 61 62 63 00 36")},
    };
    for (const auto& example : examples) {
        SCOPED_TRACE(example.name);
        // An example without a block has no chunk to code, so only the container is checked, in
        // both directions.
        if (!example.block.empty()) {
            EXPECT_BYTES_EQ(Compress(example.source), example.block);
            EXPECT_BYTES_EQ(Decompress(example.block), example.source);
        }
        EXPECT_BYTES_EQ(Pack(example.source), example.container);
        EXPECT_BYTES_EQ(Unpack(example.container), example.source);
    }
}

TEST(BlockCodec, FullBlockThatDoesNotShrinkIsStored)
{
    // Random bytes do not shrink, so the coder falls back to a stored block: the flag byte
    // followed by the source unchanged, the longest a block can be.
    std::mt19937 random(32783);
    Bytes source(kBlockSize);
    for (auto& byte : source)
        byte = static_cast<std::uint8_t>(random());
    const Bytes block = Compress(source);
    ASSERT_EQ(block.size(), kMaxBlockLength);
    EXPECT_EQ(block[0], kStoredFlag);
    EXPECT_TRUE(std::equal(source.begin(), source.end(), block.begin() + 1));
    EXPECT_BYTES_EQ(Decompress(block), source);
}

TEST(BlockCodec, ReaderRulesBeyondTheWriter)
{
    struct Case {
        const char* name;
        Bytes block;
        Bytes decoded;
    };
    // Blocks the reader must accept though the writer never makes them: an unknown first byte,
    // nothing after the flag or control word, unused control bits, items ending mid-group, and
    // copies that overlap their own output.
    const Case cases[] = {
        {"a first byte other than 0x40 or 0x80 means coded", Hex("00 00 00 61 62"), Hex("61 62")},
        {"stored block holding only its flag", Hex("80"), {}},
        {"coded block holding only its control word", Hex("40 FF FF"), {}},
        {"low bits of the last control word are ignored", Hex("40 07 FF 61 62"), Hex("61 62")},
        {"the chunk may end in the middle of a group", Hex("40 00 00 61"), Hex("61")},
        {"copy with offset 1 repeats the last byte", Hex("40 40 00 7A 00 1F"), Repeat(0x7A, 19)},
        {"run count above 255 (high byte of the count in use)", Hex("40 80 00 00 01 00 41"),
         Repeat(0x41, 256 + 16)},
        {"longest run the format can say", Hex("40 80 00 00 0F FF 41"), Repeat(0x41, 4095 + 16)},
        {"copy of exactly the whole output so far", Hex("40 20 00 61 62 00 20"), Hex("61 62 61 62 61")},
        {"a second group after sixteen literals",
         Concat({Hex("40 00 00"), Repeat(0x61, 16), Hex("80 00 00 1F")}), Repeat(0x61, 34)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_BYTES_EQ(Decompress(c.block), c.decoded);
    }
}

// A coded block of `literals` literal bytes, one copy item (none when length is 0) and `trailing`
// literal bytes.
Bytes LiteralsThenCopy(std::size_t literals, std::size_t offset, std::size_t length, std::size_t trailing = 0)
{
    // Items are grouped by sixteen: before items 0, 16, 32 and so on, two zero control bytes are
    // appended. A copy item sets bit 0x80 >> (items % 8) in the first control byte for items 0 to
    // 7 of its group, and in the second byte for items 8 to 15. With three literals, the copy is
    // item 3 and sets 0x10 in the first byte.
    Bytes block{kCompressedFlag};
    std::size_t items = 0;
    std::size_t controlAt = 0;
    const auto item = [&](bool copy) {
        if (items % 16 == 0) {
            controlAt = block.size();
            block.push_back(0);
            block.push_back(0);
        }
        if (copy)
            block[controlAt + (items % 16 < 8 ? 0 : 1)] |= static_cast<std::uint8_t>(0x80 >> (items % 8));
        ++items;
    };
    for (std::size_t i = 0; i < literals; ++i) {
        item(false);
        // Literals cycle through a to z, so no three bytes repeat within 26.
        block.push_back(static_cast<std::uint8_t>('a' + i % 26));
    }
    if (length > 0) {
        item(true);
        // Written high byte first: the offset sits above the low four bits, which hold length -
        // kMinCopyLength.
        const std::size_t value = offset << 4 | (length - kMinCopyLength);
        block.push_back(static_cast<std::uint8_t>(value >> 8));
        block.push_back(static_cast<std::uint8_t>(value));
    }
    for (std::size_t i = 0; i < trailing; ++i) {
        item(false);
        block.push_back('z');
    }
    return block;
}

TEST(BlockCodec, DecodesIntoAnExactlySizedBuffer)
{
    // The decoder moves whole words where room allows; near the end of the buffer it must not.
    for (std::size_t literals = 1; literals <= 70; ++literals) {
        SCOPED_TRACE(std::to_string(literals) + " literals");
        EXPECT_EQ(Decompress(LiteralsThenCopy(literals, 0, 0), literals).size(), literals);
        // Each buffer is exactly the decoded size. The trailing loop's condition drops offsets
        // longer than the literals written, so with 3 literals the offsets 7 and 8 give no case.
        for (std::size_t length = kMinCopyLength; length <= kMaxCopyLength; ++length)
            for (const std::size_t offset : {std::size_t{1}, std::size_t{7}, std::size_t{8}, literals})
                for (std::size_t trailing = 0; trailing < 8 && offset <= literals; ++trailing)
                    EXPECT_EQ(Decompress(LiteralsThenCopy(literals, offset, length, trailing), literals + length + trailing)
                                  .size(),
                              literals + length + trailing);
    }

    std::mt19937 random(TestSeed());
    for (int round = 0; round < 200; ++round) {
        const Bytes source = RandomData(random, random() % 3000);
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(source.size()) + " bytes");
        const Bytes block = Compress(source);
        EXPECT_BYTES_EQ(Decompress(block, source.size()), source);
        if (!source.empty()) {
            try {
                // A buffer one byte short must throw, and the message names the capacity it was
                // given.
                Decompress(block, source.size() - 1);
                ADD_FAILURE() << "a buffer one byte short was not noticed";
            } catch (const ECompressedDataError& error) {
                EXPECT_EQ(error.Message(), "Corrupt compressed data: block decodes to more than " +
                                               std::to_string(source.size() - 1) + " bytes");
            }
        }
    }
}

TEST(BlockCodec, RandomBlocksRoundTrip)
{
    std::mt19937 random(TestSeed() + 1);
    for (int round = 0; round < 300; ++round) {
        // Rounds 0 to 19 cover every size from empty to 19 bytes; later rounds pick any size up to
        // a full block.
        const std::size_t size = round < 20 ? static_cast<std::size_t>(round) : random() % (kBlockSize + 1);
        const Bytes source = RandomData(random, size);
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(size) + " bytes");
        const Bytes block = Compress(source);
        ASSERT_GE(block.size(), 1u);
        // A block is at most one byte longer than its source: the flag of a stored block.
        ASSERT_LE(block.size(), size + 1);
        ASSERT_TRUE(block[0] == kCompressedFlag || block[0] == kStoredFlag);
        ASSERT_BYTES_EQ(Decompress(block), source);
    }
}

TEST(BlockCodec, MalformedBlocksAreRejected)
{
    struct Case {
        const char* name;
        Bytes block;
        const char* message;
    };
    // The shared message for an item whose bytes run past the end of the block.
    const std::string cut = "Corrupt compressed data: item cut off by the end of the block";
    const Case cases[] = {
        {"empty block", {}, "Corrupt compressed data: empty block"},
        {"coded block of one byte", Hex("40"), "Corrupt compressed data: control word cut off by the end of the block"},
        {"coded block of two bytes", Hex("40 00"), "Corrupt compressed data: control word cut off by the end of the block"},
        {"second control word cut off", Concat({Hex("40 00 00"), Repeat(0x61, 16), Hex("80")}),
         "Corrupt compressed data: control word cut off by the end of the block"},
        {"control word with no item after it", Concat({Hex("40 00 00"), Repeat(0x61, 16), Hex("80 00")}), cut.c_str()},
        {"copy item cut off", Hex("40 40 00 61 00"), cut.c_str()},
        {"run item cut off", Hex("40 80 00 00 00 05"), cut.c_str()},
        {"copy from an empty output", Hex("40 80 00 00 10"),
         "Corrupt compressed data: copy reaches before the start of the block"},
        {"copy one byte further back than the output", Hex("40 20 00 61 62 00 30"),
         "Corrupt compressed data: copy reaches before the start of the block"},
        {"runs beyond the largest block",
         Concat({Hex("40 FF 00"), Hex("00 0F FF 41 00 0F FF 41 00 0F FF 41 00 0F FF 41"),
                 Hex("00 0F FF 41 00 0F FF 41 00 0F FF 41 00 0F FF 41")}),
         "Corrupt compressed data: block decodes to more than 32783 bytes"},
        {"literals beyond the largest block", Concat({Hex("80"), Repeat(0x61, kBlockSize + 1)}),
         "Corrupt compressed data: block decodes to more than 32783 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Decompress(c.block);
            ADD_FAILURE() << "accepted";
        } catch (const ECompressedDataError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

TEST(BlockCodec, FindMatchLooksBackAtMost4095Bytes)
{
    Bytes source(9000);
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<std::uint8_t>(i % 251); // no three-byte repeat within 251 bytes
    const std::size_t far = 251 * 17;                  // 4267: same bytes, too far back
    const std::size_t near = 251 * 16;                 // 4016: same bytes, close enough
    TMatch match;
    TMatchTable table;

    table.Clear();
    EXPECT_FALSE(FindMatch(table, source, 0, match));
    // Position 0 is recorded first. At 4267 the same bytes lie 4267 back, beyond 4095, so there is
    // no match, but 4267 is recorded in its turn.
    EXPECT_FALSE(FindMatch(table, source, far, match)) << "offset above 4095";
    EXPECT_TRUE(FindMatch(table, source, far + near, match)) << "the position before was recorded even without a match";
    EXPECT_EQ(match.position, far);
    EXPECT_EQ(match.length, kMaxCopyLength);

    table.Clear();
    // After Clear only position 10 is known, and 4016 bytes later the same bytes match it.
    EXPECT_FALSE(FindMatch(table, source, 10, match));
    EXPECT_TRUE(FindMatch(table, source, 10 + near, match));
    EXPECT_EQ(match.position, 10u);
}

TEST(BlockCodec, FindMatchStopsAtTheBlockEnd)
{
    const Bytes source = Hex("61 62 63 64 61 62 63");
    TMatch match;
    TMatchTable table;
    table.Clear();
    EXPECT_FALSE(FindMatch(table, source, 0, match));
    // The three bytes at 4 equal those at 0, and only three bytes remain, so the length is 3.
    ASSERT_TRUE(FindMatch(table, source, 4, match));
    EXPECT_EQ(match.position, 0u);
    EXPECT_EQ(match.length, 3u);
    EXPECT_FALSE(FindMatch(table, source, 5, match)); // two bytes left: never a match
    EXPECT_FALSE(FindMatch(table, source, 6, match));
}

} // namespace

TEST(BlockCodec, EachCoderOwnsItsMatchTable)
{
    // Two coders with tables of their own, interleaved, give what one coder gives alone: no state is
    // shared, and nothing has to be set up before coding.
    Bytes text;
    // A 17-character text repeated, so matches are found throughout.
    for (int i = 0; i < 5000; ++i)
        text.push_back(static_cast<std::uint8_t>("web-safe colours "[i % 17]));
    const Bytes alone = Compress(text);
    // Each coder gets a table of its own from NewMatchTable.
    auto first = NewMatchTable();
    auto second = NewMatchTable();
    std::memset(second->entries, 0x5A, sizeof second->entries); // whatever the memory held before
    Bytes a(text.size() + kCodingSlack), b(text.size() + kCodingSlack);
    TMatch match;
    FindMatch(*second, text, 100, match); // the other coder in the middle of its work
    // Both results equal the lone Compress, so coding does not depend on what a table held before
    // or on work done with another table.
    a.resize(CompressBlock(*first, text, a));
    b.resize(CompressBlock(*second, text, b));
    EXPECT_EQ(a, alone);
    EXPECT_EQ(b, alone);
}
