// palette.gif as the build wrote it: the bytes of its fixed structure, then every pixel as
// Qt's own GIF reader (the one the palette viewer uses) decodes it.

#include "GeneratedArt.h"

#include "tools/palette/PaletteRules.h"

#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>

namespace huebox::palette {
namespace {

using test::decodeGenerated;
using test::readGenerated;
using test::rgbOf;

// A GIF starts with a 6-byte signature and a 7-byte logical screen descriptor, so the global
// colour table begins at byte 13.
constexpr int kColourTableOffset = 13;
// The table holds 256 entries of three bytes each.
constexpr int kImageDescriptorOffset = kColourTableOffset + 3 * 256;  // 781
// The image descriptor takes 10 bytes (the 0x2C separator plus nine), and the LZW code size
// follows it.
constexpr int kCodeSizeOffset = kImageDescriptorOffset + 10;           // 791

// The cast to unsigned char stops bytes of 0x80 and above from reading as negative.
int byteAt(const QByteArray& bytes, int offset) { return static_cast<unsigned char>(bytes[offset]); }

// GIF words are little-endian: for example, the bytes C2 00 give 194.
int wordAt(const QByteArray& bytes, int offset) { return byteAt(bytes, offset) | byteAt(bytes, offset + 1) << 8; }

class PaletteGifFile : public testing::Test {
protected:
    void SetUp() override {
        bytes = readGenerated("palette.gif");
        // A fatal failure in SetUp skips the test body, and a size above 794 covers every fixed
        // offset the tests read.
        ASSERT_GT(bytes.size(), kCodeSizeOffset + 3) << "palette.gif is too short to hold its structure";
    }
    QByteArray bytes;
};

TEST_F(PaletteGifFile, HeaderAndLogicalScreen) {
    EXPECT_EQ(bytes.left(6), QByteArray("GIF89a"));
    EXPECT_EQ(wordAt(bytes, 6), 194);
    EXPECT_EQ(wordAt(bytes, 8), 170);
    EXPECT_EQ(byteAt(bytes, 10), 0xF7) << "global table, 8-bit resolution, unsorted, 256 entries";
    EXPECT_EQ(byteAt(bytes, 11), 0) << "background colour index";
    EXPECT_EQ(byteAt(bytes, 12), 0) << "pixel aspect ratio";
}

TEST_F(PaletteGifFile, GlobalColourTableInItsOrder) {
    auto entry = [&](int i) {
        const int at = kColourTableOffset + 3 * i;
        return Rgb{static_cast<std::uint8_t>(byteAt(bytes, at)), static_cast<std::uint8_t>(byteAt(bytes, at + 1)),
                   static_cast<std::uint8_t>(byteAt(bytes, at + 2))};
    };
    // Spot checks with known codes come before the full comparison against colourTableEntry.
    EXPECT_EQ(toHex(entry(1)), "#330000");
    EXPECT_EQ(toHex(entry(36)), "#000033");
    EXPECT_EQ(toHex(entry(215)), "#FFFFFF");
    for (int i = 0; i < kColourTableSize; ++i)
        EXPECT_EQ(entry(i), colourTableEntry(i)) << "entry " << i;
}

TEST_F(PaletteGifFile, OneFrameWithoutExtensionsAndATrailer) {
    EXPECT_EQ(byteAt(bytes, kImageDescriptorOffset), 0x2C)
        << "the colour table must be followed at once by the image, not by an extension (0x21)";
    EXPECT_EQ(wordAt(bytes, kImageDescriptorOffset + 1), 0) << "left";
    EXPECT_EQ(wordAt(bytes, kImageDescriptorOffset + 3), 0) << "top";
    EXPECT_EQ(wordAt(bytes, kImageDescriptorOffset + 5), 194);
    EXPECT_EQ(wordAt(bytes, kImageDescriptorOffset + 7), 170);
    EXPECT_EQ(byteAt(bytes, kImageDescriptorOffset + 9), 0) << "no local table, not interlaced";
    EXPECT_EQ(byteAt(bytes, kCodeSizeOffset), 8) << "LZW minimum code size";

    // The data sub-blocks end with an empty one, and the trailer is the file's last byte.
    int at = kCodeSizeOffset + 1;
    // Each data sub-block is a length byte followed by that many bytes, and a zero length ends the
    // chain.
    while (at < bytes.size() && byteAt(bytes, at) != 0)
        at += 1 + byteAt(bytes, at);
    ASSERT_LT(at, bytes.size()) << "the image data runs past the end of the file";
    // at points to the zero terminator, so the trailer is at at + 1 and the file size must be at +
    // 2.
    EXPECT_EQ(at + 2, bytes.size()) << "exactly one byte, the trailer, follows the image data";
    EXPECT_EQ(byteAt(bytes, static_cast<int>(bytes.size()) - 1), 0x3B);
}

TEST(PaletteGifPixels, QtDecodesEveryPixelAsTheRulesDrawIt) {
    const QImage image = decodeGenerated("palette.gif", "gif");
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.width(), kImageWidth);
    ASSERT_EQ(image.height(), kImageHeight);
    int wrong = 0;
    for (int y = 0; y < kImageHeight; ++y) {
        for (int x = 0; x < kImageWidth; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Every pixel must also be opaque, because a transparent pixel would hide a correct
            // colour.
            if (qAlpha(pixel) != 255 || rgbOf(pixel) != pixelColour(x, y)) {
                // Only the first ten mismatches are reported, but all of them are counted.
                if (++wrong <= 10) {
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << toHex(rgbOf(pixel)) << " alpha "
                                  << qAlpha(pixel) << ", expected " << toHex(pixelColour(x, y));
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels that differ from the rules";
}

}  // namespace
}  // namespace huebox::palette
