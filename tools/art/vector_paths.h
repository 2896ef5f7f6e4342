#pragma once

// Vector shapes of the art sources: SVG path data ("M 2 3 L 10 3 C ... Z") turned into painter
// paths, and the small helpers that read shapes and colours from the JSON sources.

#include <QColor>
#include <QJsonObject>
#include <QJsonValue>
#include <QPainterPath>
#include <QString>

class ArtOutput;

// Parses SVG path data with the commands M, L, H, V, C, S, Q, T and Z in absolute (upper case) and
// relative (lower case) form. On a syntax error or an unsupported command the result is empty and
// `error` (when given) names the problem.
QPainterPath fnParseSvgPath(const QString& data, QString* error = nullptr);

// Reads a JSON source file below resources/; false (with the problem recorded) when it is missing
// or not a JSON object. Texts "$name" anywhere in the file are replaced by the entry "name" of the
// file's "palette" object.
bool fnLoadArtJson(const QString& relative, QJsonObject& root, ArtOutput& errors);

// A colour written "#rrggbb" or "#aarrggbb"; `fallback` when the value is missing or not a colour.
QColor fnArtColour(const QJsonValue& value, const QColor& fallback = Qt::black);
