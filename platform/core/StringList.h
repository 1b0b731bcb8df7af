#pragma once
// An ordered list of 8-bit text lines, as the program keeps its recent colours and the pages it
// builds line by line.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace huebox {

class TStringList {
public:
    using const_iterator = std::vector<std::string>::const_iterator;

    // Appends a line and returns its index.
    int Add(std::string line);
    // Inserts before index (0..Count(); Count() appends). Out of range raises huebox::Exception.
    void Insert(int index, std::string line);
    // Removes the line at index. Out of range raises huebox::Exception.
    void Delete(int index);
    // The index of the first line equal to text, ASCII letters compared without case; -1 if none.
    int IndexOf(std::string_view text) const;
    int Count() const { return static_cast<int>(lines_.size()); }
    void Clear() { lines_.clear(); }

    // Unchecked, like a vector's operator[].
    const std::string& operator[](int index) const { return lines_[static_cast<std::size_t>(index)]; }
    std::string& operator[](int index) { return lines_[static_cast<std::size_t>(index)]; }
    // Checked: out of range raises huebox::Exception.
    const std::string& Strings(int index) const;

    const_iterator begin() const { return lines_.begin(); }
    const_iterator end() const { return lines_.end(); }

    // Replaces the lines with those of text. A line ends at CR LF, a lone CR or a lone LF; the text
    // ends at its first zero byte; a last line without an ending still counts; empty text gives no
    // lines.
    void SetText(std::string_view text);
    // Every line followed by CR LF, the last one included.
    std::string Text() const;

    // Reads the whole file and splits it as SetText does; errors as ReadWholeFile's. On failure the
    // list is left as it was.
    void LoadFromFile(const std::string& path);
    // The program's small text files (the recent colours, the branding file), of which a reader can
    // use at most maxLines lines: splits as SetText does but reads only until a line beyond those has
    // begun, and keeps at most maxLines + 1 lines, so that "too many" still shows whatever follows.
    // The lines are UTF-8 text: as they stand when all of them are valid UTF-8, otherwise read as
    // Windows-1252 (TextCodec.h); a leading UTF-8 byte-order mark is dropped. Returns false and leaves the list as it was when path holds no
    // regular file (a pipe or device is neither waited on nor read) or when those lines run past
    // maxBytes. A file that cannot be opened raises EFOpenError as LoadFromFile does.
    bool LoadTextFile(const std::string& path, int maxLines, std::size_t maxBytes);
    // Replaces the file with Text(); errors as ReplaceFile's.
    void SaveToFile(const std::string& path) const;

private:
    void CheckIndex(int index, int limit) const;

    std::vector<std::string> lines_;
};

} // namespace huebox
