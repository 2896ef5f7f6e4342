#pragma once

#include <string>

// The pointer file "fold.dat" that names the data folder, read strictly: a damaged pointer file would
// otherwise send the player's settings, statistics and saved game into a folder nobody chose.

inline constexpr const char* kDefaultFolderMarker = "[Default Data Folder]";

enum class TPointerKind {
    Missing, // no file, or one that cannot be opened
    Default, // empty, or a first line that starts with the marker
    Folder, // a first line that is a full folder path
    Damaged, // anything else
};

struct TPointerEntry {
    TPointerKind Kind = TPointerKind::Missing;
    // For Folder: the folder with "/" between folders, ending with "/".
    std::string Folder;
    // For Damaged: what is wrong, in words for the player.
    std::string Problem;
};

// Reads the pointer file. Only the first line names the folder; the whole file must be text (a
// byte-order mark in front is allowed, as editors add one). The first line, trailing blanks removed, is
// empty or starts with kDefaultFolderMarker (the per-user folder), or is a full path ("/" or "\" first);
// a name relative to nothing known is not trusted. A file larger than any path is damaged too.
TPointerEntry fnReadPointerFile(const std::string& path);
