#pragma once

// Paths as the program writes them, and the files behind them.
//
// The program's path texts are single-byte (Latin-1) and may use "\" between folders, the way its
// data files and settings spell them; both "\" and "/" separate folders here. File names are
// looked up without regard to case: a name that does not exist as spelt is matched against the
// names in its folder, so "Cnfg.dat", "cnfg.dat" and "CNFG.DAT" all find the same file.
//
// Files that hold the player's data are written whole through a temporary file in the same folder
// that is renamed over the old file, so a failed write never leaves a damaged or half file.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <string>

class QIODevice;

// The path text of the program as a native path: Latin-1 bytes, every "\" turned into "/".
QString fnNativePath(const std::string& pathText);

// The native path as a path text of the program (Latin-1; characters outside it become "?").
std::string fnPathText(const QString& nativePath);

// Resolves the path without regard to case, folder by folder. The part of the path that exists
// comes back with the case it has on disk; a part that does not exist is kept as given (so a
// file about to be created lands in the existing folder under the name the program spells).
// Among several names that differ only in case, the one spelt exactly wins, else the first in
// sorted order.
QString fnResolvePath(const QString& path);
QString fnResolvePath(const std::string& pathText);

// Finds a file or folder named `name` in `folder`, without regard to case. Gives the full path,
// or an empty text when there is none.
QString fnFindInFolder(const QString& folder, const QString& name);

// Writes the data as the whole new content of the file: into a temporary file in the same folder,
// then renamed over the old file. On failure the old file stays as it was, the temporary file is
// removed, false is the result and `errorText` (when given) says why.
bool fnWriteFileSafely(const QString& path, const QByteArray& data, QString* errorText = nullptr);

// The same, and the new file carries `modified` as its modification time from the moment it replaces
// the old one, so a record of that time made before the write agrees with the file once it is there.
bool fnWriteFileSafely(
    const QString& path, const QByteArray& data, const QDateTime& modified, QString* errorText = nullptr);

// The same, with the content produced by a writer. A writer that gives false abandons the write:
// the old file stays as it was.
bool fnWriteFileSafely(
    const QString& path, const std::function<bool(QIODevice&)>& writer, QString* errorText = nullptr);
