#include "play/special/memory_games.h"

#include "foundation/card_codes.h"
#include "foundation/card_sizes.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "play/commands/table.h"
#include "play/moves/autoplay.h"
#include "play/moves/move_executor.h"
#include "play/moves/tableau_fill.h"
#include "play/session/game_end.h"
#include "rendering/card_animation.h"
#include "rendering/card_drawing.h"
#include "rendering/grid_slots.h"
#include "rendering/pile_drawing.h"
#include "rendering/pile_overlays.h"
#include "rendering/status_bar.h"
#include "rendering/surfaces.h"
#include "rules/score.h"

#include <string>
#include <vector>

namespace {

constexpr int kTwinOffset = 52;
constexpr int kTwinPiles = 10;
// The pause before each card turns face down again, so the player sees the cards that did not match.
constexpr int kFaceDownPauseMs = 200;
// The fan style that lays each tableau pile out as a row of slots.
constexpr int kRowSlotsFanStyle = 9;

// A face-up card of the tableau and its place.
struct TUpCard {
    int Code = 0;
    int Pile = 0;
    int Slot = 0;
};

// The face-up tableau cards, pile by pile and slot by slot; gaps and face-down cards are passed over.
std::vector<TUpCard> faceUpTableauCards()
{
    std::vector<TUpCard> cards;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        const std::string& line = gFilaPiles.line(i);
        for (int k = 0; k < fnPileSlotCount(line); ++k) {
            const int code = fnPileSlotCode(line, k);
            if (code > 0 && !fnIsCardFaceDown(code))
                cards.push_back({code, i, k});
        }
    }
    return cards;
}

int slotX(const TUpCard& up)
{
    if (gGameRules[Rule::TableauFanStyle] == kRowSlotsFanStyle)
        return fnTableauSlotX(up.Slot, up.Pile);
    return gFilaX[static_cast<std::size_t>(up.Pile)];
}

bool isMemoryPair(int a, int b)
{
    if (fnCardRank(a) != fnCardRank(b))
        return false;
    return gGameRules[Rule::GameId] != GameId::Pairs || a == b + kTwinOffset || b == a + kTwinOffset;
}

// Sends the face-up cards to the third stock pile as part of the step of the click that turned the second
// card up; each leaves a gap in its place, so the other cards of its row stay where they are.
void discardFaceUpCards()
{
    for (const TUpCard& up : faceUpTableauCards()) {
        fnLiftCardFromPile(up.Code, true);
        if (gMainGame != nullptr)
            fnAnimateCardMove(up.Code, slotX(up), fnTableauY(up.Pile), gMainGame->GetStockX(kThirdStockLine),
                gMainGame->GetStockY(kThirdStockLine), false, false, false, true, 0, TPileKind::ThirdStock,
                kThirdStockLine, 10);
        fnMoveToPile(up.Code, fnPileWord(TPileKind::ThirdStock));
        std::string line = gFilaPiles.line(up.Pile);
        const std::size_t at = static_cast<std::size_t>(up.Slot) * 3;
        line.insert(std::min(at, line.size()), "000");
        gFilaPiles.setLine(up.Pile, line);
        fnDropLastUndoSteps(1);
        fnDecMoves(1);
        fnDrawPileByName(fnTableauPile(up.Pile).Name(), TPileKind::Tableau, up.Pile, DrawSurface::BackBuffer);
    }
    fnFlipBackBuffer();
}

// The length of the run rising by one from the first card of the line, as the sequence game counts it.
int risingRunLength(std::string_view line)
{
    const int count = fnPileSlotCount(line);
    if (count == 0)
        return 0;
    if (count == 1)
        return fnCardRank(fnPileSlotCode(line, 0)) == 1 ? 1 : 0;
    int following = 0;
    for (int k = 1; k < count; ++k) {
        if (fnCardRank(fnPileSlotCode(line, k)) != fnCardRank(fnPileSlotCode(line, k - 1)) + 1)
            break;
        ++following;
    }
    return following == 0 ? 0 : following + 1;
}

bool twinPilesFilled()
{
    for (int j = 0; j < kTwinPiles; ++j) {
        if (gFilaPiles.line(j).empty())
            return false;
    }
    return true;
}

// Each pair on the third stock pile is two three-digit codes.
int pairsOnThirdPile()
{
    return static_cast<int>(gMazzoPiles.line(kThirdStockLine).size() / 6);
}

// Brings the window up to date over the card at table position (x, y).
void showCardArea(int x, int y)
{
    const int top = y - fnTableScrollPosition();
    fnInvalidateMainRect(TRect {x, top, x + gCardWidth, top + gCardHeight});
}

void clearHighlights()
{
    if (gMainGame != nullptr && gMainGame->Table && gMainGame->Table->HighLightCards)
        gMainGame->Table->HighLightCards->ClearHighlights();
}

} // namespace

int fnCheckMemorySequence(std::string_view picked)
{
    const std::string codes = fnTrimRight(picked);
    if (!codes.empty())
        gAppoggPiles.setLine(0, gAppoggPiles.line(0) + codes);
    const int count = fnPileSlotCount(gAppoggPiles.line(0));
    const int run = risingRunLength(gAppoggPiles.line(0));
    if (!codes.empty() && run != count) {
        gAppoggPiles.setLine(0, "");
        fnTurnTableauCardsFaceDown();
    }
    return run;
}

bool fnReserveOneIsRecord()
{
    return gGameRules[Rule::GameId] == GameId::AceToKing;
}

void fnTurnTableauCardsFaceDown()
{
    if (gMainGame == nullptr)
        return;
    clearHighlights();
    const std::uint8_t highlight = gMainGame->HighlightEnabled;
    gMainGame->HighlightEnabled = 0;
    ++gMainGame->FaceDownTurns;
    for (const TUpCard& up : faceUpTableauCards()) {
        fnAutomaticPause(kFaceDownPauseMs);
        fnSetCardFace(gCardsTable, up.Code, "0");
        fnDrawCardBack(slotX(up), fnTableauY(up.Pile), gCardHeight, TPileKind::Tableau, up.Pile,
            DrawSurface::BackBuffer, false);
        showCardArea(slotX(up), fnTableauY(up.Pile));
    }
    gMainGame->HighlightEnabled = highlight;
}

void fnTurnMemoryCardUp(int card, int x, int y, int pileIndex)
{
    fnTurnCardFaceUp(card, x, y, pileIndex);
    // The card keeps its place in the row: its face is drawn there.
    for (const TUpCard& up : faceUpTableauCards()) {
        if (up.Code != card)
            continue;
        fnDrawCardFace(card, slotX(up), fnTableauY(up.Pile), TPileKind::Tableau, up.Pile,
            DrawSurface::BackBuffer, false, 0, kNoTint);
        showCardArea(slotX(up), fnTableauY(up.Pile));
    }
}

void fnMemoryPairClick(int card, int x, int y, int pileIndex)
{
    if (card <= 0 || !fnIsCardFaceDown(card))
        return;
    if (faceUpTableauCards().size() < 2)
        fnTurnMemoryCardUp(card, x, y, pileIndex);
    const std::vector<TUpCard> up = faceUpTableauCards();
    if (up.size() != 2)
        return;
    fnIncMoves();
    if (isMemoryPair(up[0].Code, up[1].Code))
        discardFaceUpCards();
    else
        fnTurnTableauCardsFaceDown();
}

void fnCheckTwinCardsComplete()
{
    if (!twinPilesFilled())
        return;
    fnTurnFoundationCards();
    fnCountTwinCardMatches(true);
    fnUpdateScore();
    if (!fnEndGame())
        fnShowBareTable();
}

int fnCountTwinCardMatches(bool mark)
{
    if (!twinPilesFilled())
        return 0;
    int matches = 0;
    for (int j = 0; j < kTwinPiles; ++j) {
        const int base = fnPileBottomCode(gDestPiles.line(j));
        if (base <= 0 || fnPileBottomCode(gFilaPiles.line(j)) != base + kTwinOffset)
            continue;
        ++matches;
        if (!mark)
            continue;
        const int left = fnTableauX(j);
        const int top = fnTableauY(j);
        for (const DrawSurface surface : {DrawSurface::BackBuffer, DrawSurface::MainWindow})
            fnInvertCardArea(surface, left, top, left + gCardWidth, top + gCardHeight, TPileKind::Tableau, j);
    }
    return matches;
}

void fnTurnFoundationCards()
{
    clearHighlights();
    for (int i = 0; i < gGameRules[Rule::FoundationCount]; ++i) {
        const std::string& line = gDestPiles.line(i);
        for (int k = 0; k < fnPileSlotCount(line); ++k) {
            const int code = fnPileSlotCode(line, k);
            if (code > 0 && fnIsCardFaceDown(code))
                fnSetCardFace(gCardsTable, code, "1");
        }
        const int first = fnPileBottomCode(line);
        if (first <= 0 || gMainGame == nullptr)
            continue;
        const int x = gMainGame->GetFoundationX(i);
        const int y = gMainGame->GetFoundationY(i);
        fnDrawCardFace(first, x, y, TPileKind::Foundation, i, DrawSurface::BackBuffer, false, 0, kNoTint);
        showCardArea(x, y);
    }
}

TMemoryResult fnMemoryGameResult()
{
    const int turns = gMainGame != nullptr ? gMainGame->FaceDownTurns : 0;
    switch (gGameRules[Rule::GameId]) {
    case GameId::AceToKing:
        return {fnCheckMemorySequence(""), turns};
    case GameId::ForgetMeNot: {
        const int twins = fnCountTwinCardMatches(false);
        return {twins, kTwinPiles - twins};
    }
    default:
        return {pairsOnThirdPile(), turns};
    }
}
