#pragma once

// The check a resource bundle file passes before Qt's resource reader sees it. That reader trusts its
// input: an offset past the end of the file makes it read outside the file's bytes, and a folder that
// lists itself (or an ancestor) among its children makes every walk of the tree endless. So the whole
// tree is walked here first, within the file's bytes:
//
// - the header: the four bytes "qres", a format version from 1 to 3, and the offsets of the tree, the
//   data and the names inside the file;
// - every node reached from the root (node 0, a folder) lies inside the file, is reached once only (no
//   loops, no node shared by two folders) and at most kDeepestBundleFolder folders deep;
// - a folder's children are node numbers that fit in the file; every name and every data block lies
//   inside the file; compressed data declares an unpacked size of at most kLargestBundleResource.

#include <QByteArray>
#include <QString>

inline constexpr int kDeepestBundleFolder = 32;
inline constexpr qint64 kLargestBundleResource = qint64 {256} * 1024 * 1024;

// True when the bytes are a whole, sound bundle; otherwise false with `problem` (when given) saying
// what is wrong.
bool fnCheckResourceBundle(const QByteArray& bytes, QString* problem = nullptr);
