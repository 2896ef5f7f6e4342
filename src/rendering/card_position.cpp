/*
 * Works out where the cards of a pile lie on the table, and in the other direction which card lies
 * at a point. The stored pile lines, the game rules and the current card size are read afresh at
 * each call, so a result holds until one of them changes. A pile's name is first turned into a
 * base position, a fan kind and a line of card codes, and the left and top edges then add the
 * steps of the cards beneath. The hit test walks the same steps from the bottom card up, so a
 * change to a step must be made on both sides. A card is looked up by code either from its place
 * in the line, or by probing a point where it should show and checking that the hit test answers
 * with that code.
 */
#include "rendering/card_position.h"

#include "foundation/card_codes.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "model/cards_table.h"
#include "model/game_families.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "rendering/grid_slots.h"
#include "rendering/hit_tests.h"
#include "rendering/pile_drawing.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

// The group a pile belongs to. It has to be kept beside the fan kind because the same kind number
// can lay out a tableau pile and a reserve differently.
enum class PileWord { None, Fila, Dest, Appogg, Stock };

// The base position, fan kind and line of a named pile.
struct PileBase {
    PileWord word = PileWord::None;
    int index = 0;
    int x = 0;
    int y = 0;
    // Read together with `word`: kind 5 fans downward for Appogg but not for Fila, and kind 6 fans
    // rightward for Fila but not for the others. It stays 0 for Stock, which therefore gets no fan
    // step.
    int kind = 0;
    std::string line;
};

// Tries the pile kinds in turn and fills the base from the first match. A name that matches none
// keeps the defaults, so the callers end with position 0, 0, an empty line and angle 0.
PileBase pileBase(std::string_view name)
{
    PileBase base;
    if (fnIsPileOfKind(name, TPileKind::Tableau)) {
        base.word = PileWord::Fila;
        base.index = TPileRef::Parse(name).Index;
        base.x = fnTableauX(base.index);
        base.y = fnTableauY(base.index);
        base.kind = fnTableauPileKind(base.index);
        base.line = gFilaPiles.line(base.index);
    } else if (fnIsPileOfKind(name, TPileKind::Foundation)) {
        base.word = PileWord::Dest;
        base.index = TPileRef::Parse(name).Index;
        const int i = base.index;
        base.x = fnFromGameObject([i](const TMainGame& g) { return g.GetFoundationX(i); });
        base.y = fnFromGameObject([i](const TMainGame& g) { return g.GetFoundationY(i); });
        base.kind = gGameRules[Rule::FoundationFanStyle];
        // The shown line is measured here rather than the stored one, so the fan steps agree with
        // the cards on display.
        base.line = fnFoundationLineShown(i);
    } else if (fnIsPileOfKind(name, TPileKind::Reserve)) {
        base.word = PileWord::Appogg;
        base.index = TPileRef::Parse(name).Index;
        const int i = base.index;
        base.x = fnFromGameObject([i](const TMainGame& g) { return g.GetReserveX(i); });
        base.y = fnFromGameObject([i](const TMainGame& g) { return g.GetReserveY(i); });
        base.kind = gGameRules[Rule::ReserveFanStyle];
        base.line = gAppoggPiles.line(i);
    } else if (fnIsPileOfKind(name, TPileKind::Stock) || fnIsPileOfKind(name, TPileKind::Waste)) {
        base.word = PileWord::Stock;
        base.index = fnIsPileOfKind(name, TPileKind::Stock) ? kStockLine : kWasteLine;
        const int i = base.index;
        base.x = fnFromGameObject([i](const TMainGame& g) { return g.GetStockX(i); });
        base.y = fnFromGameObject([i](const TMainGame& g) { return g.GetStockY(i); });
        base.line = gMazzoPiles.line(i);
    }
    return base;
}

bool isOneOf(int kind, std::initializer_list<int> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Kinds that add one step for each card beneath. Kind 7 is absent because it takes a single step,
// which fnPileCardTop adds itself.
bool fansDownward(const PileBase& base)
{
    switch (base.word) {
    case PileWord::Fila:
        return isOneOf(base.kind, {1, 12, 13});
    case PileWord::Dest:
        return base.kind == 1;
    case PileWord::Appogg:
        return isOneOf(base.kind, {1, 5, 13});
    default:
        return false;
    }
}

// Kind 10 is absent because it runs to the left; fnPileCardLeft subtracts its steps separately.
bool fansRightward(const PileBase& base)
{
    if (base.word == PileWord::Fila)
        return isOneOf(base.kind, {2, 4, 6});
    return (base.word == PileWord::Dest || base.word == PileWord::Appogg) && isOneOf(base.kind, {2, 4});
}

constexpr int kGridStyle = 8;
constexpr int kRowOfSlotsStyle = 9;

bool isGrid(const PileBase& base)
{
    return base.word == PileWord::Fila && (base.kind == kGridStyle || base.kind == kRowOfSlotsStyle);
}

// The code is tested for being positive before its face is asked for, so an empty slot (0) gets
// the face-up step. Callers that want no width for a gap must filter it out themselves.
int faceStepX(int code)
{
    return fnFromGameObject([code](const TMainGame& g) -> int {
        return code > 0 && fnIsCardFaceDown(code) ? g.FanDownX : g.FanUpX;
    });
}

int horizStep(int code)
{
    return fnFromGameObject([code](const TMainGame& g) -> int {
        return code > 0 && fnIsCardFaceDown(code) ? g.FanHorizDownStep : g.FanHorizUpStep;
    });
}

int faceStepY(int code)
{
    return fnDownwardFanStep(1, code);
}

int fanUpY()
{
    return fnFromGameObject([](const TMainGame& g) -> int { return g.FanUpY; });
}

// Adds `step(code)` for each of the bottom (count - skip) cards; negative codes are skipped, and without
// `next` the last counted card adds nothing, so that the result is that card's own edge.
template <typename Step> int sumCounted(const std::string& line, int skip, bool next, Step step)
{
    // With three cards and skip 0 the steps of cards 0 and 1 are added, which gives the top card's
    // edge; with `next` card 2 is added too, which gives the place for a fourth. Skip 1 without
    // `next` adds card 0 alone. A skip as large as the count adds nothing.
    const int counted = fnPileSlotCount(line) - skip;
    int sum = 0;
    for (int k = 0; k < counted; ++k) {
        // Slot 0 is the bottom card. A code of 0 is passed on to `step`, so each step function
        // decides what a gap is worth.
        const int code = fnPileSlotCode(line, k);
        if (code < 0 || (!next && k == counted - 1))
            continue;
        sum += step(code);
    }
    return sum;
}

// In a row of slots the last character of a card's code stands for the place beyond that card (where
// one more card would go), so a card itself (not `next`) is measured to the end of the code before it.
int gridSlot(const PileBase& base, int skip, bool next, bool wantY)
{
    int x = 0;
    int y = 0;
    int card = 0;
    const int length = static_cast<int>(base.line.size());
    const int counted = base.kind == kRowOfSlotsStyle && !next ? skip + 1 : skip;
    // Each card counted moves the position back three characters. For a line of 12 characters and
    // skip 0, kind 8 asks for position 12; kind 9 asks for 9 for the card itself and 12 for
    // `next`. The floor of 0 covers a skip larger than the line.
    fnGridSlotPosition(x, y, card, std::max(length - 3 * counted, 0), base.index);
    return wantY ? y : x;
}

// A tableau pile's top card (skip 0, not `next`) lies in its top slot: in the game that keeps gaps the gaps
// after that card hold no card, so they are passed over rather than counted as the top.
int topCardSkip(const PileBase& base, int skip, bool next)
{
    if (base.word != PileWord::Fila || skip != 0 || next)
        return skip;
    const int top = fnPileTopSlot(base.line);
    // With five slots and the top card in slot 2 the skip becomes 5 - 1 - 2 = 2, passing over the
    // two gaps. Without trailing gaps it stays 0, and a line with no top slot keeps the skip it
    // was given.
    return top < 0 ? skip : fnPileSlotCount(base.line) - 1 - top;
}

} // namespace

// `skip` counts the slots above the wanted card, 0 being the top one, and `next` asks for the
// place after that card instead. `index` must be the index of the pile in `name`, since the base
// comes from the name and the special cases below use `index`.
int fnPileCardTop(std::string_view name, int index, int skip, bool next)
{
    const PileBase base = pileBase(name);
    const int count = fnPileSlotCount(base.line);
    skip = topCardSkip(base, skip, next);
    int y = base.y;
    // The whole pile takes one step at most: a lone card stays at the base, the card to be put on
    // it lies one FanUpY lower, and further cards add nothing. An empty pile stays at the base.
    if (base.kind == 7 && count - skip >= 1 && !(count == 1 && skip == 0 && !next))
        y += fanUpY();
    if (fansDownward(base))
        y += sumCounted(
            base.line, skip, next, [&base](int code) { return fnDownwardFanStep(base.kind, code); });
    // A grid position is absolute, so it replaces the base instead of being added to it.
    if (isGrid(base))
        y = gridSlot(base, skip, next, true);
    const int game = gGameRules[Rule::GameId];
    // In this family, when a tableau pile holds one card that is not of the pile's starting rank,
    // the next card goes at the pile's own gFilaY and not a fan step lower. This overwrites the
    // sum above, so it has to come after it.
    if (fnIsGameInFamily(TGameFamily::PilesOfFour, game) && base.word == PileWord::Fila && count == 1 && next
        && fnCardRank(fnPileSlotCode(base.line, 0)) != gGameRules[Rule::TableauStartRank + index]
        && index >= 0 && index < kTableauPositionCount)
        y = gFilaY[static_cast<std::size_t>(index)];
    return y;
}

int fnPileCardLeft(std::string_view name, int index, int skip, bool next)
{
    const PileBase base = pileBase(name);
    skip = topCardSkip(base, skip, next);
    int x = base.x;
    if (fansRightward(base)) {
        const int waste = fnFromGameObject([](const TMainGame& g) -> int { return g.WasteFanStep; });
        // A horizontal fan steps by face, as its hit test does, so that a card is hit where it is drawn.
        x += sumCounted(base.line, skip, next, [&](int code) {
            // Kind 4 lays the cards side by side: each takes its full width plus the waste step,
            // whichever way it faces.
            if (base.kind == 4)
                return gCardWidth + waste;
            if (base.kind == 6)
                return horizStep(code);
            return code == 0 ? 0 : faceStepX(code);
        });
    }
    if (base.word == PileWord::Fila && base.kind == 10)
        x -= sumCounted(base.line, skip, next, [](int code) { return code > 0 ? faceStepX(code) : 0; });
    if (isGrid(base))
        x = gridSlot(base, skip, next, false);
    // Tableau piles of kind 1 also get a small sideways offset per card unless the setting is "N".
    // The left edge of such a card can thus differ from the pile's base x.
    if (base.word == PileWord::Fila && base.kind == 1 && fnGetSetting(TSettingsStore::PilesTT) != "N") {
        const int count = fnPileSlotCount(base.line);
        int d = skip == 0 && !next ? count - 1 : count - skip;
        // Depths up to 12 are kept and larger ones wrap: 13 becomes 1 and 24 becomes 0.
        if (d > 12)
            d %= 12;
        // Piles 0 to 6 keep their number and later ones wrap by six, so 7 becomes 1 and 12 becomes
        // 0. The first argument of the offset call then stays within 1 to 7 for an index that is
        // not negative.
        const int t = index <= 6 ? index : index % 6;
        // An empty pile asked for its top card gives a depth of -1, for which no offset is looked
        // up.
        if (d >= 0)
            x += fnGetCardOffset(t + 1, d, 0);
    }
    return x;
}

int fnPileAngleByName(std::string_view name, int index)
{
    const PileBase base = pileBase(name);
    switch (base.word) {
    case PileWord::Fila:
        return index >= 0 && index < kTableauPositionCount ? gFilaAngle[static_cast<std::size_t>(index)] : 0;
    case PileWord::Dest:
        return fnFromGameObject([index](const TMainGame& g) { return g.GetFoundationAngle(index); });
    case PileWord::Appogg:
        return fnFromGameObject([index](const TMainGame& g) { return g.GetReserveAngle(index); });
    case PileWord::Stock:
        // The name alone tells stock from waste, so the caller's `index` plays no part here.
        return fnFromGameObject([&base](const TMainGame& g) { return g.GetStockAngle(base.index); });
    default:
        return 0;
    }
}

int fnTallCardExtraHeight()
{
    // Multiplying before dividing keeps the precision of the whole-number ratio: a height of 198
    // gives 229 - 198 = 31, and a height of 100 gives 115 - 100 = 15.
    return gCardHeight * 229 / 198 - gCardHeight;
}

namespace {

// The number of empty slots that directly follow slot k of the line.
int emptySlotsAfter(const std::string& line, int k)
{
    int empty = 0;
    while (k + 1 + empty < fnPileSlotCount(line) && fnPileSlotCode(line, k + 1 + empty) == 0)
        ++empty;
    return empty;
}

// In the game that keeps gaps a card reaches down over the gaps that follow it, and the pile's top card is
// hit over its whole face, as it is drawn, even when it lies face down.
int gapKeepingStep(const std::string& line, int k, int code)
{
    // A gap gets no height of its own because the card before it already reaches over it; counting
    // it here too would push the later cards down twice.
    if (code == 0)
        return 0;
    if (k == fnPileTopSlot(line))
        return gCardHeight - 1;
    // A card followed by two gaps reaches its own step plus two FanUpY.
    return faceStepY(code) + fanUpY() * emptySlotsAfter(line, k);
}

} // namespace

// Returns the code of the card hit, or 0; `x` and `y` receive its corner and are left alone on a
// miss. Vertical fans test pointY alone and horizontal ones pointX alone, so the caller must know
// that the point lies within the pile in the other direction. A `pileKind` other than Tableau is
// treated as a reserve. Note that y comes before x in the parameters.
int fnCardAtPointInPile(TPileKind pileKind, std::string_view line, int index, bool acceptEmpty, int& y,
    int& x, int pointY, int pointX)
{
    const std::string pileLine(line);
    const int count = fnPileSlotCount(pileLine);
    // A line without slots ends here even with `acceptEmpty`, which matters to the grid kinds
    // alone.
    if (count == 0)
        return 0;
    const bool tableau = pileKind == TPileKind::Tableau;
    const int kind = tableau ? fnTableauPileKind(index) : gGameRules[Rule::ReserveFanStyle];
    const int baseX = tableau
        ? fnTableauX(index)
        : fnFromGameObject([index](const TMainGame& g) { return g.GetReserveX(index); });
    const int baseY = tableau
        ? fnTableauY(index)
        : fnFromGameObject([index](const TMainGame& g) { return g.GetReserveY(index); });
    const std::string name = TPileRef {pileKind, index}.Name();
    if (isOneOf(kind, {1, 3, 5, 7, 12, 13})) {
        int runY = baseY;
        for (int k = 0; k < count; ++k) {
            const int code = fnPileSlotCode(pileLine, k);
            int step = 0;
            // The last slot is open over its full face, while a covered card can be hit just on
            // the strip that the next card leaves free.
            if (k == count - 1)
                step = gCardHeight - 1;
            else if (kind == 7)
                step = k == 0 ? fanUpY() : 0;
            else if (kind == 5)
                step = fnDownwardFanStep(5, code);
            else if (kind == 12 && gGameRules[Rule::GameId] == GameId::GapKeepingFans)
                step = gapKeepingStep(pileLine, k, code);
            else
                step = faceStepY(code);
            // Both ends count, so a shared border row goes to the lower card: with runY 100 and a
            // step of 20, row 120 hits this card and row 121 the next one.
            if (pointY >= runY && pointY <= runY + step) {
                if (code <= 0)
                    return 0;
                // Kind 3 does not spread its cards, so a hit on any strip stands for the top card
                // at the base position.
                if (kind == 3) {
                    x = baseX;
                    y = baseY;
                    return fnPileSlotCode(pileLine, count - 1);
                }
                // The left edge is asked for again because a tableau card may be shifted sideways.
                // That call reads the stored pile by name, so `line` should be the same pile's
                // line.
                x = fnPileCardLeft(name, index, count - 1 - k, false);
                y = runY;
                return code;
            }
            runY += step;
        }
        return 0;
    }
    if (tableau && (kind == 8 || kind == 9)) {
        // Kind 8 looks at positions 4, 7, 10 and so on, and kind 9 starts at 1. The limit of size
        // + 1 takes in the place just past the last code, where a further card would go.
        for (int position = kind == 8 ? 4 : 1; position <= static_cast<int>(pileLine.size()) + 1;
             position += 3) {
            int slotX = 0;
            int slotY = 0;
            int card = 0;
            fnGridSlotPosition(slotX, slotY, card, position, index);
            // An accepted empty slot sets `x` and `y` but returns no positive code, so the caller
            // has to tell it from a miss by the corner. Here the right and bottom edges are
            // outside the slot.
            if ((card > 0 || acceptEmpty) && pointX >= slotX && pointX < slotX + gCardWidth && pointY >= slotY
                && pointY < slotY + gCardHeight) {
                x = slotX;
                y = slotY;
                return card;
            }
        }
        return 0;
    }
    const int waste = fnFromGameObject([](const TMainGame& g) -> int { return g.WasteFanStep; });
    int runX = baseX;
    for (int k = 0; k < count; ++k) {
        const int code = fnPileSlotCode(pileLine, k);
        const bool top = k == count - 1;
        int step = 0;
        int extra = 0;
        // This test comes before the one for the top card because every card of kind 4 shows its
        // full width. The waste step is kept apart in `extra`, so a point in the space between two
        // cards hits neither.
        if (kind == 4) {
            step = gCardWidth;
            extra = waste;
        } else if (top) {
            step = gCardWidth - 1;
        } else if (kind == 6) {
            step = horizStep(code);
        } else {
            // Kind 10 grows to the left, so the running edge moves back by each step until it
            // reaches the top card.
            step = kind == 10 ? -faceStepX(code) : faceStepX(code);
        }
        if (pointX >= runX && pointX <= runX + step) {
            if (code <= 0)
                return 0;
            x = runX;
            y = baseY;
            return code;
        }
        if (!top)
            runX += step + extra;
    }
    return 0;
}

namespace {

bool lineHolds(const std::string& line, int code)
{
    for (int k = 0; k < fnPileSlotCount(line); ++k) {
        if (fnPileSlotCode(line, k) == code)
            return true;
    }
    return false;
}

// Gaps above the card count as well, which matches the `skip` of the position functions. Both a
// top card and an absent one give 0, so callers check with lineHolds first.
int cardsAbove(const std::string& line, int code)
{
    const int count = fnPileSlotCount(line);
    for (int k = 0; k < count; ++k) {
        if (fnPileSlotCode(line, k) == code)
            return count - 1 - k;
    }
    return 0;
}

} // namespace

// Computes the position from the card's place in its line, so a covered card is found as well as a
// top one. When the card is nowhere the answer is false and the outputs keep their old values.
bool fnFindCardPosition(int code, int& x, int& y, int& angle, int& pileIndex, TPileKind& pileKind)
{
    struct Group {
        TPileKind kind;
        const TPileList& list;
        int countParameter;
    };
    const Group groups[] = {{TPileKind::Tableau, gFilaPiles, Rule::TableauCount},
        {TPileKind::Reserve, gAppoggPiles, Rule::ReserveCount},
        {TPileKind::Foundation, gDestPiles, Rule::FoundationCount}};
    for (const Group& group : groups) {
        for (int i = 0; i < gGameRules[group.countParameter]; ++i) {
            const std::string& line = group.list.line(i);
            // Empty slots hold 0, so a code of 0 would match the first gap if it were not refused.
            if (code <= 0 || !lineHolds(line, code))
                continue;
            const std::string name = TPileRef {group.kind, i}.Name();
            const int skip = cardsAbove(line, code);
            x = fnPileCardLeft(name, i, skip, false);
            y = fnPileCardTop(name, i, skip, false);
            angle = fnPileAngleByName(name, i);
            pileIndex = i;
            pileKind = group.kind;
            return true;
        }
    }
    for (int i = 0; i < kStockPileCount; ++i) {
        const int stockY = fnFromGameObject([i](const TMainGame& g) { return g.GetStockY(i); });
        // A stock pile above kUnplacedY is not on the table, and its cards count as not found.
        if (code <= 0 || stockY < kUnplacedY || !lineHolds(gMazzoPiles.line(i), code))
            continue;
        x = fnFromGameObject([i](const TMainGame& g) { return g.GetStockX(i); });
        y = stockY;
        angle = 0;
        pileIndex = i;
        pileKind = fnStockGroupKind(i);
        return true;
    }
    return false;
}

namespace {

// The order is left, top, bottom, right, all of them int, so a swapped pair would compile
// unnoticed. Right and bottom lie one past the card's last pixel.
void setRect(int x, int y, int& left, int& top, int& bottom, int& right)
{
    left = x;
    top = y;
    right = x + gCardWidth;
    bottom = y + gCardHeight;
}

// Hits tableau or reserve pile i at the probe point; true when the card there is `code`.
bool probeHits(TPileKind kind, int i, int code, int probeX, int probeY, int& x, int& y)
{
    const std::string& line = kind == TPileKind::Tableau ? gFilaPiles.line(i) : gAppoggPiles.line(i);
    // The hit test takes y before x, hence the swapped order. A different card at the probe point
    // still writes `x` and `y`, so they mean something only when the answer is true.
    return fnCardAtPointInPile(kind, line, i, false, y, x, probeY, probeX) == code;
}

// A foundation card is found by hitting the point where the top card of its style shows; the
// rectangle comes from the point hit test, so it is the one the player sees and presses.
bool findInFoundation(int code, int& left, int& top, int& bottom, int& right)
{
    const int style = gGameRules[Rule::FoundationFanStyle];
    if (!isOneOf(style, {1, 2, 3, 12}))
        return false;
    for (int i = 0; i < kFoundationPileCount; ++i) {
        const int pileY = fnFromGameObject([i](const TMainGame& g) { return g.GetFoundationY(i); });
        if (pileY < kUnplacedY)
            continue;
        const std::string name = fnFoundationPile(i).Name();
        const int pileX = fnFromGameObject([i](const TMainGame& g) { return g.GetFoundationX(i); });
        // Style 2 fans to the right, so the probe goes one pixel inside the top card's left edge.
        // The other styles are probed just above the pile's bottom edge, where the top card is not
        // covered.
        const int probeX = style == 2 ? fnPileCardLeft(name, i, 0, false) + 1 : pileX + 1;
        const int probeY = style == 2 ? pileY + 1 : fnPileBottom(name) - 1;
        std::string pileName;
        TRect rect {};
        if (fnCardAtPoint(probeX, probeY, false, pileName, rect) == code) {
            left = rect.Left;
            top = rect.Top;
            bottom = rect.Bottom;
            right = rect.Right;
            return true;
        }
    }
    return false;
}

bool findInTableau(int code, int& x, int& y)
{
    // The smaller of the two counts keeps `i` inside gFilaY.
    for (int i = 0; i < std::min<int>(gGameRules[Rule::TableauCount], kTableauPositionCount); ++i) {
        if (gFilaY[static_cast<std::size_t>(i)] < kUnplacedY)
            continue;
        const std::string name = fnTableauPile(i).Name();
        const int kind = fnTableauPileKind(i);
        const int topX = fnPileCardLeft(name, i, 0, false);
        const int pileY = fnTableauY(i);
        bool hit = false;
        // For most kinds one probe is made, on the top card, so a covered card is not found. Here
        // it is the last row of the face: a top edge of 100 and a height of 90 give row 189, the
        // last one the hit test accepts and clear of the strips above.
        if (isOneOf(kind, {1, 3, 7, 12, 13}))
            hit = probeHits(TPileKind::Tableau, i, code, topX + 1,
                fnPileCardTop(name, i, 0, false) + gCardHeight - 1, x, y);
        else if (kind == 2 || kind == 6)
            hit = probeHits(TPileKind::Tableau, i, code, topX + gCardWidth - 1, pileY + 1, x, y);
        else if (kind == 10)
            hit = probeHits(TPileKind::Tableau, i, code, topX + 1, pileY + 1, x, y);
        else if (kind == 4) {
            // Cards of kind 4 do not cover one another, so each is probed in turn from the top one
            // down until the code matches.
            const int count = fnPileSlotCount(gFilaPiles.line(i));
            for (int skip = 0; skip < count && !hit; ++skip)
                hit = probeHits(
                    TPileKind::Tableau, i, code, fnPileCardLeft(name, i, skip, false) + 1, pileY + 1, x, y);
        } else if (kind == 8 || kind == 9)
            hit = fnGridCardPosition(i, code, x, y);
        if (hit)
            return true;
    }
    return false;
}

bool findInReserves(int code, int& x, int& y)
{
    const int style = gGameRules[Rule::ReserveFanStyle];
    for (int i = 0; i < std::min<int>(gGameRules[Rule::ReserveCount], kReservePileCount); ++i) {
        const int pileY = fnFromGameObject([i](const TMainGame& g) { return g.GetReserveY(i); });
        if (pileY < kUnplacedY)
            continue;
        const std::string name = fnReservePile(i).Name();
        const int pileX = fnFromGameObject([i](const TMainGame& g) { return g.GetReserveX(i); });
        bool hit = false;
        if (isOneOf(style, {1, 3, 5, 13}))
            hit = probeHits(TPileKind::Reserve, i, code, pileX + 1, fnPileBottom(name) - 1, x, y);
        else if (style == 2)
            hit = probeHits(
                TPileKind::Reserve, i, code, fnPileCardLeft(name, i, 0, false) + 1, pileY + 1, x, y);
        if (hit)
            return true;
    }
    return false;
}

} // namespace

// Finds the rectangle of a card where it can be pressed. Most fans are probed at their top card,
// so use fnFindCardPosition for a covered one. Stock and waste are searched by content instead, as
// all their cards share one place.
bool fnFindCardRect(int code, int& left, int& top, int& bottom, int& right)
{
    // Clearing first means a failed search leaves an empty rectangle, with left equal to right.
    left = top = bottom = right = 0;
    if (code <= 0)
        return false;
    int x = 0;
    int y = 0;
    for (int i = 0; i < kStockPileCount; ++i) {
        const int stockY = fnFromGameObject([i](const TMainGame& g) { return g.GetStockY(i); });
        if (stockY >= kUnplacedY && lineHolds(gMazzoPiles.line(i), code)) {
            setRect(fnFromGameObject([i](const TMainGame& g) { return g.GetStockX(i); }), stockY, left, top,
                bottom, right);
            return true;
        }
    }
    if (findInFoundation(code, left, top, bottom, right))
        return true;
    if (findInTableau(code, x, y) || findInReserves(code, x, y)) {
        setRect(x, y, left, top, bottom, right);
        return true;
    }
    return false;
}
