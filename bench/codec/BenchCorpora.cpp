/*
 * Generates the three benchmark corpora from mt19937 engines with fixed seeds 1, 2 and 3, one per
 * corpus, using only raw engine output. Each generator appends whole units until the requested
 * size is reached or passed, then cuts the result to exactly that size. The units are sentences or
 * HTML rows, 24-byte records or code-like stretches, and complete GIF files. The GIFs are encoded
 * by giflib straight into the corpus vector through an output callback. A size of zero gives an
 * empty corpus.
 */
#include "BenchCorpora.h"

#include <gif_lib.h>

#include <cstring>
#include <random>
#include <stdexcept>
#include <string>

namespace {

// Raw engine output only: the standard distributions differ between libraries.
std::uint32_t Below(std::mt19937& random, std::uint32_t limit) { return random() % limit; }

} // namespace

Bytes TextCorpus(std::size_t size)
{
    static const char* const words[] = {
        "the",     "of",     "and",   "a",      "to",      "in",      "is",      "colour",  "you",    "that",
        "it",      "he",     "was",   "for",    "on",      "are",     "as",      "with",    "his",    "they",
        "palette", "web",    "safe",  "chart",  "designer", "hexadecimal", "pointer", "window", "sample", "recent",
        "clipboard", "picked", "shows", "twelve", "between", "browser", "program", "value",  "image",  "click"};
    std::mt19937 random(1);
    std::string text;
    while (text.size() < size) {
        // One step in eight emits an HTML table cell instead of a sentence. Each of its six digits
        // is drawn from "0369CF", so the code is web-safe, and the same code fills both
        // attributes.
        if (Below(random, 8) == 0) {
            const char* const hex = "0369CF";
            std::string code = "#";
            for (int i = 0; i < 6; ++i)
                code += hex[Below(random, 6)];
            text += "<TD bgcolor=\"" + code + "\"><A HREF=\"" + code + "\">&nbsp;</A></TD>\r\n";
            continue;
        }
        // Sentences run from 4 to 17 words.
        const std::uint32_t sentence = 4 + Below(random, 14);
        for (std::uint32_t i = 0; i < sentence; ++i) {
            // Frequent words far more often than rare ones, as in real text.
            const std::uint32_t pick = Below(random, std::size(words)) * Below(random, std::size(words)) / std::size(words);
            std::string word = words[pick];
            if (i == 0)
                word[0] = static_cast<char>(word[0] - 'a' + 'A');
            text += word;
            text += i + 1 == sentence ? ". " : " ";
        }
        if (Below(random, 4) == 0)
            text += "\r\n";
    }
    // The loop can overshoot by up to one row or sentence, so only the first size characters are
    // kept.
    return Bytes(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(size));
}

Bytes BinaryCorpus(std::size_t size)
{
    std::mt19937 random(2);
    Bytes bytes;
    const auto put = [&](const void* value, std::size_t n) {
        const auto* p = static_cast<const std::uint8_t*>(value);
        bytes.insert(bytes.end(), p, p + n);
    };
    std::uint32_t id = 1000;
    while (bytes.size() < size) {
        if (Below(random, 16) == 0) { // a stretch of code-like bytes
            static const std::uint8_t opcodes[] = {0x48, 0x89, 0x8B, 0xE8, 0xC3, 0x0F, 0x85, 0x74, 0x83, 0xFF, 0x00, 0x45};
            // Each of the 16 to 215 bytes is, two times in three, one of the table's bytes;
            // otherwise it is the low byte of a raw draw.
            for (std::uint32_t i = 0, n = 16 + Below(random, 200); i < n; ++i)
                bytes.push_back(Below(random, 3) ? opcodes[Below(random, std::size(opcodes))]
                                                 : static_cast<std::uint8_t>(random()));
            continue;
        }
        // Ids rise by 1 to 3 per record, so they look like a sparse counter.
        id += 1 + Below(random, 3);
        const std::uint16_t small = static_cast<std::uint16_t>(Below(random, 100));
        const float measure = static_cast<float>(Below(random, 100000)) / 100.0f;
        const std::uint64_t pointer = 0x00007F3A12000000ull + Below(random, 1 << 20) * 16;
        const std::uint8_t flags = static_cast<std::uint8_t>(Below(random, 4));
        const std::uint8_t padding[3] = {0, 0, 0};
        // Each record is 24 bytes, copied in the host's byte order: id, small, flags, a pad byte,
        // measure, three pad bytes, flags again and pointer.
        put(&id, 4);
        put(&small, 2);
        put(&flags, 1);
        put(padding, 1);
        put(&measure, 4);
        put(padding, 3);
        put(&flags, 1);
        put(&pointer, 8);
    }
    // Drops the tail of the last record or stretch that passed size.
    bytes.resize(size);
    return bytes;
}

namespace {

int AppendToBytes(GifFileType* gif, const GifByteType* data, int length)
{
    // EGifOpen stored the output vector as UserData. Returning length tells giflib that every byte
    // was taken.
    auto* bytes = static_cast<Bytes*>(gif->UserData);
    bytes->insert(bytes->end(), data, data + length);
    return length;
}

// One GIF of a colour chart in the palette's layout, with some pixel noise so that it is not all flat.
void AppendChartGif(Bytes& out, std::mt19937& random)
{
    constexpr int width = 388;
    constexpr int height = 340;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, AppendToBytes, &error);
    if (!gif)
        throw std::runtime_error("EGifOpen failed");
    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    for (int i = 0; i < 256; ++i) {
        const int v[6] = {0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF};
        // Entry i takes red from i % 6, green from i / 6 % 6 and blue from i / 36; i = 7 gives
        // 0x33, 0x33, 0x00. Entries 216 to 255 stay black.
        map->Colors[i] = i < 216 ? GifColorType{static_cast<GifByteType>(v[i % 6]), static_cast<GifByteType>(v[i / 6 % 6]),
                                                static_cast<GifByteType>(v[i / 36])}
                                 : GifColorType{0, 0, 0};
    }
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 8, 0, map);
    EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
    std::vector<GifPixelType> line(width);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Cells are 24 pixels square with a two-pixel border of index 0, and one pixel in ten
            // is shifted by 0 to 2 indices. The % 216 keeps every index among the web-safe
            // entries: the bottom-right cell number 240 becomes 24.
            const int cell = (y / 24) * 16 + (x / 24);
            const bool border = x % 24 < 2 || y % 24 < 2;
            line[static_cast<std::size_t>(x)] =
                static_cast<GifPixelType>(border ? 0 : (cell + (Below(random, 10) == 0 ? Below(random, 3) : 0)) % 216);
        }
        EGifPutLine(gif, line.data(), width);
    }
    GifFreeMapObject(map);
    EGifCloseFile(gif, &error);
}

} // namespace

Bytes GifCorpus(std::size_t size)
{
    std::mt19937 random(3);
    Bytes bytes;
    // The engine carries on across GIFs, so each chart's noise differs from the last.
    while (bytes.size() < size)
        AppendChartGif(bytes, random);
    bytes.resize(size);
    return bytes;
}
