#pragma once
// Unsigned integers stored least significant byte first, as in the container, the stored-file data
// and ELF files of this machine.

#include <cstdint>

namespace huebox {

// The `size`-byte (at most 8) little-endian integer at `bytes`.
constexpr std::uint64_t GetLittleEndian(const std::uint8_t* bytes, int size)
{
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

constexpr std::uint32_t GetLittleEndian32(const std::uint8_t* bytes) { return static_cast<std::uint32_t>(GetLittleEndian(bytes, 4)); }

constexpr void PutLittleEndian32(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace huebox
