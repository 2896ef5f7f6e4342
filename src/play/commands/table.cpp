/*
 * Answers what the pointer may pick up, holds the click-to-select state, and clears the hover,
 * suggestion and selection highlights of the table. The companions under the table object share
 * gMainGame, where the selected card and the highlight rectangles live, while the rules come from
 * gGameRules. A pile name is resolved to its fan style, which then fixes the hot spot of a card. A
 * selection runs from SelectCard to BeginMove, which turns it into a held card, or ends in one of
 * the clearing calls.
 */
#include "play/commands/table.h"

#include "foundation/program_state.h"
#include "model/cards_table.h"
#include "model/drag_state.h"
#include "model/game_families.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"
#include "play/moves/move_validity.h"
#include "play/rows/pair_selection.h"
#include "rendering/card_overlays.h"
#include "rendering/card_position.h"
#include "rendering/pile_drawing.h"
#include "rendering/pile_overlays.h"

#include <algorithm>

// Starts with empty hooks. Calling an empty std::function throws, so each call below tests its
// hook first.
TTableCompanionHooks gTableCompanionHooks;

namespace {

// The value a highlight rectangle has while nothing is shown. Its corners lie just outside the
// table origin, whereas an all-zero rectangle would be a point on the table's corner.
constexpr TRect kNoRect {-1, -1, -1, -1};

// Values of rules parameters tested here.
constexpr int kCoveredReserveRule = -11;
constexpr int kCoverFanStyle = 12;

// The number of a named pile, 0 when the name carries none.
int pileNumber(std::string_view name)
{
    // Parse gives a zero-based index, so the third pile yields 3. Callers test for n < 1 before
    // they use n - 1 as a line index.
    return TPileRef::Parse(name).Index + 1;
}

bool pointAndClickMode()
{
    // Tests gMainGame first, so code that has passed active() may dereference it without a test of
    // its own.
    return gMainGame && (gMainGame->MoveMode == 1 || gMainGame->MoveMode == 2);
}

// The line holds no card: empty, or empty slots only.
bool lineHoldsNoCard(const std::string& line)
{
    // A line is a string of three-digit slots: "000000" is two empty slots and gives true,
    // "000012" gives false. An empty string also gives true, because all_of holds for an empty
    // range.
    return std::all_of(line.begin(), line.end(), [](char c) { return c == '0'; });
}

} // namespace

// ---------------------------------------------------------------------------------------------
// C_TMouseOverCard

C_TMouseOverCard::C_TMouseOverCard() = default;
C_TMouseOverCard::~C_TMouseOverCard() = default;

void C_TMouseOverCard::HotSpot(int& x, int& y, int style)
{
    // For a card 80 wide and 120 high at (100, 50), style 2 gives (101, 110), style 3 gives (140,
    // 110), style 10 gives (179, 110) and the default gives (140, 51). The one-pixel inset keeps
    // the point inside the card.
    const int w = gCardWidth;
    const int h = gCardHeight;
    switch (style) {
    case 2:
    case 6:
        x += 1;
        y += h / 2;
        break;
    case 3:
        x += w / 2;
        y += h / 2;
        break;
    case 10:
        x += w - 1;
        y += h / 2;
        break;
    default:
        x += w / 2;
        y += 1;
        break;
    }
}

bool C_TMouseOverCard::IsTakeableCard(std::string_view pileName, int card, int& angle, int& covered) const
{
    // Both results are set before the first return, so a false answer never leaves old values with
    // the caller.
    angle = 0;
    covered = 0;
    if (!fnIsPileOfKind(pileName, TPileKind::Tableau) && !fnIsPileOfKind(pileName, TPileKind::Reserve)
        && !fnIsPileOfKind(pileName, TPileKind::Foundation)) {
        // Only the waste depends on a rule here. The stock, and a name of no group, are accepted.
        if (fnIsPileOfKind(pileName, TPileKind::Waste))
            return gGameRules[Rule::WasteInUse] != 0;
        return true;
    }
    if (fnIsPileOfKind(pileName, TPileKind::Foundation)) {
        if (gMainGame)
            angle = gMainGame->GetFoundationAngle(pileNumber(pileName) - 1);
        return true;
    }
    if (fnIsPileOfKind(pileName, TPileKind::Reserve)) {
        const int n = pileNumber(pileName);
        if (n < 1)
            return false;
        // An empty reserve is accepted whatever the card is, so this test must come before the
        // covered-card rule.
        if (gAppoggPiles.line(n - 1).empty() || fnIsTopCardOfTableauOrReserve(card))
            return true;
        if (gGameRules[Rule::ReserveTakeRule] == kCoveredReserveRule) {
            covered = 1;
            return true;
        }
        return false;
    }

    const int n = pileNumber(pileName);
    if (n < 1)
        return false;
    const std::string& line = gFilaPiles.line(n - 1);
    const int game = gGameRules[Rule::GameId];
    const int style = gGameRules[Rule::TableauFanStyle];
    // The pyramid and row games take only cards that no other card covers.
    if (game == GameId::TwinPyramidGolf)
        return card > 0 && fnIsCardUncoveredInTwinRows(card);
    // The two cover flags are filled by the call but not needed; only its answer counts.
    if (fnIsGameInFamily(TGameFamily::PyramidPairs, game)) {
        bool coversLeft = false;
        bool coversRight = false;
        return card > 0 && fnIsCardUncoveredInRows(card, coversLeft, coversRight);
    }
    // Taking a card in this style leaves an empty slot behind, so a pile without cards can still
    // have a non-empty line. That is why the slots are examined instead of line.empty().
    if (style == kCoverFanStyle) {
        if (card == 0 || lineHoldsNoCard(line))
            return false;
        if (!fnIsTopCardOfTableauOrReserve(card))
            covered = 1;
        return true;
    }
    // In these two styles the run test alone decides, and `covered` stays 0 even for a card that
    // is not on top.
    if (style == 8 || style == 9)
        return fnCanTakeRun(card, false, false);
    // The start ranks lie in consecutive parameters, so pile 1 reads TableauStartRank itself and
    // pile 4 the third one after it. With this value the run tests are skipped and any non-empty
    // pile qualifies.
    if (gGameRules[Rule::TableauStartRank + n - 1] == 94)
        return !line.empty();
    if (line.empty())
        return true;
    if (fnIsTopCardOfTableauOrReserve(card))
        return fnCanTakeRun(card, false, false);
    // A card below the top qualifies only when it heads a valid run that may be taken and it is
    // face up. `covered` then tells the caller that other cards lie on it.
    if (fnIsValidRun(card, n - 1) && fnCanTakeRun(card, false, false) && !fnIsCardFaceDown(card)) {
        covered = 1;
        return true;
    }
    return false;
}

void C_TMouseOverCard::HoverCard(int x, int y, int card) const
{
    // Handled before the game object is tested, because this path uses only the given point.
    if (card == 0) {
        fnShowHoverHighlight(x, y, false);
        return;
    }
    if (!gMainGame)
        return;
    int cardX = 0;
    int cardY = 0;
    int angle = 0;
    int index = 0;
    TPileKind kind = TPileKind::None;
    if (!fnFindCardPosition(card, cardX, cardY, angle, index, kind))
        return;
    int style = 0;
    // The name is rebuilt from kind and index so that a mixed tableau yields the style of this
    // very pile.
    if (!gMainGame->Table->PileRuleKind(TPileRef {kind, index}.Name(), style))
        return;
    HotSpot(cardX, cardY, style);
    fnShowHoverHighlight(cardX, cardY, false);
}

void C_TMouseOverCard::ClearHighlightInRect(bool forget, const TRect& rect) const
{
    if (gMainGame && fnRectsIntersect(rect, gMainGame->SelectionRect))
        fnRemoveSelectionHighlight(forget);
}

// ---------------------------------------------------------------------------------------------
// C_TPointAndClick

C_TPointAndClick::C_TPointAndClick() = default;
C_TPointAndClick::~C_TPointAndClick() = default;

bool C_TPointAndClick::active() const
{
    return pointAndClickMode();
}

void C_TPointAndClick::SelectCard(int card)
{
    if (!active())
        return;
    TMainGame& game = *gMainGame;
    if (game.SelectedCard == 0) {
        game.SelectedCard = static_cast<std::int16_t>(card);
        game.SelectionClicks = 1;
        if (game.MoveMode == 2) {
            // BeginMove copies these back, so whatever changes the drag globals between the two
            // clicks does not affect the move.
            SavedDragRect = gDragRect;
            SavedDragHeight = gDragHeight;
        }
    } else if (game.SelectedCard == card) {
        ClearSelection();
    }
}

void C_TPointAndClick::ClearSelection()
{
    if (!active())
        return;
    // Only the selection state is reset. SelectionRect and the picture on screen stay, so callers
    // that need them gone must see to it themselves.
    gMainGame->SelectedCard = 0;
    gMainGame->SelectionClicks = 0;
}

void C_TPointAndClick::DrawSelection(bool onWindow, bool onBackBuffer, int selectedCard, int card,
    TPileKind pileKind, int pileIndex, bool run, const TRect& area, bool draw)
{
    (void)run;
    (void)draw;
    if (!active())
        return;
    // Mode 1 ignores `selectedCard`: selecting and deselecting make the same inversion call, so
    // the calls have to come in pairs.
    if (gMainGame->MoveMode == 1) {
        if (onWindow)
            fnInvertSelectionArea(
                DrawSurface::MainWindow, area.Left, area.Top, area.Right, area.Bottom, pileKind, pileIndex);
        if (onBackBuffer)
            fnInvertSelectionArea(
                DrawSurface::BackBuffer, area.Left, area.Top, area.Right, area.Bottom, pileKind, pileIndex);
        return;
    }
    // The argument decides here, not the game's SelectedCard, so a caller of Deselect must pass 0
    // to have the overlay removed.
    if (selectedCard != 0)
        fnShowSelectionHighlight(area.Left, area.Top, area.Right, area.Bottom, card);
    else
        fnRemoveSelectionHighlight(true);
}

void C_TPointAndClick::Deselect(bool onWindow, bool onBackBuffer, int selectedCard, int card,
    TPileKind pileKind, int pileIndex, bool run, const TRect& area, bool draw)
{
    if (!active())
        return;
    ClearSelection();
    DrawSelection(onWindow, onBackBuffer, selectedCard, card, pileKind, pileIndex, run, area, draw);
}

void C_TPointAndClick::CancelSelection()
{
    if (!active())
        return;
    ClearSelection();
    fnRemoveSelectionHighlight(true);
}

void C_TPointAndClick::DiscardSelection()
{
    if (!active())
        return;
    ClearSelection();
    gMainGame->SelectionRect = kNoRect;
}

void C_TPointAndClick::BeginMove()
{
    if (!active())
        return;
    TMainGame& game = *gMainGame;
    // The selection itself is not cleared here; SelectedCard keeps its value beside HeldCard.
    game.HeldCard = game.SelectedCard;
    game.DragStarted = 1;
    game.HeldRunPile = 0;
    if (game.MoveMode == 2) {
        gDragRect = SavedDragRect;
        gDragHeight = SavedDragHeight;
    }
}

// ---------------------------------------------------------------------------------------------
// C_THighLightCards

C_THighLightCards::C_THighLightCards() = default;
C_THighLightCards::~C_THighLightCards() = default;

void C_THighLightCards::InvalidateHighlightsInRect(const TRect& rect) const
{
    if (!gMainGame)
        return;
    TMainGame& game = *gMainGame;
    // The earlier value is put back at the end, not a fixed 1, so highlighting that was already
    // off stays off. An early return added in between would leave it off for good.
    const std::uint8_t kept = game.HighlightEnabled;
    game.HighlightEnabled = 0;
    if (fnRectsIntersect(rect, game.HoverRect))
        fnRemoveHoverHighlight();
    // The suggestion has two rectangles but is removed as a whole, so meeting either one is
    // enough.
    if ((fnRectsIntersect(rect, game.SuggestSourceRect) || fnRectsIntersect(rect, game.SuggestTargetRect))
        && gTableCompanionHooks.StopDemo)
        gTableCompanionHooks.StopDemo(true);
    if (fnRectsIntersect(rect, game.SelectionRect))
        game.Table->PointAndClick->CancelSelection();
    game.HighlightEnabled = kept;
}

void C_THighLightCards::ClearHighlights() const
{
    if (!gMainGame)
        return;
    fnRemoveHoverHighlight();
    if (gTableCompanionHooks.StopDemo)
        gTableCompanionHooks.StopDemo(false);
    gMainGame->Table->PointAndClick->CancelSelection();
}

void C_THighLightCards::ResetHighlightState() const
{
    if (!gMainGame)
        return;
    TMainGame& game = *gMainGame;
    // The fields are written directly because ClearSelection does nothing outside modes 1 and 2,
    // and a reset has to work in every mode.
    game.SelectedCard = 0;
    game.SelectionClicks = 0;
    game.TutorMode = 0;
    game.FillingTableaus = 0;
    game.TutorShownFlag = 0;
    game.Table->PointAndClick->PileName.clear();
    game.HoverPileName.clear();
    // Uses -1 because 0 already stands for a place without a card.
    game.HoverCard = -1;
    game.HoverRect = kNoRect;
    game.SuggestSourceRect = kNoRect;
    game.SuggestTargetRect = kNoRect;
    game.SelectionRect = kNoRect;
}

bool C_THighLightCards::CanHighlight(int card, TPileKind pileKind) const
{
    const bool coverTableau = gGameRules[Rule::TableauFanStyle] == kCoverFanStyle;
    const bool coverReserve = gGameRules[Rule::ReserveTakeRule] == kCoveredReserveRule;
    if (!coverTableau && !coverReserve)
        return false;
    bool onTableau = false;
    bool onReserve = false;
    if (card == 0) {
        onTableau = pileKind == TPileKind::Tableau;
        onReserve = pileKind == TPileKind::Reserve;
        if (!onTableau && !onReserve)
            return false;
    } else {
        // fnLocateCard gives tableau piles as 1 and up and reserves as -21 and down, so reserve 1
        // is -21 and reserve 3 is -23.
        const int location = fnLocateCard(card);
        onTableau = location >= 1 && location <= kTableauPileCount;
        onReserve = location <= -21 && location >= -20 - kReservePileCount;
    }
    // The pile's own group must have the rule: a tableau card does not qualify because the
    // reserves have rule -11.
    if (!(onTableau && coverTableau) && !(onReserve && coverReserve))
        return false;
    return !fnIsTopCardOfTableauOrReserve(card);
}

int C_THighLightCards::SelectionOverlayMargin() const
{
    if (!gMainGame)
        return 0;
    // An overlay 90 wide around a card 80 wide gives 5. An odd difference is cut down, so 91 also
    // gives 5.
    return (gMainGame->SelectionOverlay.width() - gCardWidth) / 2;
}

// ---------------------------------------------------------------------------------------------
// C_TAutoplay

C_TAutoplay::C_TAutoplay() = default;
C_TAutoplay::~C_TAutoplay() = default;

// ---------------------------------------------------------------------------------------------
// C_TTable

C_TTable::C_TTable()
    : MouseOverCard(std::make_unique<C_TMouseOverCard>())
    , PointAndClick(std::make_unique<C_TPointAndClick>())
    , HighLightCards(std::make_unique<C_THighLightCards>())
    , Autoplay(std::make_unique<C_TAutoplay>())
{
}

// The companions go in the order they were made, not in the reverse order members would go in.
C_TTable::~C_TTable()
{
    MouseOverCard.reset();
    PointAndClick.reset();
    HighLightCards.reset();
    Autoplay.reset();
}

bool C_TTable::PileRuleKind(std::string_view pileName, int& style) const
{
    if (fnIsPileOfKind(pileName, TPileKind::Foundation)) {
        style = gGameRules[Rule::FoundationFanStyle];
        return true;
    }
    if (fnIsPileOfKind(pileName, TPileKind::Reserve)) {
        style = gGameRules[Rule::ReserveFanStyle];
        return true;
    }
    if (fnIsPileOfKind(pileName, TPileKind::Tableau)) {
        style = gGameRules[Rule::TableauFanStyle];
        // Style 11 is no style of its own but says that each pile has one, so it must be replaced
        // before the caller uses it.
        if (style == 11)
            style = fnMixedTableauPileKind(pileNumber(pileName) - 1);
        return true;
    }
    if (fnIsPileOfKind(pileName, TPileKind::Stock) || fnIsPileOfKind(pileName, TPileKind::Waste)
        || fnIsPileOfKind(pileName, TPileKind::ThirdStock)) {
        style = 3;
        return true;
    }
    // `style` is left as the caller set it, so it may be used only after a true answer.
    return false;
}

bool C_TTable::ClickStock()
{
    if (!fnGetFlag(kFlagGameInProgress) || !gMainGame)
        return false;
    // Done before the press, so the mouse handlers start without an old selection that could turn
    // the click into a move.
    HighLightCards->ClearHighlights();
    const int x = gMainGame->GetStockX(0) + 1;
    const int y = gMainGame->GetStockY(0) + 1;
    if (gTableCompanionHooks.TableMouseDown)
        gTableCompanionHooks.TableMouseDown(x, y);
    // Without a release hook nothing can have moved, so the answer is false.
    return gTableCompanionHooks.TableMouseUp ? gTableCompanionHooks.TableMouseUp(x, y) : false;
}
