#pragma once

#include "foundation/files.h"
#include "model/pile_ref.h"
#include "platform/string_list.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Automatic play to the foundations.
class C_TAutoplay {
public:
    C_TAutoplay();
    ~C_TAutoplay();
    C_TAutoplay(const C_TAutoplay&) = delete;
    C_TAutoplay& operator=(const C_TAutoplay&) = delete;
};

// A whole click of the player on the table: a press and release of the left or right button, a left
// double click (press, release, then the double click's press and release), or a left click with Ctrl
// held.
enum class TTableClick { Left, Right, Double, Ctrl };

// The steps the table companions ask of the interaction code, which the main window installs. Without
// them (headless, in tests) they do nothing.
struct TTableCompanionHooks {
    // Stops the suggested-move display of the move tutor; `redraw` puts the table back under it.
    std::function<void(bool redraw)> StopDemo;
    // The table's mouse handlers, left button: the press and the release at a point; the release
    // answers whether it moved anything.
    std::function<void(int x, int y)> TableMouseDown;
    std::function<bool(int x, int y)> TableMouseUp;
    // A whole click at a point, taking the path of the window's mouse events.
    std::function<void(TTableClick click, int x, int y)> TableClick;
};

// The hooks of the run; every empty hook does nothing.
extern TTableCompanionHooks gTableCompanionHooks;

// Which card under the pointer may be highlighted, and where its hot spot is.
class C_TMouseOverCard {
public:
    C_TMouseOverCard();
    ~C_TMouseOverCard();
    C_TMouseOverCard(const C_TMouseOverCard&) = delete;
    C_TMouseOverCard& operator=(const C_TMouseOverCard&) = delete;

    // Moves a card's top-left corner to the point the hover test uses, by the pile group's fan style:
    // horizontal fans (2, 6) the middle of the left edge, 3 (and the stock group) the centre, 10 the
    // middle of the right edge, every other style the middle of the top edge.
    static void HotSpot(int& x, int& y, int style);

    // May the card under the pointer be highlighted as one the player can take. `angle` receives a
    // foundation's angle and `covered` is set when the card lies under others; both start at 0.
    bool IsTakeableCard(std::string_view pileName, int card, int& angle, int& covered) const;

    // Refreshes the mouse-over highlight after a drop: at the hot spot of the card, or at (x, y) itself
    // when the card is 0. A card on no pile, or on a pile whose group style is unknown, shows nothing.
    void HoverCard(int x, int y, int card) const;

    // Takes the selection overlay off when the rectangle meets the selection rectangle.
    void ClearHighlightInRect(bool forget, const TRect& rect) const;

private:
    // A work list the object owns for its lifetime.
    StringList mWork;
};

// The point-and-click selection. Every operation does nothing unless the game object's move mode is 1
// (point and click) or 2 (both).
class C_TPointAndClick {
public:
    C_TPointAndClick();
    ~C_TPointAndClick();
    C_TPointAndClick(const C_TPointAndClick&) = delete;
    C_TPointAndClick& operator=(const C_TPointAndClick&) = delete;

    // With no selection the card becomes the selected card (in mode 2 the drag rectangle and height are
    // saved with it); a click on the selected card again clears the selection; a click on another card
    // while one is selected changes nothing.
    void SelectCard(int card);
    void ClearSelection();
    // Mode 1 inverts the selection area on each surface asked for; mode 2 shows the selection overlay
    // while a card is selected and takes it off otherwise.
    void DrawSelection(bool onWindow, bool onBackBuffer, int selectedCard, int card, TPileKind pileKind,
        int pileIndex, bool run, const TRect& area, bool draw);
    void Deselect(bool onWindow, bool onBackBuffer, int selectedCard, int card, TPileKind pileKind,
        int pileIndex, bool run, const TRect& area, bool draw);
    // Clears the selection and takes its overlay off.
    void CancelSelection();
    // Clears the selection and forgets its rectangle without repainting (a full repaint follows).
    void DiscardSelection();
    // The selected card becomes the held card; in mode 2 the saved drag rectangle and height come back,
    // so the drop sees the rectangle of the selected card.
    void BeginMove();

    // The drag rectangle and height saved at selection time.
    TRect SavedDragRect {};
    int SavedDragHeight = 0;
    // "Mazzo" when the selection was made on the stock; cleared with the highlight state.
    std::string PileName;

private:
    bool active() const;
};

// Clearing and resetting the hover, suggested-move and selection highlights of the game object.
class C_THighLightCards {
public:
    C_THighLightCards();
    ~C_THighLightCards();
    C_THighLightCards(const C_THighLightCards&) = delete;
    C_THighLightCards& operator=(const C_THighLightCards&) = delete;

    // Removes every highlight the rectangle meets (touching counts), with highlighting held off
    // meanwhile so the removal does not draw a highlight again.
    void InvalidateHighlightsInRect(const TRect& rect) const;
    // Removes the mouse-over highlight, the suggested move and the selection.
    void ClearHighlights() const;
    // Forgets every highlight and the selection without repainting.
    void ResetHighlightState() const;
    // Only in games with the tableau fan style 12 or the reserve rule -11: true for a card of such a pile
    // that is not its top card. Card 0 stands for a tableau card (kind 4) or a reserve card (kind 6).
    bool CanHighlight(int card, TPileKind pileKind) const;
    // How far the selection frame reaches beyond a card on each side.
    int SelectionOverlayMargin() const;
};

// The table object of the game object: it groups the four companions that keep the per-table
// interaction state apart from the engine's globals.
class C_TTable {
public:
    C_TTable();
    ~C_TTable();
    C_TTable(const C_TTable&) = delete;
    C_TTable& operator=(const C_TTable&) = delete;

    // The fan style of the pile group the name belongs to: foundations rules parameter 4, reserves 5,
    // tableau 3 (or the pile's own kind in a mixed tableau, style 11), the stock group 3. False for a
    // name of no group.
    bool PileRuleKind(std::string_view pileName, int& style) const;

    // The keyboard's stock click: with a game in progress the highlights go, then the table's mouse
    // handlers get a press and a release just inside the stock. The release's answer; false without a
    // game.
    bool ClickStock();

    // Created in this order and freed in the same order.
    std::unique_ptr<C_TMouseOverCard> MouseOverCard;
    std::unique_ptr<C_TPointAndClick> PointAndClick;
    std::unique_ptr<C_THighLightCards> HighLightCards;
    std::unique_ptr<C_TAutoplay> Autoplay;
};
