#pragma once

// The readable sources of the art (parameters, colours, vector paths) live under resources/ in the
// source tree. The tool finds them there, or below the folder given with --resources.

#include <QByteArray>
#include <QString>

class ArtOutput;

// Sets the folder the sources are read from (the default is the source tree's resources/).
void fnSetArtSourceFolder(const QString& folder);

// The full path of a source given by its path below resources/ ("backs/backs.ini").
QString fnArtSourcePath(const QString& relative);

// Reads a source file; on failure records the problem in `errors` and gives false.
bool fnReadArtSource(const QString& relative, QByteArray& data, ArtOutput& errors);
