#pragma once

#include <QString>

#include <string>

// What tells one state of a file from another without reading it: its device and inode, its size and
// its times of modification and of change, as one text. A file replaced or written anew gets another
// stamp (a rewrite that keeps the size within the clock's resolution aside). Empty when the file cannot
// be examined.
std::string fnFileStamp(const QString& path);

// The stamp of the file open on the descriptor: the very file that is read, even when its name has
// been given to another file since it was opened.
std::string fnOpenFileStamp(int descriptor);

// Whether the file open on the descriptor was last modified and last changed at least `seconds` ago. The
// file system's clock advances in steps of a few milliseconds, so a file changed again within one step
// of its last change keeps its stamp: only a stamp taken of a settled file tells its state for sure.
bool fnOpenFileSettled(int descriptor, int seconds);
