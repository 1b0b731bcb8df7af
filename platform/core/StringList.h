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
    // Replaces the file with Text(); errors as ReplaceFile's.
    void SaveToFile(const std::string& path) const;

private:
    void CheckIndex(int index, int limit) const;

    std::vector<std::string> lines_;
};

} // namespace huebox
