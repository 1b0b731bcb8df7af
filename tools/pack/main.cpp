// huebox-pack: packs a file into a "PMCS10" container or unpacks one, the form in which the program
// carries its palette image.
//
//   huebox-pack compress IN OUT
//   huebox-pack decompress IN OUT
//
// OUT appears only when all of it has been written; on any failure the old OUT (if any) is left as
// it was and one line goes to standard error.

#include "FileSrc/BlockCodec.h"
#include "FileSrc/CompressStream.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Stream.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage = "usage: huebox-pack compress|decompress IN OUT";

void Compress(const std::string& inPath, const std::string& outPath)
{
    huebox::TFileStream in(inPath, huebox::FileMode::OpenRead);
    huebox::TAtomicFileStream out(outPath);
    huebox::TCompressStream().WriteCompressed(in, out, in.Size());
    out.Commit();
}

void Decompress(const std::string& inPath, const std::string& outPath)
{
    huebox::TFileStream in(inPath, huebox::FileMode::OpenRead);
    huebox::TAtomicFileStream out(outPath);
    huebox::TCompressStream().ReadCompressed(in, out);
    // One container per file: anything after it means IN is not what it claims to be.
    std::uint8_t extra;
    if (in.Read(&extra, 1) != 0)
        throw huebox::ECompressedDataError("Corrupt compressed data: unexpected bytes after the container");
    out.Commit();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "huebox-pack: %s\n", kUsage);
        return 2;
    }
    const std::string_view command = argv[1];
    if (command != "compress" && command != "decompress") {
        std::fprintf(stderr, "huebox-pack: unknown command '%s'; %s\n", argv[1], kUsage);
        return 2;
    }
    try {
        huebox::THashTableLifetime hashTable;
        if (command == "compress")
            Compress(argv[2], argv[3]);
        else
            Decompress(argv[2], argv[3]);
    } catch (const huebox::EFOpenError& error) { // the message names the file
        std::fprintf(stderr, "huebox-pack: %s\n", error.what());
        return 1;
    } catch (const huebox::EFCreateError& error) {
        std::fprintf(stderr, "huebox-pack: %s\n", error.what());
        return 1;
    } catch (const huebox::EWriteError& error) {
        std::fprintf(stderr, "huebox-pack: %s: %s\n", argv[3], error.what());
        return 1;
    } catch (const std::exception& error) { // a container or input that cannot be read
        std::fprintf(stderr, "huebox-pack: %s: %s\n", argv[2], error.what());
        return 1;
    }
    return 0;
}
