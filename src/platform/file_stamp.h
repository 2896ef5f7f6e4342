#pragma once

#include <QString>

#include <string>

// What tells one state of a file from another without reading it: its device and inode, its size and
// its time of change, as one text. A file replaced or written anew gets another stamp (a rewrite that
// keeps the size within the clock's resolution aside). Empty when the file cannot be examined.
std::string fnFileStamp(const QString& path);
