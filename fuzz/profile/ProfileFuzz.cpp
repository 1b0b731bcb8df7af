// Profile files as anyone may have left them: any bytes are read without harm, and setting a key
// gives a text that reads the key back, is written back the same, and keeps being a profile text.
// Every few inputs take the real path through a file on disk as well.

#include "platform/core/ProfileFile.h"
#include "platform/core/ProfileText.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// Names taken from the input itself, so that existing sections and keys get edited too.
void PickNames(std::string_view text, std::string& section, std::string& key)
{
    section = "TColorSelectorForm";
    key = "NormPos";
    bool haveSection = false;
    bool haveKey = false;
    while (!text.empty() && !(haveSection && haveKey)) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const auto open = line.find('[');
        const auto close = line.rfind(']');
        if (!haveSection && open != std::string_view::npos && close != std::string_view::npos && close > open) {
            section = std::string(line.substr(open + 1, close - open - 1));
            haveSection = true;
        } else if (!haveKey && line.find('=') != std::string_view::npos) {
            key = std::string(line.substr(0, line.find('=')));
            haveKey = true;
        }
    }
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void CheckThroughAFile(std::string_view bytes, const std::string& section, const std::string& key)
{
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "huebox-profile-fuzz-XXXXXX").string();
        Check(::mkdtemp(pattern.data()) != nullptr);
        return pattern;
    }();
    static const bool cleanedUpAtExit = [] {
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(folder, error);
        });
        return true;
    }();
    (void)cleanedUpAtExit;
    const std::string path = folder + "/fuzz.ini";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    if (huebox::WritePrivateProfileString(section, key, "fuzz value", path))
        Check(huebox::GetPrivateProfileString(section, key, "", path) == "fuzz value");
    else
        Check(ReadFile(path) == bytes); // a failed write leaves the file as it was
    std::filesystem::remove(path);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string section;
    std::string key;
    PickNames(bytes, section, key);

    auto text = huebox::TProfileText::Parse(bytes);
    if (text) {
        (void)text->Value(section, key);
        if (text->SetValue(section, key, "fuzz value")) {
            const std::string written = text->Bytes();
            if (written.size() <= huebox::kMaxProfileTextSize) {
                const auto reread = huebox::TProfileText::Parse(written);
                Check(reread.has_value());
                Check(reread->Value(section, key) == "fuzz value");
                Check(reread->Bytes() == written);
                auto again = *reread;
                Check(again.SetValue(section, key, "fuzz value"));
                Check(again.Bytes() == written); // setting the same value changes nothing
            }
        }
    }
    if (size > 0 && data[0] % 8 == 0)
        CheckThroughAFile(bytes, section, key);
    return 0;
}
