// The small text files are read as lines whatever they hold: any bytes split into lines that carry
// no line ending and no zero byte, the lines saved read back the same, and a file on disk reads
// as the same bytes in memory do. Lines put in one by one come back the same after a save as long
// as none holds a CR, an LF or a zero byte (those cannot survive a text file). Every few inputs
// take the real path through a file as well.

#include "platform/core/StringList.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

std::vector<std::string> Lines(const huebox::TStringList& list)
{
    return std::vector<std::string>(list.begin(), list.end());
}

std::vector<std::string> ReadBack(const std::string& text)
{
    huebox::TStringList list;
    list.SetText(text);
    return Lines(list);
}

// Made once and removed at exit. Kept on the heap, so that it outlives the other statics that the
// exit handler might otherwise see destroyed.
const std::string& Folder()
{
    static const std::string* const folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "huebox-lines-fuzz-XXXXXX").string();
        Check(::mkdtemp(pattern.data()) != nullptr);
        auto* made = new std::string(pattern);
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(Folder(), error);
        });
        return made;
    }();
    return *folder;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void CheckThroughAFile(std::string_view bytes, const std::vector<std::string>& lines)
{
    const std::string path = Folder() + "/lines.txt";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    huebox::TStringList list;
    list.LoadFromFile(path);
    Check(Lines(list) == lines);
    list.SaveToFile(path);
    Check(ReadFile(path) == list.Text());
    huebox::TStringList again;
    again.Add("left over");
    again.LoadFromFile(path);
    Check(Lines(again) == lines);
    std::filesystem::remove(path);
}

// The input cut at every '|' into lines put in one by one.
void CheckAddedLines(std::string_view bytes)
{
    huebox::TStringList list;
    bool plain = true;
    for (std::size_t start = 0;;) {
        const std::size_t end = bytes.find('|', start);
        const std::string_view line = bytes.substr(start, end == std::string_view::npos ? end : end - start);
        plain = plain && line.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
        list.Add(std::string(line));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    const std::string text = list.Text();
    Check(text.size() >= bytes.size());
    if (plain)
        Check(ReadBack(text) == Lines(list));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    huebox::TStringList list;
    list.Add("left over from before");
    list.SetText(bytes);
    const std::vector<std::string> lines = Lines(list);
    std::size_t kept = 0;
    for (const auto& line : lines) {
        Check(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
        kept += line.size();
    }
    Check(kept <= bytes.size());
    Check(lines.size() <= bytes.size());

    const std::string text = list.Text();
    Check(ReadBack(text) == lines);
    huebox::TStringList copy;
    copy.SetText(text);
    Check(copy.Text() == text);

    CheckAddedLines(bytes);
    if (size > 0 && data[0] % 8 == 0)
        CheckThroughAFile(bytes, lines);
    return 0;
}
