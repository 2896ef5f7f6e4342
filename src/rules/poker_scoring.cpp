/*
 * Rescores the whole 5 x 5 grid and publishes the total on the panel, in the score caption, in the
 * settings and next to the won flag. Each full row and column is valued by fnScorePokerHand;
 * scoring hands that contain the placed card are collected first and announced only once the total
 * is known. Panel, inversion and pause go through gScoreHooks, and a hook that is not set is
 * skipped. Between calls only gShownHand is remembered here.
 */
#include "rules/poker_scoring.h"

#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "model/pile_model.h"
#include "model/score_caption.h"
#include "rules/poker_hands.h"
#include "rules/score_hooks.h"
#include "rules/won_test.h"

#include <array>
#include <string>
#include <vector>

namespace {

constexpr int kGridSide = 5;
constexpr int kAnnouncePauseMs = 500;
constexpr const char* kTotalCaption = "Total";

// Cards[k] is what cell Cells[k] held when the hand was scored, so the two arrays must keep the
// same order.
struct ScoredHand {
    std::string Name;
    int Points = 0;
    std::array<int, 5> Cells {};
    std::array<int, 5> Cards {};
};

// The last hand announced stays on the panel. A full redraw draws the panel afresh and rescores the grid
// without announcing, so the hand is written again, as long as its cells still hold its cards (a move
// taken back leaves the total alone).
ScoredHand gShownHand;

// An empty cell gives -1, which fails the test for a complete hand.
int cellCard(int cell)
{
    const std::string& line = gFilaPiles.line(cell);
    return line.empty() ? -1 : fnPileSlotCode(line, 0);
}

// The cells of row r (0-4) or, with `column`, of column r.
std::array<int, 5> lineCells(int r, bool column)
{
    std::array<int, 5> cells {};
    // For r = 1 the row is cells 5 to 9 and the column is cells 1, 6, 11, 16 and 21.
    for (int k = 0; k < kGridSide; ++k)
        cells[static_cast<std::size_t>(k)] = column ? r + kGridSide * k : kGridSide * r + k;
    return cells;
}

std::string pointsText(int points)
{
    return std::to_string(points) + " points";
}

std::string totalText(int total)
{
    return ": " + pointsText(total);
}

void drawPanelTexts(std::string_view handName, std::string_view handPoints, std::string_view total)
{
    if (gScoreHooks.DrawPokerPanelTexts)
        gScoreHooks.DrawPokerPanelTexts(handName, handPoints, kTotalCaption, total);
}

void invertHand(const std::array<int, 5>& cells)
{
    if (gScoreHooks.InvertHandCards)
        gScoreHooks.InvertHandCards(cells);
}

void announce(const ScoredHand& hand, int shownTotal)
{
    drawPanelTexts(hand.Name, pointsText(hand.Points), totalText(shownTotal));
    fnShowScore(std::to_string(shownTotal));
    invertHand(hand.Cells);
    fnPlaySound("Pairing", fnGetSetting(TSettingsStore::SoundsPairing) == "Y");
    if (gScoreHooks.Pause)
        gScoreHooks.Pause(kAnnouncePauseMs);
    // Inverting the same cells a second time restores the cards, so the two calls must stay paired
    // around the pause.
    invertHand(hand.Cells);
}

} // namespace

void fnScorePokerHands(int placedCard)
{
    int total = 0;
    std::vector<ScoredHand> announced;
    for (const bool column : {false, true}) {
        for (int r = 0; r < kGridSide; ++r) {
            ScoredHand hand;
            hand.Cells = lineCells(r, column);
            std::array<int, 5> cards {};
            bool complete = true;
            bool holdsPlaced = false;
            for (std::size_t k = 0; k < cards.size(); ++k) {
                cards[k] = cellCard(hand.Cells[k]);
                complete = complete && cards[k] > 0;
                // Without the test for a positive placedCard, the -1 that means none would equal
                // the -1 of an empty cell.
                holdsPlaced = holdsPlaced || (placedCard > 0 && cards[k] == placedCard);
            }
            if (!complete)
                continue;
            hand.Points = fnScorePokerHand(cards, hand.Name);
            hand.Cards = cards;
            total += hand.Points;
            if (hand.Points > 0 && holdsPlaced)
                announced.push_back(hand);
        }
    }

    // Each announcement shows the total as it stood with this hand and those before it.
    int later = 0;
    for (const ScoredHand& hand : announced)
        later += hand.Points;
    // With a total of 60 and announced hands of 20 and 5, later starts at 25; the first
    // announcement shows 60 - 5 = 55 and the second 60.
    for (const ScoredHand& hand : announced) {
        later -= hand.Points;
        announce(hand, total - later);
    }

    // When nothing is announced, the earlier hand stays remembered and is checked against the grid
    // below.
    if (!announced.empty())
        gShownHand = announced.back();
    // Before the first announcement the name is empty, which keeps the zeroed cells and cards from
    // counting as a hand.
    bool shownOnGrid = !gShownHand.Name.empty();
    for (std::size_t k = 0; k < gShownHand.Cells.size(); ++k)
        shownOnGrid = shownOnGrid && cellCard(gShownHand.Cells[k]) == gShownHand.Cards[k];
    if (shownOnGrid)
        drawPanelTexts(gShownHand.Name, pointsText(gShownHand.Points), totalText(total));
    else
        drawPanelTexts({}, {}, totalText(total));
    const std::string text = std::to_string(total);
    fnShowScore(text);
    fnSetSetting(TSettingsStore::Score, text);
    gFlags[kFlagGameWon] = fnIsGameWon();
}
