// Throughput of the block codec beside zlib level 1 and LZ4 on the same 32783-byte blocks. Compare
// the MB/s figures of one run: the ratios are what matters, not the absolute numbers.
#include "BenchCorpora.h"
#include "FileSrc/BlockCodec.h"

#include <benchmark/benchmark.h>
#include <lz4.h>
#include <zlib.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

// Each corpus is kBlocks full blocks of kBlockSize, so splitting it leaves no short block.
constexpr std::size_t kBlocks = 32; // about 1 MB of source per corpus

// One match table, built at start-up, is reused by every huebox compression in all benchmarks.
const std::unique_ptr<huebox::TMatchTable> matchTable = huebox::NewMatchTable();

struct Corpus {
    std::vector<Bytes> blocks;
    std::size_t bytes = 0;
};

// Builds a corpus on its first request and caches it in a static slot per kind (0 text, 1 binary,
// 2 gif). Because each benchmark calls this before its timed loop, generation time is never
// measured.
const Corpus& CorpusOf(int kind)
{
    static Corpus made[3];
    Corpus& corpus = made[kind];
    if (corpus.blocks.empty()) {
        const std::size_t size = kBlocks * huebox::kBlockSize;
        const Bytes all = kind == 0 ? TextCorpus(size) : kind == 1 ? BinaryCorpus(size) : GifCorpus(size);
        // The size is an exact multiple of kBlockSize, so at + kBlockSize never passes the end.
        for (std::size_t at = 0; at < all.size(); at += huebox::kBlockSize)
            corpus.blocks.emplace_back(all.begin() + static_cast<std::ptrdiff_t>(at),
                                       all.begin() + static_cast<std::ptrdiff_t>(at + huebox::kBlockSize));
        corpus.bytes = all.size();
    }
    return corpus;
}

const char* const kCorpusNames[] = {"text", "binary", "gif"};

// One coder's view: compress a block into `out` (returning its length), and decompress it back.
struct Coder {
    std::function<std::size_t(const Bytes&, Bytes&)> compress;
    std::function<std::size_t(const std::uint8_t*, std::size_t, Bytes&)> decompress;
    // Size of the output buffer the benchmarks allocate. For zlib and LZ4 it is the library's
    // worst case for one block; huebox uses kCodedBufferSize.
    std::size_t bound;
};

Coder Huebox()
{
    // The codec is handed only the first in.size() + kCodingSlack bytes of out, so out must hold
    // at least that many.
    return {[](const Bytes& in, Bytes& out) { return huebox::CompressBlock(*matchTable, in, std::span(out.data(), in.size() + huebox::kCodingSlack)); },
            [](const std::uint8_t* in, std::size_t n, Bytes& out) { return huebox::DecompressBlock(std::span(in, n), out); },
            huebox::kCodedBufferSize};
}

Coder Zlib1()
{
    return {[](const Bytes& in, Bytes& out) {
                // length goes in as out's capacity and comes back as the compressed size. Level 1
                // is zlib's fastest setting.
                uLongf length = out.size();
                if (compress2(out.data(), &length, in.data(), in.size(), 1) != Z_OK)
                    throw std::runtime_error("compress2");
                return static_cast<std::size_t>(length);
            },
            [](const std::uint8_t* in, std::size_t n, Bytes& out) {
                // In Decompress, out holds kBlockSize bytes, so a block that inflates to more
                // fails and throws.
                uLongf length = out.size();
                if (uncompress(out.data(), &length, in, n) != Z_OK)
                    throw std::runtime_error("uncompress");
                return static_cast<std::size_t>(length);
            },
            compressBound(huebox::kBlockSize)};
}

Coder Lz4()
{
    return {[](const Bytes& in, Bytes& out) {
                return static_cast<std::size_t>(LZ4_compress_default(reinterpret_cast<const char*>(in.data()),
                                                                     reinterpret_cast<char*>(out.data()),
                                                                     static_cast<int>(in.size()), static_cast<int>(out.size())));
            },
            [](const std::uint8_t* in, std::size_t n, Bytes& out) {
                // A negative result means malformed input or an output buffer too small.
                const int length = LZ4_decompress_safe(reinterpret_cast<const char*>(in), reinterpret_cast<char*>(out.data()),
                                                       static_cast<int>(n), static_cast<int>(out.size()));
                if (length < 0)
                    throw std::runtime_error("LZ4_decompress_safe");
                return static_cast<std::size_t>(length);
            },
            static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(huebox::kBlockSize)))};
}

// Reports throughput in source bytes per second, plus the compressed-to-source ratio of the last
// pass: 400000 packed bytes from a 1000000-byte corpus give 0.4.
void Compress(benchmark::State& state, Coder (*make)(), int kind)
{
    const Coder coder = make();
    const Corpus& corpus = CorpusOf(kind);
    Bytes out(coder.bound);
    std::size_t packed = 0;
    for (auto _ : state) {
        // Reset on every pass so the ratio counts one pass over the corpus, not the sum over all
        // iterations.
        packed = 0;
        for (const Bytes& block : corpus.blocks) {
            packed += coder.compress(block, out);
            // Keeps the compiler from discarding the output as unused.
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * corpus.bytes));
    state.counters["ratio"] = static_cast<double>(packed) / static_cast<double>(corpus.bytes);
}

// Blocks are compressed once before timing, so the loop measures decompression alone.
void Decompress(benchmark::State& state, Coder (*make)(), int kind)
{
    const Coder coder = make();
    const Corpus& corpus = CorpusOf(kind);
    std::vector<Bytes> packed;
    Bytes scratch(coder.bound);
    for (const Bytes& block : corpus.blocks) {
        const std::size_t length = coder.compress(block, scratch);
        // Keeps each compressed block at its exact length, since the decompressors are given that
        // length as n.
        packed.emplace_back(scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(length));
    }
    Bytes out(huebox::kBlockSize);
    for (auto _ : state) {
        for (const Bytes& block : packed) {
            // Every source block was a full kBlockSize, so any other decoded length means the
            // round trip failed.
            if (coder.decompress(block.data(), block.size(), out) != huebox::kBlockSize)
                state.SkipWithError("wrong decoded length");
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * corpus.bytes));
}

// Registers 18 benchmarks: each corpus with each coder, in both directions, named like
// Compress/gif/lz4. The coder's factory and the corpus kind are passed on to Compress or
// Decompress as extra arguments.
void Register()
{
    const struct {
        const char* name;
        Coder (*make)();
    } coders[] = {{"huebox", Huebox}, {"zlib1", Zlib1}, {"lz4", Lz4}};
    for (int kind = 0; kind < 3; ++kind)
        for (const auto& coder : coders) {
            benchmark::RegisterBenchmark((std::string("Compress/") + kCorpusNames[kind] + "/" + coder.name).c_str(), Compress,
                                         coder.make, kind);
            benchmark::RegisterBenchmark((std::string("Decompress/") + kCorpusNames[kind] + "/" + coder.name).c_str(),
                                         Decompress, coder.make, kind);
        }
}

} // namespace

int main(int argc, char** argv)
{
    // Registration comes first so that RunSpecifiedBenchmarks, and any filter given on the command
    // line, sees every benchmark.
    Register();
    benchmark::Initialize(&argc, argv);
    // Exits with 1 when an argument is left over that the library did not recognise.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
