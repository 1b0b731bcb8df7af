/*
 * Encodes the palette image as a GIF in a byte vector; giflib's output callback appends each chunk
 * to the vector. The global colour table comes from colourTableEntry, and each pixel's index from
 * colourTableIndex(pixelColour(x, y)). GifHandle closes the giflib handle on every path, but only
 * the explicit close before returning reports a failure.
 */
#include "tools/palette/PaletteGif.h"

#include "tools/palette/PaletteRules.h"

#include <gif_lib.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

namespace huebox::palette {

namespace {

int appendToBuffer(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<unsigned char>*>(gif->UserData);
    // Returning length tells giflib the whole chunk was taken; the vector grows as needed.
    out->insert(out->end(), data, data + length);
    return length;
}

[[noreturn]] void fail(const char* step, int error) {
    const char* reason = GifErrorString(error);
    throw std::runtime_error(std::string("GIF encoding failed at ") + step + ": " +
                             (reason != nullptr ? reason : "unknown error"));
}

// Owns the giflib handle so that every exit path closes it.
class GifHandle {
public:
    explicit GifHandle(std::vector<unsigned char>& out) {
        int error = 0;
        gif_ = EGifOpen(&out, appendToBuffer, &error);
        if (gif_ == nullptr)
            fail("open", error);
    }
    GifHandle(const GifHandle&) = delete;
    GifHandle& operator=(const GifHandle&) = delete;
    ~GifHandle() {
        if (gif_ != nullptr) {
            int ignored = 0;
            EGifCloseFile(gif_, &ignored);
        }
    }
    GifFileType* get() const { return gif_; }
    void close() {
        int error = 0;
        // The member is cleared before EGifCloseFile, so the destructor never closes this handle
        // again, whether or not the call fails.
        GifFileType* gif = gif_;
        gif_ = nullptr;
        if (EGifCloseFile(gif, &error) != GIF_OK)
            fail("close", error);
    }

private:
    GifFileType* gif_ = nullptr;
};

struct ColourMapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

}  // namespace

std::vector<unsigned char> encodePaletteGif() {
    std::array<GifColorType, kColourTableSize> colours{};
    for (int i = 0; i < kColourTableSize; ++i) {
        const Rgb entry = colourTableEntry(i);
        colours[static_cast<std::size_t>(i)] = GifColorType{entry.r, entry.g, entry.b};
    }
    const std::unique_ptr<ColorMapObject, ColourMapDeleter> map(GifMakeMapObject(kColourTableSize, colours.data()));
    if (!map)
        throw std::runtime_error("GIF encoding failed: out of memory for the colour table");

    std::vector<unsigned char> out;
    // out is declared before gif, so it outlives the handle that writes into it.
    GifHandle gif(out);
    // Without this giflib writes GIF87a for a file that has no extension blocks.
    EGifSetGifVersion(gif.get(), true);
    // Colour resolution 8 bits and 256 unsorted entries give the packed field 0xF7.
    constexpr int kColourResolution = 8;
    constexpr int kBackgroundIndex = 0;
    if (EGifPutScreenDesc(gif.get(), kImageWidth, kImageHeight, kColourResolution, kBackgroundIndex, map.get()) !=
        GIF_OK)
        fail("screen descriptor", gif.get()->Error);
    // A null colour map makes the frame use the global table; false asks for a frame that is not
    // interlaced.
    if (EGifPutImageDesc(gif.get(), 0, 0, kImageWidth, kImageHeight, false, nullptr) != GIF_OK)
        fail("image descriptor", gif.get()->Error);

    std::array<GifPixelType, kImageWidth> line{};
    for (int y = 0; y < kImageHeight; ++y) {
        for (int x = 0; x < kImageWidth; ++x)
            line[static_cast<std::size_t>(x)] = static_cast<GifPixelType>(colourTableIndex(pixelColour(x, y)));
        if (EGifPutLine(gif.get(), line.data(), kImageWidth) != GIF_OK)
            fail("image data", gif.get()->Error);
    }
    // Closing writes the GIF trailer, so out is complete only after this call.
    gif.close();
    return out;
}

}  // namespace huebox::palette
