#pragma once

#include <array>
#include <cstdint>

// The places of all piles on the table as one layout run leaves them: X, unscrolled Y and angle in
// degrees of every pile of the four pile groups, held as the 16-bit values the game object keeps.
//
// The fifth group has no piles of its own: its one pile is stock-group pile 2.

enum class TPileGroup { Stock, Foundation, Tableau, Reserve };

inline constexpr int kStockGroupPiles = 3;
inline constexpr int kFoundationPiles = 16;
inline constexpr int kTableauPiles = 40;
inline constexpr int kReservePiles = 16;

// The thickness edge of a stack reaches this far up and left of its base position, at most: a stock-group
// pile's edge grows with its cards, a foundation's stays thin. Piles laid side by side keep this much
// apart, so that one pile's edge never reaches under its neighbour.
inline constexpr int kStockEdgeMax = 16;
inline constexpr int kFoundationEdgeMax = 2;

// The value every coordinate of a group holds until a layout places the pile.
inline constexpr int kStockSentinel = -10000;
inline constexpr int kFoundationSentinel = -10001;
inline constexpr int kTableauSentinel = -10002;
inline constexpr int kReserveSentinel = -10003;
// The X that a layout writes to take a pile off the table on purpose.
inline constexpr int kOffTable = -10000;
// A coordinate below this is not on the table.
inline constexpr int kPlacedLimit = -500;

class TPilePositions {
public:
    TPilePositions() { Reset(); }

    // Every coordinate to its group's sentinel and every angle to 0, for all piles of every group.
    void Reset();

    static int Capacity(TPileGroup group);
    static int Sentinel(TPileGroup group);
    // True when the coordinate is on the table (not below -500).
    static bool IsPlaced(int coordinate) { return coordinate >= kPlacedLimit; }

    // Bounds-safe accessors: an index outside the group reads as an unplaced pile (the group's
    // sentinel, angle 0) and a write to it stores nothing. Values are stored as 16-bit values.
    int X(TPileGroup group, int index) const;
    int Y(TPileGroup group, int index) const;
    int Angle(TPileGroup group, int index) const;
    void SetX(TPileGroup group, int index, long long value);
    void SetY(TPileGroup group, int index, long long value);
    void SetAngle(TPileGroup group, int index, long long value);
    // Both coordinates at once.
    void Set(TPileGroup group, int index, long long x, long long y);

    bool operator==(const TPilePositions&) const = default;

private:
    enum Axis { kX, kY, kAngle, kAxes };
    std::int16_t* slot(TPileGroup group, int index, Axis axis);
    const std::int16_t* slot(TPileGroup group, int index, Axis axis) const;
    int read(TPileGroup group, int index, Axis axis, int fallback) const;
    void write(TPileGroup group, int index, Axis axis, long long value);

    std::array<std::array<std::int16_t, kStockGroupPiles>, kAxes> mStock {};
    std::array<std::array<std::int16_t, kFoundationPiles>, kAxes> mFoundations {};
    std::array<std::array<std::int16_t, kTableauPiles>, kAxes> mTableau {};
    std::array<std::array<std::int16_t, kReservePiles>, kAxes> mReserves {};
};
