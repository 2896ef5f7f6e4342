#pragma once

#include "layouts/layout_input.h"
#include "layouts/pile_positions.h"

#include <array>
#include <cstdint>
#include <string_view>

// A group's layout code taken apart: the row digit (0..9, or -1 for a character that is not a digit)
// and the layout number (0..999, or -1 when the three characters are not digits).
struct TLayoutCode {
    int Row = 0;
    int Number = -1;

    static TLayoutCode Parse(std::string_view code);
};

// The frame values of one run: row bands, margins, gaps and the centred row tops, computed from the
// card size and the play area before any layout runs. Every layout uses them under these names.
struct TLayoutFrame {
    int FoundationGap = 0;
    int LeftMargin = 0;
    int TopMargin = 0;
    int AreaWidth = 0;
    int RowGap = 0;
    int RowBand1 = 0;
    int RowBand2 = 0;
    int RowBand3 = 0;
    int RowBand4 = 0;
    int BottomBand = 0;
    int MiddleBand = 0;
    int SmallGap = 0;
    int ThreeRowTop1 = 0;
    int ThreeRowTop2 = 0;
    int ThreeRowTop3 = 0;
    int FourRowTop1 = 0;
    int FourRowTop2 = 0;
    int FourRowTop3 = 0;
    int FourRowTop4 = 0;
    int LeftX = 0;
    // A work value that starts as SmallGap; the special layouts assign their own gaps to it.
    std::int16_t Gap = 0;

    // Band d of the band list (1 RowBand1 .. 4 RowBand4, 5 BottomBand, 6 MiddleBand); any other d
    // names a band that is never computed and reads 0.
    int Band(int d) const;
    // The k-th three-row and four-row top (from 1); outside the list 0.
    int ThreeRowTop(int k) const;
    int FourRowTop(int k) const;
};

// The card the designed layouts are drawn for; they are scaled from it to the card size in use.
inline constexpr int kDesignCardWidth = 71;
inline constexpr int kDesignCardHeight = 96;

// How a run placed the table.
enum class TLayoutOutcome {
    Generic, // the generic group layouts ran
    Special, // a special tableau layout placed the table
    SpecialNotBuilt, // the tableau number names a special layout that this build does not have yet: nothing
                     // is placed
};

// The result of one run.
struct TLayoutResult {
    TPilePositions Positions;
    // Copies of the stock-group and foundation positions for the captions above the piles: X, Y less
    // the scroll position, and the unscrolled Y.
    std::array<std::int16_t, kStockGroupPiles> StockXCopy {};
    std::array<std::int16_t, kStockGroupPiles> StockYCopy {};
    std::array<std::int16_t, kStockGroupPiles> StockYUnscrolled {};
    std::array<std::int16_t, kFoundationPiles> FoundationXCopy {};
    std::array<std::int16_t, kFoundationPiles> FoundationYCopy {};
    std::array<std::int16_t, kFoundationPiles> FoundationYUnscrolled {};
    // The table's scroll offset after the run: the scroll bar's position.
    std::int16_t ScrollOffset = 0;

    TLayoutFrame Frame;
    TLayoutOutcome Outcome = TLayoutOutcome::Generic;
    // True when the reserve row overlapped the tableau and the generic layouts ran a second time.
    bool ReserveOverlapRetried = false;
};

// True for a pile that the game of the input uses: foundations, tableau piles and reserves up to their
// counts; the stock when the game has stock-group piles and uses its stock (rules parameter 10); the
// waste when the game uses it (parameter 11) and has a stock-group pile for it (two, or one that is not
// the stock); the third stock-group pile with three stock-group piles or a fifth group.
bool fnIsPileInUse(const TLayoutInput& input, TPileGroup group, int index);

// The layout builder: it places every pile of the current game on the table. Owned by the rules object.
//
// A run is a function of its input record; the only state the builder keeps between runs is the top
// and left of the play area of the last run, which the margin operations read.
class C_TLayouts {
public:
    C_TLayouts();
    ~C_TLayouts();
    C_TLayouts(const C_TLayouts&) = delete;
    C_TLayouts& operator=(const C_TLayouts&) = delete;

    // Places every pile of the game that the input describes.
    TLayoutResult BuildLayout(const TLayoutInput& input);

    // The pile-position operations (position_ops.cpp). They work on the positions of a run and read
    // the window, card size and counts from its input.

    // Every pile of every group to its group's sentinel, angles 0, whatever the counts.
    static void ResetPilePositions(TPilePositions& positions);
    // 20 when the client height is at least 650, else 10; plus AreaLeft.
    int LeftMargin(const TLayoutInput& input) const;
    // 8 below a client height of 650, 12 below 800, else 20; plus AreaTop.
    int TopMargin(const TLayoutInput& input) const;
    // The Y of row 1 (any row but 2) or row 2 of a two-row table.
    int RowTop(const TLayoutInput& input, int row) const;
    // The smallest and largest gap between tableau piles that SpreadTableau uses.
    static void GetTableauGapLimits(const TLayoutInput& input, int& minGap, int& maxGap);
    // Spreads the tableau row over the client width between the gap limits.
    void SpreadTableau(const TLayoutInput& input, TPilePositions& positions) const;
    // Row 1: the foundations over the last tableau piles. Other rows: nothing.
    static void AlignFoundationsToTableau(const TLayoutInput& input, TPilePositions& positions, int row);
    // Row 2 with stock and waste in use: the stock over tableau pile 0, the waste over pile 1.
    static void AlignStockToTableau(const TLayoutInput& input, TPilePositions& positions, int row);
    // Widens the box by a point; a coordinate below -500 is left out.
    static void AccumulateBounds(int x, int y, int& minX, int& minY, int& maxX, int& maxY);
    // The bounding box of the laid-out table: the far edges of the outermost cards.
    static void GetLayoutBounds(const TLayoutInput& input, const TPilePositions& positions, int& minX,
        int& maxX, int& minY, int& maxY);
    // Moves every placed coordinate of the game's piles by (dx, dy).
    static void TranslateLayout(const TLayoutInput& input, TPilePositions& positions, int dx, int dy);
    // Scales a layout drawn for the 71 x 96 design card to the current card size around (x0, y0).
    static void ScaleLayout(const TLayoutInput& input, TPilePositions& positions, int x0, int y0);
    // Scales a designed layout around its top-left corner, then centres it in the play area, its top at
    // least 5 pixels below the area's and its left edge at least at `leftMargin`.
    static void CentreLayout(const TLayoutInput& input, TPilePositions& positions, int areaWidth,
        int formHeight, int areaBottom, int statusBarHeight, int areaTop, int leftMargin);

    // The top and left of the play area, copied from the input at the start of every run.
    int AreaTop = 0;
    int AreaLeft = 0;
};
