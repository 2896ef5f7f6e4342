#pragma once

#include <string>

// A player's file whose content cannot be read is never deleted nor written over: it is renamed aside,
// so the player keeps it, the player is told once, and the program goes on as with a missing file.

// The name a damaged file is kept under: its name + ".damaged", numbered (".damaged2", ...) when that
// name is taken.
std::string fnDamagedFileName(const std::string& path);

// Renames the file to fnDamagedFileName and shows "The file <path> was damaged (<problem>).\rIt was kept
// as <aside>, and <consequence>." (what the program does instead). False, and no message, when the
// rename failed: the file then stays as it was.
bool fnKeepDamagedFileAside(const std::string& path, const std::string& problem, const std::string& consequence);
