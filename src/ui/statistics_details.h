#pragma once

// The figures of the small statistics views: the players compared on one game, the session and the
// sequences of one game, the catalogue split into won / not won / not played or over / under the
// average, and the best results of the current game.

#include "model/stat_records.h"
#include "ui/statistics_figures.h"

#include <QColor>

#include <string>
#include <utility>
#include <vector>

// Colours of the won, lost and not-played shares.
inline const QColor kWonColour {0x99, 0xFF, 0x66};
inline const QColor kLostColour {0xFF, 0x79, 0x4B};
inline const QColor kNotPlayedColour {0xFF, 0xFF, 0x99};

struct TBar {
    std::string Label;
    double Value = 0;
    QColor Colour;
};

// What the players are compared by, in the order of the dialog's choices.
enum class TPlayerValue { PercentWon, GamesWon, AverageScore };
// The value of a player's record: percent won rounded to a whole number, games won, or the total
// score per game played (truncated); 0 when nothing was played.
long long fnPlayerValue(const TStatRecord& record, TPlayerValue kind);
// The bars of the five players with the largest values, largest first, each labelled with the first
// 10 characters of the name and coloured by its rank; among equal values the player later in the list
// comes first.
std::vector<TBar> fnPlayerBars(
    const std::vector<std::pair<std::string, TStatRecord>>& players, TPlayerValue kind);

// A percentage label: "(" + the percentage with at most one decimal + "%)".
QString fnPercentLabel(float percent);

// The catalogue in three shares with their percentages (each 0 when it is not shown).
struct TCatalogueSplit {
    int First = 0;
    int Second = 0;
    int NotPlayed = 0;
    float FirstPercent = 0;
    float SecondPercent = 0;
    float NotPlayedPercent = 0;
    // False when the statistics file could not be opened: nothing is shown.
    bool Read = false;
};
// Won (any game won) against not won (played, never won) and not played.
TCatalogueSplit fnWonSplit(const std::string& player);
// Played games whose percent won reaches the game's chance of winning against those below it, and not
// played.
TCatalogueSplit fnAverageSplit(const std::string& player, TTestedPairs& pairs);

// A whole-number percentage won of `won` in `total` (rounded), for the game information.
int fnRoundedPercent(long long won, long long total);

// The best results of the current game from its high-score table: the player's best row and the
// best row of all.
struct TBestResult {
    long long Score = 0;
    std::string Time;
    std::string Date;
    std::string Player;
};
struct TBestResults {
    TBestResult Yours;
    TBestResult Overall;
};
TBestResults fnBestResults(const std::vector<std::string>& rows, const std::string& player);
