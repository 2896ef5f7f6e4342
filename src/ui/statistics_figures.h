#pragma once

// The figures of the statistics dialog: a player's results of one game and over the whole
// catalogue, beside each game's tested chance of winning, and the list of games with their results.
// Percentages are one-decimal figures of won × 100 / played (0 when nothing was played).

#include "model/stat_records.h"
#include "platform/string_list.h"

#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

// The tested chances of winning: one line per catalogue game in catalogue order, test deals won in
// columns 1-10 and test deals played in 11-20.
struct TTestedPairs {
    StringList Lines;
    // Reads them from the catalogue unless they are there already.
    void Fill();
    // The chance of winning of the game on that line (percent); 0 for a line that is not there or
    // that no test deal was played for.
    float Chance(int line) const;
    int TestWon(int line) const;
    int TestPlayed(int line) const;
};

// A percentage shown in the dialog: at most one decimal, none when it is 0 ("33.3", "50", "0").
QString fnPercentText(float percent);
// The lost percentage beside a won percentage: 100 − won, 0 when nothing was played.
float fnLostPercent(float percentWon, bool played);

// The player's results over the whole catalogue: won and lost summed, and the player's percentages
// and the games' chances of winning averaged over every catalogue game (unplayed games count 0 %).
struct TTotalFigures {
    long long Won = 0;
    long long Lost = 0;
    float Yours = 0;
    float Average = 0;
};

// Why the statistics file cannot be read: a message naming the file and the reason; empty when it can.
std::string fnStatFileReadProblem();

// Reads the player's record of every catalogue game, in catalogue order, through one open "Stat.dat";
// false when it cannot be opened.
bool fnForEachCatalogueRecord(
    const std::string& player, const std::function<void(int line, const TStatRecord& record)>& visit);

// With a "Stat.dat" that cannot be opened every figure is 0.
TTotalFigures fnTotalFigures(const std::string& player, TTestedPairs& pairs);

// The filters of the games list, in the order of the dialog's choices.
enum class TGameListFilter { All, Won, NotWon, OverAverage, UnderAverage, NotPlayed };

struct TGameListRow {
    std::string Name;
    long long Won = 0;
    long long Lost = 0;
    float PercentWon = 0;
    float Average = 0;
};
// The built-in games, by name in the catalogue's sorted order, whose results pass the filter; a game
// whose percent won equals its chance of winning counts as over the average.
std::vector<TGameListRow> fnGameListRows(
    const std::string& player, TGameListFilter filter, TTestedPairs& pairs);
bool fnPassesGameListFilter(const TGameListRow& row, TGameListFilter filter);
