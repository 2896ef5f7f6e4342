#pragma once

#include <string>
#include <string_view>
#include <vector>

// The chooser's preview data file "qelp.dat" of the program folder: line n describes the small picture
// of the table of the game with id n. A line is stored scrambled with the preview key; unscrambled, its
// first 4 characters are not read (the generator writes the game id there) and from character 5 on it
// holds 9-character records: the piece number (3 digits), x and y (3 digits each) where the piece goes.
// The catalogue's check section (foundation/catalogue_check.h) closes the file.
//
// The pieces are the small pictures of the chooser, numbered 1 to 99: 1-52 the small card faces of
// hearts, diamonds, clubs and spades (ace to king each), 53 the joker, 54 the card back and 55 the
// outline of an empty pile, then further table pieces.

inline constexpr const char* kPreviewFileName = "qelp.dat";

inline constexpr int kPreviewPieceCount = 99;
inline constexpr int kPreviewPieceJoker = 53;
inline constexpr int kPreviewPieceBack = 54;
inline constexpr int kPreviewPieceEmptyPile = 55;
// The size of a card piece.
inline constexpr int kPreviewCardWidth = 25;
inline constexpr int kPreviewCardHeight = 32;

struct TPreviewRecord {
    int Piece = 0;
    int X = 0;
    int Y = 0;
    bool operator==(const TPreviewRecord&) const = default;
};

// The records of an unscrambled line. A record whose fields are not all numbers, or whose piece lies
// outside 1-99, is skipped; a line shorter than 5 characters has none.
std::vector<TPreviewRecord> fnReadPreviewRecords(std::string_view line);

// The unscrambled line of a game: the id in 4 digits, then the records. Records with a coordinate
// outside 0-999 cannot be written and are left out.
std::string fnWritePreviewLine(int gameId, const std::vector<TPreviewRecord>& records);

// The piece of a card code of any deck (1-208 faces, 209-212 jokers), face up or down.
int fnPreviewCardPiece(int cardCode, bool faceDown);

// The unscrambled line of a game id from the preview file of the program folder; false when the file
// or the line is missing, or the file is damaged (told once in a run).
bool fnLoadPreviewLine(int gameId, std::string& line);
