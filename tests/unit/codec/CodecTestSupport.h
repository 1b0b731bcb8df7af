/*
 * Builds and compares byte strings for the codec tests: Hex, Repeat, Concat and LittleEndian32
 * assemble inputs, and ToHex renders bytes so that EXPECT_BYTES_EQ shows a readable difference.
 * TestSeed fixes one seed per process, and RandomData draws from an mt19937 seeded from it or from
 * a constant to make noise, words, runs, copies of earlier stretches, or a mix.
 */
#pragma once
// Byte helpers shared by the codec tests.

#include "FileSrc/BlockCodec.h"
#include "platform/core/HexDigits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// "40 80 00" -> {0x40, 0x80, 0x00}; spaces are ignored.
inline Bytes Hex(std::string_view text)
{
    Bytes bytes;
    // Holds the first digit of a pair, or -1 when none is pending; a trailing odd digit is never
    // paired, so "4 0 8" gives only {0x40}.
    int high = -1;
    for (const char c : text) {
        if (c == ' ')
            continue;
        const int digit = huebox::HexDigitValue(c);
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high << 4 | digit));
            high = -1;
        }
    }
    return bytes;
}

inline Bytes Repeat(std::uint8_t byte, std::size_t count) { return Bytes(count, byte); }

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline Bytes LittleEndian32(std::uint32_t value)
{
    // Least significant byte first: 12 gives {0x0C, 0x00, 0x00, 0x00}, matching how ChunksOf reads
    // the container's lengths.
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value >> 16),
            static_cast<std::uint8_t>(value >> 24)};
}

inline std::string ToHex(const Bytes& bytes, std::size_t limit = 64)
{
    std::string text;
    // Two hex digits, a space and the terminating NUL fill exactly four chars.
    char digits[4];
    for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
        std::snprintf(digits, sizeof digits, "%02X ", bytes[i]);
        text += digits;
    }
    // Past the limit the full size is appended, so two strings of different sizes still render
    // differently.
    if (bytes.size() > limit)
        text += "... (" + std::to_string(bytes.size()) + " bytes)";
    return text;
}

// Compares long byte strings without flooding the log.
#define EXPECT_BYTES_EQ(actual, expected) EXPECT_EQ(ToHex(actual, 200000), ToHex(expected, 200000))
#define ASSERT_BYTES_EQ(actual, expected) ASSERT_EQ(ToHex(actual, 200000), ToHex(expected, 200000))

// A seed chosen per run and printed, so that a failing random case can be replayed by setting
// HUEBOX_TEST_SEED.
inline std::uint32_t TestSeed()
{
    // Initialised once per process, so every test shares the seed and the line is printed once.
    static const std::uint32_t seed = [] {
        const char* fixed = std::getenv("HUEBOX_TEST_SEED");
        const std::uint32_t value = fixed ? static_cast<std::uint32_t>(std::stoul(fixed)) : std::random_device{}();
        std::printf("random seed %u (set HUEBOX_TEST_SEED=%u to repeat)\n", value, value);
        return value;
    }();
    return seed;
}

// Data of the kinds the codec meets: noise, text, long runs, repeated stretches, and mixtures.
inline Bytes RandomData(std::mt19937& random, std::size_t size)
{
    Bytes bytes;
    bytes.reserve(size);
    // The kind is drawn once per call; kinds 0 to 3 repeat one piece type, and kind 4 draws a
    // fresh piece type on each step.
    const int kind = static_cast<int>(random() % 5);
    static const char* const words[] = {"colour ", "palette ", "#FF9966", " web ", "safe", "<TD bgcolor=\"", "\r\n"};
    while (bytes.size() < size) {
        const int piece = kind == 4 ? static_cast<int>(random() % 4) : kind;
        switch (piece) {
        case 0: bytes.push_back(static_cast<std::uint8_t>(random())); break;
        case 1: {
            const char* word = words[random() % std::size(words)];
            bytes.insert(bytes.end(), word, word + std::char_traits<char>::length(word));
            break;
        }
        // A run of 1 to 5000 bytes, each 0, 1 or 2.
        case 2: bytes.insert(bytes.end(), random() % 5000 + 1, static_cast<std::uint8_t>(random() % 3)); break;
        case 3:
            // Copies up to 40 bytes from an earlier offset, clamped so that from + length stays
            // within what already existed; with eight bytes or fewer, one byte from 0 to 3 is
            // added instead.
            if (bytes.size() > 8) {
                const std::size_t from = random() % bytes.size();
                const std::size_t length = std::min<std::size_t>(random() % 40 + 1, bytes.size() - from);
                for (std::size_t i = 0; i < length; ++i)
                    bytes.push_back(bytes[from + i]);
            } else {
                bytes.push_back(static_cast<std::uint8_t>(random() % 4));
            }
            break;
        }
    }
    // Pieces can overshoot, so the result is cut back to exactly size.
    bytes.resize(size);
    return bytes;
}
