#pragma once

#include <QString>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A list of single-byte text lines, the form in which the program reads and writes its text files.
// Bytes pass through unchanged (the files are Latin-1), so fixed columns count bytes.
//
// Reading accepts CR LF, LF and a lone CR as line breaks; a line break at the very end adds no empty
// line. Writing ends every line with CR LF and replaces the file whole: the text goes to a temporary
// file beside it, which is then renamed over the old file, so a failed write never leaves half a file.
class StringList {
public:
    StringList() = default;
    StringList(std::initializer_list<std::string> lines);
    explicit StringList(std::vector<std::string> lines);

    // Replaces the list by the lines of the file. On failure (a missing or unreadable file, or one larger
    // than `cap` bytes: platform/file_size_cap.h) the list is left as it was, false is returned and
    // `error`, when given, receives a message naming the file.
    bool loadFromFile(const QString& path, qint64 cap, QString* error = nullptr);

    // Writes every line followed by CR LF. On failure the old file stays untouched, false is returned
    // and `error`, when given, receives a message naming the file.
    bool saveToFile(const QString& path, QString* error = nullptr) const;

    // The whole list as one text: every line followed by CR LF.
    std::string text() const;
    // Replaces the list by the lines of `text`, split as a file is split when it is read.
    void setText(std::string_view text);

    int count() const { return static_cast<int>(mLines.size()); }
    bool empty() const { return mLines.empty(); }

    // The line at the 0-based `index`; an index outside the list reads as the empty text.
    const std::string& at(int index) const;
    // Replaces the line at `index`; an index outside the list changes nothing and returns false.
    bool set(int index, std::string line);

    void append(std::string line);
    // Inserts before `index`; an index below 0 inserts at the front, one past the end or more appends.
    void insert(int index, std::string line);
    // Removes the line at `index`; an index outside the list changes nothing and returns false.
    bool removeAt(int index);
    void clear() { mLines.clear(); }

    // The 0-based index of the first line equal to `line` (case-sensitive), or -1.
    int indexOf(std::string_view line) const;

    const std::vector<std::string>& lines() const { return mLines; }
    std::vector<std::string>& lines() { return mLines; }

    auto begin() const { return mLines.begin(); }
    auto end() const { return mLines.end(); }

    bool operator==(const StringList&) const = default;

private:
    std::vector<std::string> mLines;
};
