#pragma once

// The points of a progression chart: the player's running percentage of won games over the records of
// the progression file (foundation/progression_file.h), for one game or for all games, grouped so
// that a chart shows at most about a given number of points. Periods are "yyyymm" texts; a chart
// labels a point with its month as "mmm yy" in the system's month names.

#include <QByteArray>

#include <string>
#include <vector>

// A 4-byte record of the progression file, decoded.
struct TProgressionRecord {
    int Year = 0;
    int Month = 0;
    bool Won = false;
    std::string Period() const;
    std::string Label() const;
};
// The record at a 0-based index of the file's bytes.
TProgressionRecord fnProgressionRecord(const QByteArray& records, qsizetype index);

// "yyyymm" bounds of the records charted; an empty start means no bounds at all.
struct TProgressionBounds {
    std::string Start;
    std::string End;
    bool Contains(const std::string& period) const
    {
        return Start.empty() || (period >= Start && period <= End);
    }
};

struct TProgressionPoint {
    std::string Label;
    // The percentage won so far, to one decimal.
    double Percent = 0;
};

struct TProgressionPoints {
    std::vector<TProgressionPoint> Points;
    // The periods of the first and the last record charted ("yyyymm"; empty when none).
    std::string FirstPeriod;
    std::string LastPeriod;
};

// One game's records (game id as the file keys it), grouped into at most about `maximum` points: a
// point at the first record and at every g-th record after it (g = records / maximum when there are
// more records than that, else 1), each with the percentage of the records up to it, and a last
// point for the last record.
TProgressionPoints fnProgressionOfGame(
    const QByteArray& records, int gameId, int maximum, const TProgressionBounds& bounds);
// Every record, whatever its game, counted; the points sampled as for one game over the whole file,
// those outside the bounds left out.
TProgressionPoints fnProgressionOfAllGames(
    const QByteArray& records, int maximum, const TProgressionBounds& bounds);

// Reads the player's progression file (rebuilt from the game log first when it is missing) and gives
// its points for one game (gameId) or for all games (gameId below 0). A file that cannot be read
// gives no points.
TProgressionPoints fnReadProgression(
    const std::string& player, int gameId, int maximum, const TProgressionBounds& bounds);

// What a chart shows of the points: a label only at the first, the middle and the last point, and
// only when it differs from the label shown before; a single point drawn twice so that a line shows.
// The value axis is fixed at 0 .. 100 when every value is 0, and shows whole numbers once a value
// reaches 10.
struct TProgressionChart {
    std::vector<TProgressionPoint> Points;
    bool FixedValueAxis = false;
    bool WholeNumbers = false;
};
TProgressionChart fnProgressionChart(const std::vector<TProgressionPoint>& points);

// The months from the first period to the last one inclusive ("yyyymm"); none when either is empty.
std::vector<std::string> fnProgressionMonths(const std::string& first, const std::string& last);
// "mmm yy" of a "yyyymm" period.
std::string fnProgressionMonthLabel(const std::string& period);
