#pragma once

#include "layouts/pile_positions.h"
#include "model/game_rules.h"

#include <array>
#include <string>

struct TLayoutResult;

// The cards below a pile's top card, counted by the step each adds to a sideways fan.
struct TFannedCards {
    int FaceUp = 0;
    int FaceDown = 0;
    int Gaps = 0;
};

// Everything one layout run reads, in one record. A run is a function of this record alone: the game
// state and the window are measured into it in one place (fnGatherLayoutInput below), and tests and
// tools fill it by hand.
struct TLayoutInput {
    // The five group codes: a row digit followed by a three-digit layout number ("1004").
    std::string StockGroupCode = "0000";
    std::string FoundationCode = "0000";
    std::string TableauCode = "0000";
    std::string ReserveCode = "0000";
    std::string FifthGroupCode = "0000";
    // The pile counts of the groups (rules parameters 385 to 389). Every part of the layouts takes
    // the counts from here, so a record filled by hand needs them only once.
    int StockGroupCount = 0;
    int FoundationCount = 0;
    int TableauCount = 0;
    int ReserveCount = 0;
    int FifthGroupCount = 0;

    // The builder's play-area arguments: the usable width (client width less a visible vertical
    // scroll bar), the outer height of the main window, the lowest usable Y (the top of the status
    // bar), the status bar's height (0 without one), the top of the table area below the toolbars and
    // the left offset of the play area.
    int AreaWidth = 0;
    int FormHeight = 0;
    int AreaBottom = 0;
    int StatusBarHeight = 0;
    int AreaTop = 0;
    int AreaLeft = 0;

    // The main window and the screen. FormHeight above is the window's outer height; the outer width
    // and the client size complete it. The scroll position is where the table's vertical scroll bar
    // stands.
    int FormWidth = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
    int ScrollPosition = 0;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    // The line height of table captions: 16 at 96 pixels per inch, else 17.
    int CaptionLineHeight = 16;

    // The card size in pixels and its size letter ("B" is the 71 x 96 card of the designed layouts).
    int CardWidth = 0;
    int CardHeight = 0;
    char CardSizeLetter = 'B';
    // The player's preference Piles_TT: tableau cards lie a little askew, so a tight tableau row needs
    // wider gaps.
    bool PilesTT = false;

    // Spacings that come with the card size. FanStepX and FanStepY are the face-up steps of horizontal
    // and vertical fans, FanStepXDown and FanStepYDown their face-down steps, FanStepAlt and
    // FanStepAltDown the steps of the small rightward fan; RowCardGap is the gap between the cards of a pile
    // laid out side by side, SlotGap the gap between the slots of a tableau pile laid out as a row of slots,
    // GridGapX and GridGapY the gaps of the grid layouts. ShadowSize is the extent of the card shadow, and
    // SelectionOverlayMargin how far the selection frame reaches beyond a card on each side.
    int FanStepX = 0;
    int FanStepXDown = 0;
    int FanStepY = 0;
    int FanStepYDown = 0;
    int FanStepAlt = 0;
    int FanStepAltDown = 0;
    int RowCardGap = 6;
    int SlotGap = 0;
    int GridGapX = 0;
    int GridGapY = 0;
    int ShadowSize = 0;
    int SelectionOverlayMargin = 0;

    // The pile contents that the bounding box needs: per tableau pile its slot count (for piles laid
    // out as rows of slots) and the cards below its top card, by what they add to a sideways fan (face
    // up, face down, and the empty slots of the games that keep gaps), so that the far end of a fan is
    // known at any card size; per reserve how far its fan reaches below the pile (the lower edge of the
    // pile less the pile's Y and one card height); and the column count of the grid layout.
    std::array<int, kTableauPiles> TableauSlotCount {};
    std::array<TFannedCards, kTableauPiles> TableauFannedCards {};
    std::array<int, kReservePiles> ReserveFanDepth {};
    int GridColumnCount = 0;

    // The rules record of the game. The layouts read the fan styles (parameters 3 and 5), the stock and
    // waste flags (10, 11), the game id and variant (57, 58), the tableau row count (380) and a few
    // per-pile deal counts.
    TGameRules Rules;
};

// What the main window measures for a layout run.
struct TLayoutWindow {
    int ClientWidth = 0;
    int ClientHeight = 0;
    int FormWidth = 0;
    int FormHeight = 0;
    bool ScrollBarVisible = false;
    int ScrollBarWidth = 0;
    int ScrollPosition = 0;
    // The visible status bar (the ribbon one or the classic one, with a floating command bar docked at
    // the bottom counted in); StatusBarShown is the player's status-bar preference.
    bool StatusBarShown = false;
    int StatusBarTop = 0;
    int StatusBarHeight = 0;
    // The top of the table area below the ribbon or the toolbars.
    int TableAreaTop = 0;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    int CaptionLineHeight = 16;
};

// The layout code of a group: the first character of the row parameter's decimal text followed by the
// layout number with three digits. A number outside 0..999 gives a code that names no layout, so the
// group stays unplaced instead of its digits spilling into the row character.
std::string fnMakeLayoutCode(int row, int number);

// The column count of the grid layout: rules parameter 45, or as many columns as fit the window when
// it is -1; game 112 always has 11 columns.
int fnLayoutGridColumnCount(const TGameRules& rules, int formWidth, int cardWidth, int gridGapX);

// The layout input of a rules record alone, without a game: its codes and counts (parameters 374 to
// 389) and the play area from the window. The card size and spacings stay 0 until
// fnApplyCardSizeToLayoutInput sets them. Tests and tools lay out a table from a hand-made record
// through this.
TLayoutInput fnLayoutInputForRules(const TGameRules& rules, const TLayoutWindow& window);

// Fills the layout input of the current game: the input of gGameRules above, with the card size, the
// spacings of the game object, the card-size letter of the settings store and the pile contents the
// bounding box needs.
TLayoutInput fnGatherLayoutInput(const TLayoutWindow& window);

// Writes a run's result into the game state: the stock-group, foundation and reserve positions and
// angles through the game object's setters, the tableau positions into gFilaX, gFilaY and gFilaAngle,
// the caption copies and the scroll offset.
void fnApplyLayoutResult(const TLayoutResult& result);

// The window a table without a screen (tools, tests) is laid out for: a window of that outer size with its
// frame, the status bar shown and the bars of the classic mode above the table.
TLayoutWindow fnHeadlessWindow(int width, int height);
