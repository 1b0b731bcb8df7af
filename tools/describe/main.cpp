// huebox-describe: writes a window description from its template, putting in the components whose
// values are files (a stored file's bytes, a page's lines). The components describe themselves
// through the same writer that reads them back, so the build never pastes bytes by hand.
//
//   huebox-describe TEMPLATE OUT [--file-source NAME FILE]... [--str-holder NAME FILE]...
//                   [--binding WINDOW_HEADER DIR]
//
// A line "@@NAME@@" of the template becomes the description of component NAME, indented as the
// line is. The maker's texts, which stand inside quoted strings, come from texts/MakerTexts.h:
// "@MAKER_HOME_PAGE@" (the web address), "@MAKER_PRODUCT_PAGE_1@" to "@MAKER_PRODUCT_PAGE_3@",
// "@MAKER_NOTICE@" and "@MAKER_TELEPHONE@".
//
// --binding also writes the window's typed binding (see Binding.h) to DIR/<Class>.h and
// DIR/<Class>.cpp; WINDOW_HEADER is the include path of the header that declares the window class.

#include "ColorPicker/ProgramClasses.h"
#include "FileSrc/BlockCodec.h"
#include "FileSrc/FileSource.h"
#include "platform/controls/StrHolder.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/forms/Description.h"
#include "platform/forms/FormLoader.h"
#include "texts/MakerTexts.h"
#include "tools/describe/Binding.h"

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace huebox;

namespace {

std::string ReadText(const std::string& path)
{
    const auto bytes = ReadWholeFile(path);
    return std::string(bytes.begin(), bytes.end());
}

void WriteText(const std::string& path, const std::string& text)
{
    ReplaceFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Indented(const std::string& text, const std::string& indent)
{
    std::string out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        out += indent + line + "\n";
    return out;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with)
{
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// The text as it stands between the quotes of a description string.
std::string Quoted(const std::string& text)
{
    std::string out = text;
    ReplaceAll(out, "'", "''");
    return out;
}

void PutInMakerTexts(std::string& text)
{
    const std::pair<const char*, const char*> texts[] = {
        {"@MAKER_HOME_PAGE@", maker::kHomePage},         {"@MAKER_PRODUCT_PAGE_1@", maker::kProductPage1},
        {"@MAKER_PRODUCT_PAGE_2@", maker::kProductPage2}, {"@MAKER_PRODUCT_PAGE_3@", maker::kProductPage3},
        {"@MAKER_NOTICE@", maker::kNotice},               {"@MAKER_TELEPHONE@", maker::kTelephone},
    };
    for (const auto& [placeholder, value] : texts)
        ReplaceAll(text, placeholder, Quoted(value));
    if (const auto at = text.find("@MAKER_"); at != std::string::npos)
        throw Exception("the template asks for an unknown maker text " + text.substr(at, text.find('@', at + 1) + 1 - at));
}

std::string DescribeFileSource(const std::string& name, const std::string& file)
{
    TFileSource source;
    source.setObjectName(QString::fromStdString(name));
    source.SetFileName(file);
    source.SetCompress(true);
    return WriteDescription(DescribeComponent(&source));
}

std::string DescribeStrHolder(const std::string& name, const std::string& file)
{
    TStrHolder holder;
    holder.setObjectName(QString::fromStdString(name));
    holder.Strings().LoadFromFile(file);
    return WriteDescription(DescribeComponent(&holder));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || (argc - 3) % 3 != 0) {
        std::fprintf(stderr, "usage: huebox-describe TEMPLATE OUT [--file-source NAME FILE]... [--str-holder NAME FILE]...\n"
                             "                       [--binding WINDOW_HEADER DIR]\n");
        return 2;
    }
    try {
        std::map<std::string, std::string> components;
        std::string windowHeader;
        std::string bindingFolder;
        for (int i = 3; i < argc; i += 3) {
            const std::string kind = argv[i];
            if (kind == "--file-source")
                components[argv[i + 1]] = DescribeFileSource(argv[i + 1], argv[i + 2]);
            else if (kind == "--str-holder")
                components[argv[i + 1]] = DescribeStrHolder(argv[i + 1], argv[i + 2]);
            else if (kind == "--binding")
                windowHeader = argv[i + 1], bindingFolder = argv[i + 2];
            else
                throw Exception("unknown option " + kind);
        }
        std::string out;
        std::istringstream lines(ReadText(argv[1]));
        for (std::string line; std::getline(lines, line);) {
            const auto start = line.find("@@");
            const auto end = start == std::string::npos ? start : line.find("@@", start + 2);
            if (end != std::string::npos) {
                const std::string name = line.substr(start + 2, end - start - 2);
                const auto it = components.find(name);
                if (it == components.end())
                    throw Exception("the template asks for " + name + ", which was not given");
                out += Indented(it->second, line.substr(0, start));
                continue;
            }
            out += line + "\n";
        }
        PutInMakerTexts(out);
        // The result must read back: a damaged template fails the build, not the program.
        const TDescObject description = ParseDescription(out, argv[1]);
        if (!bindingFolder.empty()) {
            RegisterProgramClasses();
            const TBindingFiles binding = WriteBinding(description, ExtractFileName(argv[1]), windowHeader);
            const std::string stem = bindingFolder + "/" + description.className;
            WriteText(stem + ".h", binding.header);
            WriteText(stem + ".cpp", binding.source);
        }
        WriteText(argv[2], out);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "huebox-describe: %s\n", error.what());
        return 1;
    }
    return 0;
}
