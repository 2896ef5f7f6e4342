#include "play/commands/play_moves.h"

#include "foundation/card_codes.h"
#include "foundation/card_sizes.h"
#include "foundation/program_state.h"
#include "foundation/text_routines.h"
#include "layouts/fan_offsets.h"
#include "layouts/layout_input.h"
#include "layouts/layouts.h"
#include "model/cards_table.h"
#include "model/drag_state.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "platform/one_based.h"
#include "play/commands/drag_drop.h"
#include "play/commands/stock_commands.h"
#include "play/commands/stock_guards.h"
#include "play/commands/table.h"
#include "play/moves/autoplay.h"
#include "play/moves/move_executor.h"
#include "play/moves/move_validity.h"
#include "play/moves/tableau_fill.h"
#include "play/rows/gap_games.h"
#include "play/rows/pair_selection.h"
#include "play/rows/row_selection.h"
#include "play/special/board_exchange.h"
#include "play/special/calculation_games.h"
#include "rendering/card_position.h"
#include "rendering/cards.h"
#include "rendering/grid_slots.h"
#include "rendering/hit_tests.h"
#include "rendering/pile_drawing.h"
#include "rendering/status_bar.h"
#include "rules/gap_rules.h"
#include "rules/piece_moves.h"

#include <algorithm>
#include <cctype>

namespace {

// The nominal card size of a table without a card set.
constexpr int kHeadlessCardWidth = 71;
constexpr int kHeadlessCardHeight = 96;
// The tableau fan style that lays each pile out as a row of slots.
constexpr int kRowFanStyle = 9;

bool gPlayAutoplay = false;

std::string trimmed(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1])))
        --last;
    return std::string(text.substr(first, last - first));
}

// "Fila" n, "Dest" n, "Appogg" n (a number from 1, one or two digits) within the piles in play, or
// "Mazzo_Vis"; kind None for any other name.
TPileRef pileRef(std::string_view name)
{
    if (fnIsPileOfKind(name, TPileKind::Waste))
        return kWastePile;
    const TPileRef pile = TPileRef::Parse(name);
    if (pile.Kind != TPileKind::Tableau && pile.Kind != TPileKind::Foundation
        && pile.Kind != TPileKind::Reserve)
        return {};
    const std::string_view digits = name.substr(fnPileWord(pile.Kind).size());
    if (digits.empty() || digits.size() > 2
        || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })
        || pile.Index < 0)
        return {};
    return pile;
}

bool inPlay(const TPileRef& pile)
{
    switch (pile.Kind) {
    case TPileKind::Waste:
        return gGameRules[Rule::WasteInUse] == 1;
    case TPileKind::Tableau:
        return pile.Index < fnTableauPilesInPlay();
    case TPileKind::Foundation:
        return pile.Index < fnFoundationPilesInPlay();
    case TPileKind::Reserve:
        return pile.Index < fnReservePilesInPlay();
    default:
        return false;
    }
}

const std::string& pileLine(const TPileRef& pile)
{
    switch (pile.Kind) {
    case TPileKind::Waste:
        return gMazzoPiles.line(kWasteLine);
    case TPileKind::Tableau:
        return gFilaPiles.line(pile.Index);
    case TPileKind::Foundation:
        return gDestPiles.line(pile.Index);
    default:
        return gAppoggPiles.line(pile.Index);
    }
}

// Runs `work` as one player action: whatever undo steps it pushes become one.
template <typename Work> bool asOneAction(Work work)
{
    const int before = fnSnapshotStepCount(1);
    const bool changed = work();
    const int extra = fnSnapshotStepCount(1) - before - 1;
    if (extra > 0)
        fnDropLastUndoSteps(extra);
    return changed;
}

// The card a press on the pile takes, as a single card or a run; 0 when the press takes none.
int cardToTake(const TPileRef& pile, int fromSlot, bool& single)
{
    const std::string& line = pileLine(pile);
    const int slots = fnPileSlotCount(line);
    single = true;
    if (slots == 0)
        return 0;
    const int slot = fromSlot == 0 ? fnPileTopSlot(line) : fromSlot - 1;
    if (slot < 0 || slot >= slots)
        return 0;
    const int card = fnPileSlotCode(line, slot);
    if (card <= 0 || fnFaceDownCardStays(card))
        return 0;
    switch (pile.Kind) {
    case TPileKind::Waste:
        return gGameRules[Rule::WasteFaceDown] == 0 && slot == slots - 1 ? card : 0;
    case TPileKind::Foundation: {
        if (slot != slots - 1)
            return 0;
        const int rule = gGameRules[Rule::FoundationTakeRule];
        const bool takes = rule == 1 || (rule == 2 && slots > 1) || (rule == 3 && fnCardRank(card) == 100);
        return takes ? card : 0;
    }
    case TPileKind::Reserve:
        return slot == slots - 1 ? card : 0;
    default:
        break;
    }
    // The rows and grids of slots give their cards one at a time, as a press takes them.
    const int fan = gGameRules[Rule::TableauFanStyle];
    if (slot == slots - 1 || fan == 8 || fan == 9 || fan == 12 || fan == 13)
        return fnCanTakeRun(card, false, true) ? card : 0;
    single = false;
    return fnIsValidRun(card, pile.Index) && fnCanTakeRun(card, false, true) ? card : 0;
}

// The drag height of what a press took: one card, or the run from the card to the pile's lower edge.
void setDragHeight(const TPileRef& pile, int card, bool single)
{
    if (single) {
        gDragHeight = gCardHeight;
        return;
    }
    const std::string name = pile.Name();
    const int cards = fnRunLength(card);
    int top = 0;
    int x = 0;
    int angle = 0;
    int index = 0;
    TPileKind kind = TPileKind::None;
    fnFindCardPosition(card, x, top, angle, index, kind);
    gDragHeight = std::max(fnPileBottom(name) - top, gCardHeight + cards - 1);
}

// A pile a click may name: those of the moves, the stock and the third stock pile.
TPileRef clickPileRef(std::string_view name)
{
    if (name == fnPileWord(TPileKind::Stock))
        return kStockPile;
    if (name == fnPileWord(TPileKind::ThirdStock))
        return kThirdStockPile;
    return pileRef(name);
}

const std::string& clickPileLine(const TPileRef& pile)
{
    switch (pile.Kind) {
    case TPileKind::Stock:
        return gMazzoPiles.line(kStockLine);
    case TPileKind::ThirdStock:
        return gMazzoPiles.line(kThirdStockPile.Index);
    default:
        return pileLine(pile);
    }
}

// Where a card of the pile lies before the hit test looks: its place by the pile's fan, or for the third
// stock pile the place of the stock group's line.
void cardPlace(const TPileRef& pile, int skip, int& left, int& top)
{
    if (pile.Kind == TPileKind::ThirdStock) {
        left = gMainGame ? gMainGame->GetStockX(pile.Index) : 0;
        top = gMainGame ? gMainGame->GetStockY(pile.Index) : 0;
        return;
    }
    const std::string name = pile.Name();
    left = fnPileCardLeft(name, pile.Index, skip, false);
    top = fnPileCardTop(name, pile.Index, skip, false);
}

// The place of the 1-based slot of the pile: in a row of slots the slot's own place (the row's top card is
// its last slot), elsewhere the card with the slots above it left out.
void slotPlace(const TPileRef& pile, int slot, int& left, int& top)
{
    const int slots = fnPileSlotCount(clickPileLine(pile));
    if (pile.Kind == TPileKind::Tableau && gGameRules[Rule::TableauFanStyle] == kRowFanStyle) {
        left = fnTableauSlotX(std::max(slot, 1) - 1, pile.Index);
        top = fnTableauY(pile.Index);
        return;
    }
    cardPlace(pile, std::max(0, slots - slot), left, top);
}

bool applyCardMove(const TPlayMove& move)
{
    const TPileRef source = pileRef(move.Source);
    const TPileRef target = pileRef(move.Target);
    // A card may go to another cell of its own row on the boards; otherwise a drop names another pile.
    const bool sameCell = move.ToSlot == 0 || move.ToSlot == move.FromSlot;
    if (!inPlay(source) || !inPlay(target) || (source == target && sameCell))
        return false;
    // A refused pick-up may still be a move of its own: the one-time draw brings the covered card it
    // presses to the top of its pile.
    const int stepsBefore = fnSnapshotStepCount(1);
    bool single = true;
    const int card = cardToTake(source, move.FromSlot, single);
    if (card <= 0)
        return fnSnapshotStepCount(1) > stepsBefore;

    // The press: the card (or run) is held and lifted off its pile.
    setDragHeight(source, card, single);
    if (gMainGame)
        gMainGame->HeldCard = static_cast<std::int16_t>(card);
    const std::string name = source.Name();
    const int left = fnPileCardLeft(name, source.Index, 0, false);
    const int top = fnPileCardTop(name, source.Index, 0, false);
    fnSetDragRects(left, top, left + gCardWidth, top + gDragHeight);
    fnRenderDragImage();
    fnLiftCardFromPile(card, single);

    // The release over the target: the drag rectangle lies on the target's card area, or on the place of
    // the slot the move names.
    const std::string targetName = target.Name();
    const int targetSlots = fnPileSlotCount(pileLine(target));
    if (move.ToSlot > std::max(targetSlots, 1))
        return false;
    int x = 0;
    int y = 0;
    slotPlace(target, move.ToSlot == 0 ? targetSlots : move.ToSlot, x, y);
    fnSetDragRects(x, y, x + gCardWidth, y + gDragHeight);
    const bool moved = asOneAction([&] {
        // A row of slots takes the drop where it lands, as the mouse's release finds it.
        const TPileRef forced = fnIsGapRowGame() ? TPileRef {} : target;
        const bool dropped = fnDropCard(
            card, {x, y, x + gCardWidth, y + gCardHeight}, forced, {.Animate = true, .TutorCheck = true});
        if (dropped) {
            fnFillEmptyTableaus();
            if (gPlayAutoplay)
                fnFillAndAutoplay();
        }
        return dropped;
    });
    if (!moved)
        fnReturnCardToPile(card);
    if (gMainGame) {
        gMainGame->HeldCard = 0;
        gMainGame->HeldRunPile = 0;
    }
    return moved;
}

// The command a click on the stock gives, as the table mouse code chooses it for the plain games; empty
// when the click does nothing.
std::string stockCommand()
{
    if (gGameRules[Rule::WasteInUse] == 1) {
        const bool wasteEmpty = gMazzoPiles.line(kWasteLine).empty();
        switch (gGameRules[Rule::WasteDealCondition]) {
        case 0:
            return kWastePile.Name();
        case 1:
            return wasteEmpty ? kWastePile.Name() : "";
        case 2:
            return wasteEmpty || (gMainGame && gMainGame->StockPass > 2) ? kWastePile.Name() : "";
        default:
            return "";
        }
    }
    if (fnStockClickRedeals())
        return std::string(kRedealTarget);
    const int lastPile = std::max(1, fnTableauPilesInPlay());
    const int first = gGameRules[Rule::TableauStockDealCode];
    const int last = gGameRules[Rule::TableauStockDealCode - 1 + lastPile];
    if (first == 1 || last == 1)
        return "Add_Tableaus";
    if (first == 2 || last == 2) {
        for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
            if (gFilaPiles.line(i).empty())
                return "";
        }
        return "Add_Tableaus";
    }
    return "";
}

bool applyStockClick()
{
    // A stock click that chooses the stock's top card is a click ("click Mazzo"), not a deal.
    const std::string command = fnStockTopJoinsSelection() ? std::string() : stockCommand();
    if (command.empty() || !gMainGame || !fnStockClickGuardsAllow(true))
        return false;
    StringList before;
    fnSnapshotTable(before);
    const int card = fnPileTopCode(gMazzoPiles.line(kStockLine));
    asOneAction([&] {
        fnMoveToPile(card > 0 ? card : 1, command);
        if (gMainGame->StockPressed == 1) {
            // The release of a press that only showed the pressed stock does the work.
            fnMoveToPile(card, fnPileWord(TPileKind::Waste));
            fnDecMoves(1);
            gMainGame->StockPressed = 0;
        }
        fnFillEmptyTableaus();
        if (gPlayAutoplay)
            fnFillAndAutoplay();
        return true;
    });
    StringList after;
    fnSnapshotTable(after);
    if (before == after) {
        // Nothing changed: the click leaves no step behind.
        return false;
    }
    return true;
}

// The name the hit test gives the pile.
std::string hitName(const TPileRef& pile)
{
    return pile.Kind == TPileKind::ThirdStock ? std::string(kThirdStockHitName) : pile.Name();
}

// A point at which the hit test finds the card of the slot (1-based; 0 the top card) on the pile, or the
// pile's empty place when the pile is empty or the slot is a gap. False when no point of the card's place
// shows it (a covered card, a slot beyond the pile).
bool clickPoint(const TPileRef& pile, int fromSlot, int& x, int& y)
{
    const std::string& line = clickPileLine(pile);
    const int slots = fnPileSlotCount(line);
    const int slot = fromSlot == 0 ? std::max(slots, 1) : fromSlot;
    if (slot > std::max(slots, 1))
        return false;
    const int card = slots == 0 ? 0 : fnPileSlotCode(line, slot - 1);
    if (card < 0)
        return false;
    int left = 0;
    int top = 0;
    slotPlace(pile, slot, left, top);
    const std::string wanted = hitName(pile);
    // The middle of the card first, then a grid over it: a covered card shows only a strip of itself.
    constexpr int kStep = 4;
    std::vector<std::pair<int, int>> points {{left + gCardWidth / 2, top + gCardHeight / 2}};
    for (int dy = gCardHeight - 2; dy >= 2; dy -= kStep) {
        for (int dx = 2; dx < gCardWidth - 1; dx += kStep)
            points.emplace_back(left + dx, top + dy);
    }
    for (const auto& [px, py] : points) {
        std::string name;
        TRect rect {};
        if (fnCardAtPoint(px, py, card == 0, name, rect) == card && name == wanted) {
            x = px;
            y = py;
            return true;
        }
    }
    return false;
}

// What a click may change: the table, the selection, the move count and the game's own two values (a
// one-card pile turned round changes only its building direction, kept there).
std::vector<std::string> clickState()
{
    StringList table;
    fnSnapshotTable(table);
    std::vector<std::string> state = table.lines();
    // The selection games keep their selection out of the snapshot.
    state.push_back(gDestPiles.line(0));
    state.push_back(std::to_string(gMainGame ? gMainGame->SelectedCard : 0));
    state.push_back(std::to_string(fnGetIntValue(kIntMoves)));
    state.push_back(std::to_string(gMainGame ? gMainGame->GameValue1 : 0));
    state.push_back(std::to_string(gMainGame ? gMainGame->GameValue2 : 0));
    return state;
}

bool applyClick(const TPlayMove& move)
{
    const TPileRef pile = clickPileRef(move.Source);
    int x = 0;
    int y = 0;
    if (!gMainGame || !gTableCompanionHooks.TableClick || pile.Kind == TPileKind::None
        || !clickPoint(pile, move.FromSlot, x, y))
        return false;
    const std::vector<std::string> before = clickState();
    gTableCompanionHooks.TableClick(*move.Click, x, y);
    return clickState() != before;
}

// The operator game's pick, as its box makes it; refused in another game, for a box that does not exist
// and for the operator the box shows already.
bool applyOperatorPick(const TOperatorPick& pick)
{
    const int box = pick.Box - 1;
    if (gGameRules[Rule::GameId] != GameId::OperatorPuzzle || box < 0
        || box >= static_cast<int>(gOperatorChoices.size())
        || gOperatorChoices[static_cast<std::size_t>(box)] == pick.Item)
        return false;
    fnChooseOperator(box, pick.Item);
    return true;
}

// The run game's "Discard" button, the one game button the moves press.
bool applyGameButton()
{
    return gGameRules[Rule::GameId] == GameId::RunDiscard && fnCheckSelectedRun();
}

} // namespace

namespace {

constexpr std::string_view kButtonWord = "button";

constexpr std::pair<std::string_view, TTableClick> kClickWords[] {{"click", TTableClick::Left},
    {"right", TTableClick::Right}, {"double", TTableClick::Double}, {"ctrl", TTableClick::Ctrl}};

// "Pile" or "Pile:n": the pile and the 1-based slot (0 when none is given).
bool parsePileAndSlot(std::string_view text, std::string& pile, int& slot, std::string& error)
{
    pile = trimmed(text);
    slot = 0;
    const std::size_t colon = pile.find(':');
    if (colon == std::string::npos)
        return true;
    const std::string digits = trimmed(std::string_view(pile).substr(colon + 1));
    if (digits.empty() || digits.size() > 3
        || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })
        || (slot = std::stoi(digits)) < 1) {
        error = "the card of \"" + pile + "\" is not a position from 1";
        return false;
    }
    pile = trimmed(std::string_view(pile).substr(0, colon));
    return true;
}

constexpr std::string_view kOperatorWord = "operator";

// " 2 *": the box from 1 to 3 and one of the operators of the boxes.
bool parseOperatorPick(std::string_view rest, TPlayMove& move, std::string& error)
{
    const std::string text = trimmed(rest);
    const std::size_t blank = text.find_first_of(" \t");
    const std::string box = text.substr(0, blank);
    const std::string item = blank == std::string::npos ? "" : trimmed(std::string_view(text).substr(blank));
    const auto found = std::find_if(
        kOperatorItems.begin(), kOperatorItems.end(), [&item](const char* word) { return item == word; });
    if (box.size() != 1 || box[0] < '1' || box[0] > '0' + static_cast<int>(gOperatorChoices.size())
        || found == kOperatorItems.end()) {
        error = "an operator pick is \"operator N OP\", N the box from 1 to 3 and OP one of + - * /";
        return false;
    }
    move.Pick = TOperatorPick {box[0] - '0', static_cast<int>(found - kOperatorItems.begin())};
    return true;
}

bool parseClick(std::string_view rest, TTableClick click, TPlayMove& move, std::string& error)
{
    if (!parsePileAndSlot(rest, move.Source, move.FromSlot, error))
        return false;
    if (clickPileRef(move.Source).Kind == TPileKind::None) {
        error = "\"" + move.Source + "\" is not a pile";
        return false;
    }
    move.Click = click;
    return true;
}

} // namespace

bool fnParsePlayMove(std::string_view line, TPlayMove& move, std::string& error)
{
    move = {};
    const std::string text = trimmed(line);
    if (text == "stock") {
        move.Stock = true;
        return true;
    }
    if (text == kButtonWord) {
        move.Button = true;
        return true;
    }
    const auto leads = [&text](std::string_view word) {
        return text.size() > word.size() && text.starts_with(word)
            && std::isspace(static_cast<unsigned char>(text[word.size()]));
    };
    for (const auto& [word, click] : kClickWords) {
        if (leads(word))
            return parseClick(std::string_view(text).substr(word.size()), click, move, error);
    }
    if (leads(kOperatorWord))
        return parseOperatorPick(std::string_view(text).substr(kOperatorWord.size()), move, error);
    const std::size_t arrow = text.find("->");
    if (arrow == std::string::npos) {
        error = "a move is \"Pile -> Pile\", \"Pile:n -> Pile\", \"stock\", a click (\"click Pile\", "
                "\"right Pile:n\", \"double Pile\", \"ctrl Pile\"), an operator pick (\"operator 2 *\") or "
                "\"button\"";
        return false;
    }
    if (!parsePileAndSlot(std::string_view(text).substr(arrow + 2), move.Target, move.ToSlot, error))
        return false;
    if (!parsePileAndSlot(std::string_view(text).substr(0, arrow), move.Source, move.FromSlot, error))
        return false;
    if (pileRef(move.Source).Kind == TPileKind::None) {
        error = "\"" + move.Source + "\" is not a pile";
        return false;
    }
    if (pileRef(move.Target).Kind == TPileKind::None) {
        error = "\"" + move.Target + "\" is not a pile";
        return false;
    }
    if (move.FromSlot != 0 && pileRef(move.Source).Kind != TPileKind::Tableau) {
        error = "only a tableau pile gives a run";
        return false;
    }
    if (move.ToSlot != 0 && pileRef(move.Target).Kind != TPileKind::Tableau) {
        error = "only a tableau pile has cells to drop on";
        return false;
    }
    return true;
}

std::string fnPlayMoveText(const TPlayMove& move)
{
    if (move.Stock)
        return "stock";
    if (move.Button)
        return std::string(kButtonWord);
    if (move.Pick) {
        return std::string(kOperatorWord) + " " + std::to_string(move.Pick->Box) + " "
            + kOperatorItems[static_cast<std::size_t>(move.Pick->Item)];
    }
    std::string text = move.Source;
    if (move.FromSlot != 0)
        text += ":" + std::to_string(move.FromSlot);
    if (move.Click) {
        for (const auto& [word, click] : kClickWords) {
            if (click == *move.Click)
                return std::string(word) + " " + text;
        }
    }
    return text + " -> " + move.Target + (move.ToSlot != 0 ? ":" + std::to_string(move.ToSlot) : "");
}

void fnPrepareHeadlessPlay()
{
    if (gCardWidth <= 0 || gCardHeight <= 0) {
        gCardWidth = kHeadlessCardWidth;
        gCardHeight = kHeadlessCardHeight;
    }
    gDragHeight = gCardHeight;
}

namespace {

// The fans of a table without a window spread as a window's would at the card size in use, so that a
// covered card shows its strip to the clicks and drops that look for it. The cells of rows and grids stay
// side by side, as the recorded lines of the boards were played on them.
void spreadHeadlessFans(const TLayoutWindow& window)
{
    if (!gMainGame)
        return;
    for (const TCardSize& size : kCardSizes) {
        if (size.Width == gCardWidth && size.Height == gCardHeight) {
            const TFanOffsets spread
                = fnComputeFanOffsets(size.Letter, gGameRules, {false, window.FormWidth, window.ClientWidth});
            TFanOffsets fans;
            fans.FaceUp = spread.FaceUp;
            fans.FaceDown = spread.FaceDown;
            fans.FaceUpH = spread.FaceUpH;
            fans.FaceDownH = spread.FaceDownH;
            fans.Style6FaceUp = spread.Style6FaceUp;
            fans.Style6FaceDown = spread.Style6FaceDown;
            fnStoreFanOffsets(fans, *gMainGame);
            return;
        }
    }
}

} // namespace

void fnLayOutHeadlessTable()
{
    fnPrepareHeadlessPlay();
    const TLayoutWindow window = fnHeadlessWindow(1024, 768);
    spreadHeadlessFans(window);
    fnApplyLayoutResult(C_TLayouts().BuildLayout(fnGatherLayoutInput(window)));
}

void fnSetPlayAutoplay(bool on)
{
    gPlayAutoplay = on;
}

bool fnApplyPlayMove(const TPlayMove& move)
{
    fnPrepareHeadlessPlay();
    const bool changed = move.Stock ? applyStockClick()
        : move.Click                ? applyClick(move)
        : move.Pick                 ? applyOperatorPick(*move.Pick)
        : move.Button               ? applyGameButton()
                                    : applyCardMove(move);
    gDragHeight = gCardHeight;
    return changed;
}

namespace {

// A card may go to the cell of a row: into a gap the game's gap rule allows, or on an exchange board to
// any cell its piece reaches.
bool rowCellTakes(int code, int row, int slot)
{
    if (fnIsExchangeBoard())
        return fnIsPieceMoveAllowed(code, row * kBoardRowCells + slot, row, slot);
    return fnGapRuleAllows(code, row, slot);
}

// The rows of slots: every card dropped on each cell of a row that takes it.
void addGapMoves(std::vector<TPlayMove>& moves)
{
    for (int row = 0; row < fnTableauPilesInPlay(); ++row) {
        for (int slot = 1; slot <= fnPileSlotCount(gFilaPiles.line(row)); ++slot) {
            if (!fnIsExchangeBoard() && fnPileSlotCode(gFilaPiles.line(row), slot - 1) != 0)
                continue;
            for (int from = 0; from < fnTableauPilesInPlay(); ++from) {
                const std::string& line = gFilaPiles.line(from);
                for (int k = 1; k <= fnPileSlotCount(line); ++k) {
                    const int code = fnPileSlotCode(line, k - 1);
                    if (code <= 0 || !rowCellTakes(code, row, slot))
                        continue;
                    TPlayMove move;
                    move.Source = fnTableauPile(from).Name();
                    move.FromSlot = k;
                    move.Target = fnTableauPile(row).Name();
                    move.ToSlot = slot;
                    moves.push_back(move);
                }
            }
        }
    }
}

// The drag form of the accordion game: every card of the row dropped on each card it may cover.
void addRowJumpMoves(std::vector<TPlayMove>& moves)
{
    const std::string& line = gFilaPiles.line(0);
    for (int from = 1; from <= fnPileSlotCount(line); ++from) {
        const int code = fnPileSlotCode(line, from - 1);
        for (int to = 1; to < from && code > 0; ++to) {
            const int target = fnPileSlotCode(line, to - 1);
            if (target <= 0 || !fnJumpHeldCardInRow(code, target, false))
                continue;
            TPlayMove move;
            move.Source = fnTableauPile(0).Name();
            move.FromSlot = from;
            move.Target = move.Source;
            move.ToSlot = to;
            moves.push_back(move);
        }
    }
}

// The snake row: every card of the row to each foundation that takes it, and every exchange of two of
// its cards.
void addSnakeRowMoves(std::vector<TPlayMove>& moves)
{
    const std::string& line = gFilaPiles.line(0);
    const std::string row = fnTableauPile(0).Name();
    int n = 0;
    for (int from = 1; from <= fnPileSlotCount(line); ++from) {
        const int code = fnPileSlotCode(line, from - 1);
        if (code <= 0)
            continue;
        for (int i = 0; i < fnFoundationPilesInPlay(); ++i) {
            const std::string home = fnFoundationPile(i).Name();
            if (fnCanDropOnPile(code, home))
                moves.push_back({.Source = row, .FromSlot = from, .Target = home});
        }
        ++n;
        int other = 0;
        for (int k = 1; fnNthRowCard(k, other) > 0; ++k) {
            if (k > n && fnIsGapNeighbourFree(code, k))
                moves.push_back({.Source = row, .FromSlot = from, .Target = row, .ToSlot = other + 1});
        }
    }
}

} // namespace

std::vector<TPlayMove> fnListPlayMoves()
{
    fnPrepareHeadlessPlay();
    std::vector<TPileRef> piles;
    if (gGameRules[Rule::WasteInUse] == 1)
        piles.push_back(kWastePile);
    for (int i = 0; i < fnTableauPilesInPlay(); ++i)
        piles.push_back({TPileKind::Tableau, i});
    for (int i = 0; i < fnFoundationPilesInPlay(); ++i)
        piles.push_back({TPileKind::Foundation, i});
    for (int i = 0; i < fnReservePilesInPlay(); ++i)
        piles.push_back({TPileKind::Reserve, i});

    std::vector<TPlayMove> moves;
    if (fnIsGapRowGame()) {
        addGapMoves(moves);
        return moves;
    }
    if (gGameRules[Rule::GameId] == GameId::IdleYear)
        addRowJumpMoves(moves);
    if (gGameRules[Rule::GameId] == GameId::SnakeRow) {
        addSnakeRowMoves(moves);
        return moves;
    }
    for (const TPileRef& source : piles) {
        // Gaps on top of a pile are passed over where the game keeps them.
        const int slots = fnPileTopSlot(pileLine(source)) + 1;
        const int lowest = source.Kind == TPileKind::Tableau ? 1 : slots;
        for (int slot = slots; slot >= lowest && slot >= 1; --slot) {
            const int code = fnPileSlotCode(pileLine(source), slot - 1);
            if (code <= 0 || fnFaceDownCardStays(code))
                break;
            const bool single = slot == slots;
            gDragHeight = single ? gCardHeight : gCardHeight + slots - slot;
            for (const TPileRef& target : piles) {
                if (target.Kind == TPileKind::Waste || target == source)
                    continue;
                if (!fnCanDropOnPile(code, target.Name()))
                    continue;
                TPlayMove move;
                move.Source = source.Name();
                move.FromSlot = single ? 0 : slot;
                move.Target = target.Name();
                moves.push_back(move);
            }
        }
    }
    gDragHeight = gCardHeight;
    if (gGameRules[Rule::GameId] == GameId::OperatorPuzzle) {
        for (int box = 1; box <= static_cast<int>(gOperatorChoices.size()); ++box) {
            for (int item = 0; item < static_cast<int>(kOperatorItems.size()); ++item) {
                if (gOperatorChoices[static_cast<std::size_t>(box - 1)] == item)
                    continue;
                TPlayMove pick;
                pick.Pick = TOperatorPick {box, item};
                moves.push_back(pick);
            }
        }
    }
    // An empty stock still answers a click in the games that gather and deal the tableau again.
    if (!gMazzoPiles.line(kStockLine).empty() || !gMazzoPiles.line(kWasteLine).empty()
        || fnStockClickRedeals()) {
        TPlayMove stock;
        stock.Stock = true;
        moves.push_back(stock);
    }
    return moves;
}
