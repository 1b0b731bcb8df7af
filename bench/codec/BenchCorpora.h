#pragma once
// Deterministic data for the codec benchmarks: made here, so every run measures the same bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// English-like text with HTML lines such as the program's pages.
Bytes TextCorpus(std::size_t size);
// Structured binary data: records of counters, small numbers, floats and pointers, and code-like
// byte stretches.
Bytes BinaryCorpus(std::size_t size);
// GIF files of web-safe colour charts with noise (LZW inside: barely compressible, like the palette
// image that the program carries).
Bytes GifCorpus(std::size_t size);
