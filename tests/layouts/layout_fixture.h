#pragma once

#include "layouts/layouts.h"

#include <ostream>
#include <string>

// The sample card of fnSampleLayoutInput.
inline constexpr int kW = 71;
inline constexpr int kH = 96;

// Short names of the pile groups, for the tables of expected piles.
inline constexpr TPileGroup kS = TPileGroup::Stock;
inline constexpr TPileGroup kF = TPileGroup::Foundation;
inline constexpr TPileGroup kT = TPileGroup::Tableau;
inline constexpr TPileGroup kR = TPileGroup::Reserve;

// A layout input for a 71 x 96 card in a window whose frame values are easy to follow by hand:
//   AreaWidth 1000 (1002 passed), AreaTop 100, AreaBottom 700, client 1002 x 730, outer 1024 x 768,
//   screen 1920 x 1080, no card shadow.
// With a stock-group row digit other than "1" and "2" this gives RowBand1 110, RowBand2 216,
// RowBand3 322, RowBand4 428, BottomBand 603, MiddleBand 269, SmallGap 13, ThreeRowTop1 243 (then
// 352, 461), FourRowTop1 188 (then 297, 406, 515), FoundationGap 15, and LeftX 5 without stock-group
// piles (16 with them).
inline TLayoutInput fnSampleLayoutInput()
{
    TLayoutInput in;
    in.AreaWidth = 1002;
    in.FormHeight = 768;
    in.AreaBottom = 700;
    in.StatusBarHeight = 20;
    in.AreaTop = 100;
    in.AreaLeft = 0;
    in.FormWidth = 1024;
    in.ClientWidth = 1002;
    in.ClientHeight = 730;
    in.ScreenWidth = 1920;
    in.ScreenHeight = 1080;
    in.CardWidth = 71;
    in.CardHeight = 96;
    in.CardSizeLetter = 'B';
    return in;
}

// The five codes and counts of a game.
struct TGroupSetup {
    std::string Stock = "0000";
    int StockCount = 0;
    std::string Foundation = "0000";
    int FoundationCount = 0;
    std::string Tableau = "0000";
    int TableauCount = 0;
    std::string Reserve = "0000";
    int ReserveCount = 0;
    std::string Fifth = "0000";
    int FifthCount = 0;
};

inline void fnSetGroups(TLayoutInput& in, const TGroupSetup& g)
{
    in.StockGroupCode = g.Stock;
    in.StockGroupCount = g.StockCount;
    in.FoundationCode = g.Foundation;
    in.FoundationCount = g.FoundationCount;
    in.TableauCode = g.Tableau;
    in.TableauCount = g.TableauCount;
    in.ReserveCode = g.Reserve;
    in.ReserveCount = g.ReserveCount;
    in.FifthGroupCode = g.Fifth;
    in.FifthGroupCount = g.FifthCount;
}

// Stock and waste flags (rules parameters 10 and 11).
inline void fnSetStockFlags(TLayoutInput& in, bool stock, bool waste)
{
    in.Rules.Set(Rule::StockInUse, stock ? 1 : 0);
    in.Rules.Set(Rule::WasteInUse, waste ? 1 : 0);
}

inline TLayoutResult fnRunLayout(const TLayoutInput& in)
{
    C_TLayouts layouts;
    return layouts.BuildLayout(in);
}

// A pile's position as a pair, for compact expectations.
struct TPoint {
    int X;
    int Y;
    bool operator==(const TPoint&) const = default;
};

// A pile and the place a layout should give it.
struct TExpectedPile {
    TPileGroup Group;
    int Index;
    TPoint At;
};

inline TPoint fnPileAt(const TPilePositions& p, TPileGroup group, int index)
{
    return {p.X(group, index), p.Y(group, index)};
}

inline TPoint fnPileAt(const TLayoutResult& r, TPileGroup group, int index)
{
    return fnPileAt(r.Positions, group, index);
}

inline void PrintTo(const TPoint& p, std::ostream* os)
{
    *os << "(" << p.X << ", " << p.Y << ")";
}
