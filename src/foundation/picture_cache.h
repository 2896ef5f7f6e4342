#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <string>

// Pictures kept on disk between runs, so that work which only depends on its inputs (decoding a
// background and scaling it to the window) is done once. A folder holds the latest few pictures, one
// file each, named by the hash of the key the picture was made for; the file holds the key too. A
// read with another key, or of a file that is cut short, altered or foreign, gives nothing, and the
// caller makes the picture anew. The cache is private: losing it only costs time.

// A 64-bit hash of the bytes, for keys and for checking a file's pixels. Not for security.
std::uint64_t fnHashBytes(const void* data, std::size_t size);

// The hash of a picture's pixels (its size and format included).
std::uint64_t fnHashPicture(const QImage& picture);

// The program's cache folder, ending in a slash: the user's cache folder + "Halvorn/Kestrow/", or the
// data folder when the system has no cache folder.
std::string fnProgramCacheFolder();

// The file of the key in the folder (which ends in a slash): the key's hash in 16 hexadecimal digits
// + ".dat".
std::string fnCachedPictureFile(const std::string& folder, const std::string& key);

// The picture of the key, when the folder holds a sound one made for exactly this key; else a null image.
QImage fnReadCachedPicture(const std::string& folder, const std::string& key);

// Writes the picture and its key into the folder, safely (a failed write leaves the old file or none),
// then deletes the oldest cache files of the folder beyond the newest `kept`.
bool fnWriteCachedPicture(const std::string& folder, const std::string& key, const QImage& picture, int kept);
