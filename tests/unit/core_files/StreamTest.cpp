/*
 * Checks that memory and file streams behave alike under reads, writes and seeks. It also covers
 * how a memory stream fills a gap past its end, how CopyFrom handles exact, zero, too-large and
 * negative counts, how a file stream's open modes treat existing content, and which error each
 * failure raises with which message. Iota makes patterned data and ExpectMessage checks both the
 * exception type and its text. CheckReadWriteSeek holds the shared expectations and is run once on
 * a TMemoryStream and once on a TFileStream.
 */
#include "FileSizeLimit.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Stream.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

using huebox::FileMode;
using huebox::SeekOrigin;
using huebox::TFileStream;
using huebox::TMemoryStream;
using huebox::TStream;

namespace {

// Fills the buffer with 1, 2, 3, … in std::uint8_t, so the values wrap modulo 256. For example,
// index 254 holds 255 and index 255 holds 0, and long buffers repeat.
std::vector<std::uint8_t> Iota(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
    return bytes;
}

// FAIL() records a fatal failure and returns when the action does not throw. An exception of any
// type other than Error is not caught here, and gtest reports it as a failure of the test.
template <class Error>
void ExpectMessage(const std::function<void()>& action, const std::string& message)
{
    try {
        action();
        FAIL() << "no error, expected \"" << message << "\"";
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(), message);
    }
}

// The same behaviour is asked of both kinds of stream: a reader of a container or a file must not
// care which one it gets.
void CheckReadWriteSeek(TStream& stream)
{
    // Trace: bytes 1..10 are written, then 0xAA and 0xBB overwrite positions 2 and 3. Seeking 0
    // from the end gives 10, and -3 from there gives 7. A 16-byte Read then returns only the 3
    // bytes left (8, 9, 10).
    const auto bytes = Iota(10);
    stream.WriteBuffer(bytes.data(), 10);
    EXPECT_EQ(stream.Position(), 10);
    EXPECT_EQ(stream.Size(), 10);
    EXPECT_EQ(stream.Position(), 10) << "Size() must not move the position";

    stream.SetPosition(2);
    const std::uint8_t patch[2] = {0xAA, 0xBB};
    stream.WriteBuffer(patch, 2);
    EXPECT_EQ(stream.Seek(0, SeekOrigin::End), 10);
    EXPECT_EQ(stream.Seek(-3, SeekOrigin::Current), 7);

    std::uint8_t buffer[16] = {};
    EXPECT_EQ(stream.Read(buffer, 16), 3) << "a read is short only at the end";
    EXPECT_EQ(buffer[0], 8);
    // At the end, Read returns 0 rather than raising. Only ReadBuffer treats a short read as an
    // error.
    EXPECT_EQ(stream.Read(buffer, 16), 0);

    stream.SetPosition(0);
    stream.ReadBuffer(buffer, 10);
    EXPECT_EQ(std::vector<std::uint8_t>(buffer, buffer + 10),
              (std::vector<std::uint8_t>{1, 2, 0xAA, 0xBB, 5, 6, 7, 8, 9, 10}));

    // From position 8, only 2 bytes remain, so ReadBuffer of 3 must raise EReadError instead of
    // returning short. A seek before the beginning raises EStreamError.
    stream.SetPosition(8);
    ExpectMessage<huebox::EReadError>([&] { stream.ReadBuffer(buffer, 3); }, "Stream read error");
    EXPECT_THROW(stream.Seek(-1, SeekOrigin::Beginning), huebox::EStreamError);
}

TEST(Stream, MemoryStreamReadsWritesAndSeeks)
{
    TMemoryStream stream;
    CheckReadWriteSeek(stream);
}

TEST(Stream, FileStreamReadsWritesAndSeeks)
{
    TempFolder folder;
    // The path lies in a fresh temporary folder, so Create starts from an empty file, just as a
    // new TMemoryStream starts empty.
    TFileStream stream(folder / "data.bin", FileMode::Create);
    CheckReadWriteSeek(stream);
}

TEST(Stream, MemoryStreamGapAfterEndReadsAsZeros)
{
    // The stream starts with two bytes, and the position is set 2 past the end. Writing at index 4
    // fills indexes 2 and 3 with zeros and makes the size 5. Clear then empties the bytes and
    // moves the position back to 0.
    TMemoryStream stream(std::vector<std::uint8_t>{1, 2});
    stream.SetPosition(4);
    const std::uint8_t byte = 9;
    stream.WriteBuffer(&byte, 1);
    EXPECT_EQ(stream.Bytes(), (std::vector<std::uint8_t>{1, 2, 0, 0, 9}));
    stream.Clear();
    EXPECT_TRUE(stream.Bytes().empty());
    EXPECT_EQ(stream.Position(), 0);
}

TEST(Stream, CopyFromCopiesExactlyCountBytes)
{
    // Starting at position 5, 150000 bytes are copied, so the copy holds source bytes 5..150004
    // and the source stops at 150005. That leaves 49995 bytes, so the later request for 50000
    // cannot be met and raises EReadError. A negative count is also a read error.
    const auto bytes = Iota(200000); // more than one internal buffer's worth
    TMemoryStream source(bytes);
    source.SetPosition(5);
    TMemoryStream destination;
    EXPECT_EQ(destination.CopyFrom(source, 150000), 150000);
    EXPECT_EQ(destination.Bytes(), std::vector<std::uint8_t>(bytes.begin() + 5, bytes.begin() + 150005));
    EXPECT_EQ(source.Position(), 150005);

    EXPECT_EQ(destination.CopyFrom(source, 0), 0);
    EXPECT_EQ(destination.Size(), 150000) << "a count of 0 copies nothing";

    ExpectMessage<huebox::EReadError>([&] { destination.CopyFrom(source, 50000); }, "Stream read error");
    ExpectMessage<huebox::EReadError>([&] { destination.CopyFrom(source, -1); }, "Stream read error");
}

TEST(Stream, FileStreamCreateEmptiesAnExistingFile)
{
    TempFolder folder;
    const std::string path = folder / "temp.gif";
    // The old content is longer than what is written next, so any leftover tail would show in the
    // result. The inner braces close the stream before ReadBytes looks at the file.
    WriteBytes(path, "old content");
    {
        TFileStream stream(path, FileMode::Create);
        EXPECT_EQ(stream.Size(), 0);
        stream.WriteBuffer("new", 3);
    }
    EXPECT_EQ(ReadBytes(path), "new");
}

TEST(Stream, FileStreamOpenWriteKeepsContent)
{
    TempFolder folder;
    const std::string path = folder / "file.bin";
    // OpenWrite keeps the six existing bytes, and only positions 2 and 3 are overwritten.
    WriteBytes(path, "abcdef");
    {
        TFileStream stream(path, FileMode::OpenWrite);
        stream.SetPosition(2);
        stream.WriteBuffer("XY", 2);
    }
    EXPECT_EQ(ReadBytes(path), "abXYef");
}

TEST(Stream, FileStreamOpenErrorsNameThePath)
{
    TempFolder folder;
    const std::string missing = folder / "missing.gif";
    const std::string directory = folder.Path().string();
    // Both open modes must raise EFOpenError with the full path, both for a missing file and for a
    // path that is a folder. Create in a missing folder raises EFCreateError instead.
    for (const FileMode mode : {FileMode::OpenRead, FileMode::OpenWrite}) {
        ExpectMessage<huebox::EFOpenError>([&] { TFileStream(missing, mode); }, "Cannot open file " + missing);
        ExpectMessage<huebox::EFOpenError>([&] { TFileStream(directory, mode); }, "Cannot open file " + directory);
    }
    const std::string nowhere = folder / "no such folder/temp.gif";
    ExpectMessage<huebox::EFCreateError>([&] { TFileStream(nowhere, FileMode::Create); }, "Cannot create file " + nowhere);
}

TEST(Stream, FileStreamShortWriteRaisesWriteError)
{
    TempFolder folder;
    TFileStream stream(folder / "big.bin", FileMode::Create);
    // The buffer is 2 << 20 bytes, twice the 1 << 20 limit given to FileSizeLimit. The ASSERT
    // stops the test when the limit is not active, so the EWriteError expectation only runs with
    // the limit in force.
    const std::vector<std::uint8_t> bytes(2 << 20, 0x5A);
    FileSizeLimit limit(1 << 20);
    ASSERT_TRUE(limit.Active());
    ExpectMessage<huebox::EWriteError>([&] { stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size())); },
                                       "Stream write error");
}

} // namespace
