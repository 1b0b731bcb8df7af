// Any bytes through the writer and back through the reader must come out unchanged; and a single
// block coded into a buffer of exactly count + 6 bytes decodes into one of exactly count bytes.
#include "FileSrc/BlockCodec.h"
#include "FileSrc/CompressStream.h"
#include "platform/core/Stream.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::unique_ptr<huebox::TMatchTable> table = huebox::NewMatchTable();

    const std::size_t count = std::min(size, huebox::kBlockSize);
    const auto coded = std::make_unique<std::uint8_t[]>(count + huebox::kCodingSlack);
    const std::size_t length =
        huebox::CompressBlock(*table, std::span(data, count), std::span(coded.get(), count + huebox::kCodingSlack));
    if (length < 1 || length > count + 1)
        std::abort();
    const auto decoded = std::make_unique<std::uint8_t[]>(count);
    if (huebox::DecompressBlock(std::span(coded.get(), length), std::span(decoded.get(), count)) != count ||
        (count > 0 && std::memcmp(decoded.get(), data, count) != 0))
        std::abort();

    huebox::TMemoryStream source(std::span(data, size));
    huebox::TMemoryStream container;
    huebox::TCompressStream().WriteCompressed(source, container, static_cast<std::int64_t>(size));
    container.SetPosition(0);
    huebox::TMemoryStream back;
    huebox::TCompressStream().ReadCompressed(container, back);
    if (back.Bytes().size() != size || (size > 0 && std::memcmp(back.Bytes().data(), data, size) != 0) ||
        container.Position() != container.Size())
        std::abort();
    return 0;
}
