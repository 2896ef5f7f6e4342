#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <string>
#include <vector>

// The files of a folder tree with their bytes, by path relative to the folder.
using TFileSnapshot = std::map<QString, QByteArray>;

TFileSnapshot fnSnapshotFolder(const QString& folder);

// What a session may leave behind: every file either as it was before or a whole new version, nothing
// that was there lost; the game saved at exit may go only when the session ended a game (`endedGame`).
// `findings` gets one line per fault; `leftovers` the temporary files left beside the real ones (not a
// fault: the next write replaces them, but they are counted).
void fnCheckFilesAfterSession(const QString& folder, const TFileSnapshot& before, const TFileSnapshot& after,
    bool endedGame, std::vector<std::string>& findings, int& leftovers);

// True when the folder holds a game saved at exit that the program must resume at its next start.
bool fnHoldsResumableGame(const QString& folder, const TFileSnapshot& files);
