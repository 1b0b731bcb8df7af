/*
 * Tests TCompressStream's container: a six-byte signature, a four-byte little-endian total of the
 * bytes that follow, then chunks that are each a four-byte length and a block. Pack writes a
 * container through WriteCompressed, and ChunksOf splits one apart, checking its framing so that
 * tests can inspect single blocks with DecompressBlock. The cases cover byte-exact output, one
 * chunk per kBlockSize of source, round trips, where each stream is left positioned, short
 * sources, destinations that refuse writes, and malformed containers with their exact error
 * messages and the output that was written before the failure.
 */
#include "CodecTestSupport.h"
#include "FileSrc/BlockCodec.h"
#include "FileSrc/CompressStream.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Stream.h"

#include <gtest/gtest.h>

#include <functional>

using namespace huebox;

namespace {

// Announces exactly source.size() bytes, so the writer reads the whole source.
Bytes Pack(const Bytes& source)
{
    TMemoryStream in(source);
    TMemoryStream out;
    TCompressStream().WriteCompressed(in, out, static_cast<std::int64_t>(source.size()));
    return out.Bytes();
}

struct Chunk {
    std::uint32_t length;
    Bytes block;
};

// Splits a container into its chunks, checking the framing on the way.
std::vector<Chunk> ChunksOf(const Bytes& container)
{
    std::vector<Chunk> chunks;
    // Uses EXPECT rather than ASSERT, so a bad frame is reported while the split still goes on.
    EXPECT_GE(container.size(), 10u);
    EXPECT_EQ(Bytes(container.begin(), container.begin() + 6), Hex("50 4D 43 53 31 30"));
    const auto read32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(container[at] | container[at + 1] << 8 | container[at + 2] << 16 |
                                          container[at + 3] << 24);
    };
    // The total leaves out the six signature bytes and the four total bytes themselves.
    EXPECT_EQ(read32(6), container.size() - 10) << "total";
    // Stops once fewer than four bytes remain for another length field.
    for (std::size_t at = 10; at + 4 <= container.size();) {
        const std::uint32_t length = read32(at);
        chunks.push_back({length, Bytes(container.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                        container.begin() + static_cast<std::ptrdiff_t>(at + 4 + length))});
        at += 4 + length;
    }
    return chunks;
}

// The output buffer holds kBlockSize bytes; the returned count is how many bytes the block decoded
// to.
std::size_t DecodedSize(const Chunk& chunk)
{
    std::vector<std::uint8_t> output(kBlockSize);
    return DecompressBlock(chunk.block, output);
}

TEST(CompressStream, TwelveByteExampleIsByteIdentical)
{
    // A three-byte pattern repeated four times: total 0x0C = 12 = 4 length bytes + an 8-byte
    // block.
    const Bytes container = Pack(Hex("61 62 63 61 62 63 61 62 63 61 62 63"));
    EXPECT_BYTES_EQ(container, Hex("50 4D 43 53 31 30 0C 00 00 00 08 00 00 00 40 10 00 61 62 63 00 36"));
}

TEST(CompressStream, OneChunkPerBlockOfSource)
{
    std::mt19937 random(7);
    // One byte past a full block, so a second chunk has to be made for the last byte.
    const Bytes source = RandomData(random, kBlockSize + 1);

    const auto two = ChunksOf(Pack(source));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(DecodedSize(two[0]), kBlockSize);
    // The lone byte goes out stored: kStoredFlag followed by the byte itself, 2 bytes.
    EXPECT_EQ(two[1].length, 2u);
    EXPECT_BYTES_EQ(two[1].block, (Bytes{kStoredFlag, source.back()}));

    // Without that byte the first block is encoded identically, so a block's encoding does not
    // depend on the data that follows it.
    const auto one = ChunksOf(Pack(Bytes(source.begin(), source.end() - 1)));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_BYTES_EQ(one[0].block, two[0].block);
}

TEST(CompressStream, RandomDataRoundTrips)
{
    // The offset gives this test a different stream from other tests seeded from TestSeed.
    std::mt19937 random(TestSeed() + 2);
    for (int round = 0; round < 40; ++round) {
        // Sizes from 0 to 119999; size 0 expects no chunks at all.
        const std::size_t size = random() % 120000;
        const Bytes source = RandomData(random, size);
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(size) + " bytes");
        const Bytes container = Pack(source);
        const auto chunks = ChunksOf(container);
        // Ceiling division: kBlockSize + 1 bytes gives 2 chunks, and exactly kBlockSize gives 1.
        ASSERT_EQ(chunks.size(), (size + kBlockSize - 1) / kBlockSize);
        TMemoryStream in(container);
        TMemoryStream out;
        TCompressStream().ReadCompressed(in, out);
        ASSERT_BYTES_EQ(out.Bytes(), source);
    }
}

TEST(CompressStream, ContainerIsWrittenAtTheDestinationPosition)
{
    // The destination already holds three bytes and is positioned at their end.
    TMemoryStream out(Hex("AA BB CC"));
    out.Seek(0, SeekOrigin::End);
    TMemoryStream in(Repeat(0x61, 20));
    TCompressStream().WriteCompressed(in, out, 20);
    EXPECT_EQ(out.Position(), out.Size());
    // The container follows the old bytes: total 0x0B = 11 = 4 length bytes + a 7-byte block for
    // 20 equal bytes.
    EXPECT_BYTES_EQ(out.Bytes(), Hex("AA BB CC 50 4D 43 53 31 30 0B 00 00 00 07 00 00 00 40 80 00 00 00 04 61"));
}

TEST(CompressStream, ReaderConsumesExactlyTheContainer)
{
    // A 16-byte container (6 + 4 + 4 + 2) followed by two stray bytes that must stay unread.
    TMemoryStream in(Concat({Hex("50 4D 43 53 31 30 06 00 00 00 02 00 00 00 80 41"), Hex("FE ED")}));
    TMemoryStream out(Hex("01"));
    out.Seek(0, SeekOrigin::End);
    TCompressStream().ReadCompressed(in, out);
    EXPECT_EQ(in.Position(), 16);
    // The block 80 41 decodes to the single byte 41, written after the existing 01.
    EXPECT_BYTES_EQ(out.Bytes(), Hex("01 41")) << "decoded bytes are appended";
}

TEST(CompressStream, WriterStopsAtTheEndOfAShortSource)
{
    // The announced count is larger than what the source holds (a file that shrank meanwhile).
    std::mt19937 random(11);
    // The source is shorter than the 5 * kBlockSize announced below.
    const Bytes source = RandomData(random, kBlockSize + 100);
    TMemoryStream in(source);
    TMemoryStream out;
    TCompressStream().WriteCompressed(in, out, 5 * static_cast<std::int64_t>(kBlockSize));
    const auto chunks = ChunksOf(out.Bytes());
    ASSERT_EQ(chunks.size(), 2u);
    // The writer stops at the end of the source: 2 chunks, the second decoding to the 100 leftover
    // bytes.
    EXPECT_EQ(DecodedSize(chunks[1]), 100u);

    // And a smaller count reads no further than it says.
    TMemoryStream again(source);
    TMemoryStream part;
    // Only 10 of the source's bytes are announced, so the input is left at position 10.
    TCompressStream().WriteCompressed(again, part, 10);
    EXPECT_EQ(again.Position(), 10);
    EXPECT_EQ(ChunksOf(part.Bytes()).size(), 1u);
}

// A destination that takes only so many bytes, like a full disk.
class FullStream : public TMemoryStream {
public:
    explicit FullStream(std::int64_t room) : room_(room) {}
    // room_ is an absolute position limit, not a remaining count: once Position() reaches it, each
    // write returns 0; before that a write is cut short to what fits.
    std::int64_t Write(const void* buffer, std::int64_t count) override
    {
        const std::int64_t n = std::min(count, room_ - Position());
        return n > 0 ? TMemoryStream::Write(buffer, n) : 0;
    }

private:
    std::int64_t room_;
};

TEST(CompressStream, DestinationThatCannotBeWrittenRaisesWriteError)
{
    // Room 3 runs out inside the signature, 12 inside the first chunk's length field, and 200
    // further on, inside block data.
    for (const std::int64_t room : {3, 12, 200}) {
        SCOPED_TRACE("room " + std::to_string(room));
        std::mt19937 random(3);
        TMemoryStream in(RandomData(random, 5000));
        FullStream out(room);
        try {
            TCompressStream().WriteCompressed(in, out, 5000);
            ADD_FAILURE() << "no error";
        } catch (const EWriteError& error) {
            EXPECT_EQ(error.Message(), "Stream write error");
        }
    }
    // Reading raises the same error when a decoded byte cannot be written.
    TMemoryStream in(Hex("50 4D 43 53 31 30 06 00 00 00 02 00 00 00 80 41"));
    FullStream out(0);
    EXPECT_THROW(TCompressStream().ReadCompressed(in, out), EWriteError);
}

struct MalformedContainer {
    const char* name;
    Bytes container;
    // The exact text Message() must return.
    const char* message;
    bool streamReadError; // EReadError rather than ECompressedDataError
    Bytes decodedBefore;  // what the destination holds afterwards
};

const Bytes kSignature = Hex("50 4D 43 53 31 30");
const Bytes kChunkA = Hex("02 00 00 00 80 41"); // decodes to "A"

TEST(CompressStream, MalformedContainersAreRejected)
{
    // Worked totals: "total ends inside a chunk length" declares 8, which covers kChunkA's 6 bytes
    // and only 2 bytes of the next length, so the byte 41 is written before the error. "Copy
    // before the block's start" declares 0x0F = 15 = 6 + 4 + 5. "Chunk length above 32784"
    // declares 0x9C44 = 40004 and a chunk length of 0x9C40 = 40000. Truncations surface as
    // EReadError from the stream, and inconsistent contents as ECompressedDataError.
    const MalformedContainer cases[] = {
        {"wrong signature", Hex("50 4D 43 53 31 31 06 00 00 00 02 00 00 00 80 41"), "Wrong file type", false, {}},
        {"not a container at all", Hex("47 49 46 38 39 61 C2 00 AA 00"), "Wrong file type", false, {}},
        {"cut inside the signature", Hex("50 4D 43"), "Stream read error", true, {}},
        {"cut inside the total", Hex("50 4D 43 53 31 30 06 00"), "Stream read error", true, {}},
        {"cut inside a chunk length", Concat({kSignature, Hex("06 00 00 00 02 00")}), "Stream read error", true, {}},
        {"cut inside a block", Concat({kSignature, Hex("0C 00 00 00"), kChunkA, Hex("02 00 00 00 80")}),
         "Stream read error", true, Hex("41")},
        {"total larger than the data", Concat({kSignature, Hex("FF 00 00 00"), kChunkA}), "Stream read error", true,
         Hex("41")},
        {"negative total", Concat({kSignature, Hex("FF FF FF FF"), kChunkA}),
         "Corrupt compressed data: negative total length -1", false, {}},
        {"chunk overruns the total", Concat({kSignature, Hex("05 00 00 00"), kChunkA}),
         "Corrupt compressed data: the chunks overrun the total length", false, {}},
        {"total ends inside a chunk length", Concat({kSignature, Hex("08 00 00 00"), kChunkA, kChunkA}),
         "Corrupt compressed data: the chunks overrun the total length", false, Hex("41")},
        {"chunk length above 32784", Concat({kSignature, Hex("44 9C 00 00 40 9C 00 00 80")}),
         "Corrupt compressed data: chunk length 40000 is above 32784", false, {}},
        {"chunk length with upper bytes set", Concat({kSignature, Hex("06 00 01 00 02 00 01 00 80 41")}),
         "Corrupt compressed data: chunk length 65538 is above 32784", false, {}},
        {"empty chunk", Concat({kSignature, Hex("04 00 00 00 00 00 00 00")}), "Corrupt compressed data: empty block", false,
         {}},
        {"block decoding past 32783 bytes",
         Concat({kSignature, Hex("2B 00 00 00 27 00 00 00 40 FF 80"), Hex("00 0F FF 41 00 0F FF 41 00 0F FF 41"),
                 Hex("00 0F FF 41 00 0F FF 41 00 0F FF 41 00 0F FF 41 00 0F FF 41 00 0F FF 41")}),
         "Corrupt compressed data: block decodes to more than 32783 bytes", false, {}},
        {"copy before the block's start, in a second chunk",
         Concat({kSignature, Hex("0F 00 00 00"), kChunkA, Hex("05 00 00 00 40 80 00 00 10")}),
         "Corrupt compressed data: copy reaches before the start of the block", false, Hex("41")},
        {"item cut off by the chunk's end", Concat({kSignature, Hex("09 00 00 00 05 00 00 00 40 80 00 00 00")}),
         "Corrupt compressed data: item cut off by the end of the block", false, {}},
        {"control word cut off by the chunk's end", Concat({kSignature, Hex("06 00 00 00 02 00 00 00 40 00")}),
         "Corrupt compressed data: control word cut off by the end of the block", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TMemoryStream in(c.container);
        TMemoryStream out;
        // Any other exception type escapes the loop and fails the test.
        try {
            TCompressStream().ReadCompressed(in, out);
            ADD_FAILURE() << "accepted";
        } catch (const EReadError& error) {
            EXPECT_TRUE(c.streamReadError) << error.what();
            EXPECT_EQ(error.Message(), c.message);
        } catch (const ECompressedDataError& error) {
            EXPECT_FALSE(c.streamReadError) << error.what();
            EXPECT_EQ(error.Message(), c.message);
        }
        // Chunks decoded before the failure stay in the destination, as with the byte 41 in "cut
        // inside a block".
        EXPECT_BYTES_EQ(out.Bytes(), c.decodedBefore);
    }
}

} // namespace
