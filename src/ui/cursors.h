#pragma once

#include <QByteArray>
#include <QCursor>
#include <QPoint>

#include <string>

// The screen's cursor table: the table cursors 10 to 15 and their grabbing variants 20 to 25 from the
// graphics module QEL.RGF, 30 the system's hand cursor; any other number is the default arrow.

inline constexpr int kHandCursor = 30;
inline constexpr int kDefaultTableCursor = 10;
// A table cursor's grabbing variant has the number 10 higher.
inline constexpr int kGrabbingCursorStep = 10;

// The resource name of a table cursor ("CUR_ARROW1A" for 10 ...); empty for another number.
std::string fnCursorResourceName(int id);

// Reads a cursor file: its first picture and the hot spot of its directory entry. False when the data
// is not a cursor file or the picture does not decode.
bool fnDecodeCursorFile(const QByteArray& file, QCursor& cursor);

// Loads the table cursors from the graphics module (the start-up calls it once). A cursor that is
// missing or damaged stays the default arrow. Returns the number of cursors loaded.
int fnLoadScreenCursors();

// The cursor of a number.
QCursor fnScreenCursor(int id);

// The table's cursor for the player's choice `id`: the default arrow for kDefaultTableCursor, else the
// cursor of that number, or while a card is dragged the grabbing variant (the number + 10).
QCursor fnTableCursor(int id, bool grabbing);
