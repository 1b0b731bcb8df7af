// huebox-pack: packs a file into a "PMCS10" container or unpacks one, the form in which the program
// carries its palette image.
//
//   huebox-pack compress IN OUT
//   huebox-pack decompress IN OUT
//   huebox-pack --help | --version
//
// IN or OUT "-" is standard input or standard output. OUT appears only when all of it has been
// written; on any failure the old OUT (if any) is left as it was, nothing reaches standard output,
// and one line goes to standard error. Exit codes: 0 done, 1 failed, 2 wrong arguments.

#include "About/VersionInfo.h"
#include "FileSrc/BlockCodec.h"
#include "FileSrc/CompressStream.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Stream.h"
#include "tools/pack/StandardStreams.h"

#include <climits>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kUsage = "usage: huebox-pack compress|decompress IN OUT";

constexpr const char* kHelp =
    "Usage: huebox-pack compress IN OUT\n"
    "       huebox-pack decompress IN OUT\n"
    "Packs a file into a \"PMCS10\" container, the form in which Huebox carries its palette image,\n"
    "or unpacks one. IN or OUT \"-\" stands for standard input or standard output.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "  --             end of options (for a file whose name starts with \"-\")\n"
    "\n"
    "OUT appears only when all of it has been written; on failure an older OUT is left as it was\n"
    "and one line goes to standard error.\n"
    "Exit status: 0 done, 1 failed, 2 wrong arguments.\n";

constexpr std::string_view kStandardStream = "-";

// The program's own file, whose version record --version shows.
std::string RunningProgramFile()
{
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("/proc/self/exe") : path.string();
}

// What the user calls IN or OUT in a message.
std::string Shown(const std::string& path, const char* standardName)
{
    return path == kStandardStream ? std::string(standardName) : path;
}

std::unique_ptr<huebox::TStream> OpenInput(const std::string& path)
{
    if (path == kStandardStream)
        return huebox::OpenStandardInput();
    return std::make_unique<huebox::TFileStream>(path, huebox::FileMode::OpenRead);
}

// The hidden file that becomes OUT, while it is being written. Ctrl+C, the terminal going away or a
// polite kill removes it before the program ends as the signal asks; only async-signal-safe calls
// are made there, on a name set before the signals are caught.
char partialOutput[PATH_MAX + 1];

extern "C" void RemovePartialOutput(int signal)
{
    if (partialOutput[0] != '\0')
        ::unlink(partialOutput);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void RemovePartialOutputOnSignals(const std::string& temporaryPath)
{
    if (temporaryPath.empty() || temporaryPath.size() > PATH_MAX)
        return;
    temporaryPath.copy(partialOutput, temporaryPath.size());
    partialOutput[temporaryPath.size()] = '\0';
    struct sigaction action {};
    action.sa_handler = RemovePartialOutput;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

void KeepOutputFromNowOn()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, signal);
    // The rename and the forgetting of the name happen with the signals held, so that a signal never
    // removes a file that another run has taken the name of.
    ::sigprocmask(SIG_BLOCK, &signals, nullptr);
    partialOutput[0] = '\0';
}

// The destination of OUT, and how it is made final once all of it has been written.
class Output {
public:
    explicit Output(const std::string& path)
    {
        if (path == kStandardStream) {
            spool_ = std::make_unique<huebox::TStandardOutputSpool>();
        } else {
            file_ = std::make_unique<huebox::TAtomicFileStream>(path);
            RemovePartialOutputOnSignals(file_->TemporaryPath());
        }
    }
    ~Output() { partialOutput[0] = '\0'; }
    huebox::TStream& Stream() { return spool_ ? static_cast<huebox::TStream&>(*spool_) : *file_; }
    void Commit()
    {
        if (spool_) {
            spool_->Commit();
        } else {
            KeepOutputFromNowOn();
            file_->Commit();
        }
    }

private:
    std::unique_ptr<huebox::TStandardOutputSpool> spool_;
    std::unique_ptr<huebox::TAtomicFileStream> file_;
};

void Compress(const std::string& inPath, const std::string& outPath)
{
    // Compressed bytes on a terminal help no one and can upset it.
    if (outPath == kStandardStream && ::isatty(STDOUT_FILENO))
        throw huebox::EFCreateError("compressed data is not written to a terminal; name a file or redirect the output");
    const auto in = OpenInput(inPath);
    Output out(outPath);
    // Read to the end rather than to a size taken in advance: a pipe has none, and a file that
    // reports one (a kernel file shows 0) may hold more. A file that ends gives the same container
    // either way.
    huebox::TCompressStream().WriteCompressed(*in, out.Stream(), std::numeric_limits<std::int64_t>::max());
    out.Commit();
}

void Decompress(const std::string& inPath, const std::string& outPath)
{
    const auto in = OpenInput(inPath);
    Output out(outPath);
    huebox::TCompressStream().ReadCompressed(*in, out.Stream());
    // One container per file: anything after it means IN is not what it claims to be.
    std::uint8_t extra;
    if (in->Read(&extra, 1) != 0)
        throw huebox::ECompressedDataError("Corrupt compressed data: unexpected bytes after the container");
    out.Commit();
}

// Prints the text to standard output; a failed write (a full disk, a closed pipe) is a failure.
int Print(const std::string& text)
{
    if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "huebox-pack: standard output: Stream write error\n");
        return 1;
    }
    return 0;
}

int Usage(const std::string& problem)
{
    std::fprintf(stderr, "huebox-pack: %s%s%s\n", problem.c_str(), problem.empty() ? "" : "; ", kUsage);
    return 2;
}

int Run(const std::string& command, const std::string& inPath, const std::string& outPath)
{
    const std::string in = Shown(inPath, "standard input");
    const std::string out = Shown(outPath, "standard output");
    try {
        if (command == "compress")
            Compress(inPath, outPath);
        else
            Decompress(inPath, outPath);
    } catch (const huebox::EFOpenError& error) { // the message names the file
        std::fprintf(stderr, "huebox-pack: %s\n", error.what());
        return 1;
    } catch (const huebox::EFCreateError& error) {
        std::fprintf(stderr, "huebox-pack: %s\n", error.what());
        return 1;
    } catch (const huebox::EWriteError& error) {
        std::fprintf(stderr, "huebox-pack: %s: %s\n", out.c_str(), error.what());
        return 1;
    } catch (const std::exception& error) { // a container or input that cannot be read
        std::fprintf(stderr, "huebox-pack: %s: %s\n", in.c_str(), error.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Options may stand anywhere before "--"; "-" alone is a file name (standard input or output).
    std::vector<std::string> operands;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            operands.emplace_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            help = true;
        } else if (arg == "-v" || arg == "--version") {
            version = true;
        } else {
            return Usage("unknown option '" + std::string(arg) + "'");
        }
    }
    if (help)
        return Print(kHelp);
    if (version) {
        const std::string self = RunningProgramFile();
        return Print("huebox-pack " + huebox::GetVersionMajorMinor(self) + "." + huebox::GetVersionRelease(self) + "\n");
    }
    if (operands.empty())
        return Usage("");
    if (operands[0] != "compress" && operands[0] != "decompress")
        return Usage("unknown command '" + operands[0] + "'");
    if (operands.size() != 3)
        return Usage(operands.size() < 3 ? "missing IN or OUT" : "too many arguments");
    return Run(operands[0], operands[1], operands[2]);
}
