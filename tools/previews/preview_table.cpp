#include "previews/preview_table.h"

#include "foundation/card_sizes.h"
#include "foundation/rule_parameters.h"
#include "foundation/settings_store.h"
#include "layouts/card_metrics.h"
#include "layouts/fan_offsets.h"
#include "layouts/layout_input.h"
#include "layouts/layouts.h"
#include "layouts/pile_positions.h"
#include "model/cards_table.h"
#include "model/catalogue.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "play/session/headless_game.h"
#include "rendering/card_position.h"
#include "rendering/cards.h"

#include <algorithm>
#include <climits>

namespace {

constexpr char kCardSizeLetter = 'L';
// The area of the preview the records may use: the picture (348 x 219) less the records' offset of 13
// and 11 pixels on every side.
constexpr int kAreaWidth = 348 - 2 * 13;
constexpr int kAreaHeight = 219 - 2 * 11;
// The window the table is laid out in: about the preview's size around a table area of the preview's
// proportions, so that the layout itself keeps the piles apart rather than the squeeze afterwards.
constexpr int kLayoutWidth = 400;
constexpr int kLayoutHeight = 380;

bool placed(int x, int y)
{
    return TPilePositions::IsPlaced(x) && TPilePositions::IsPlaced(y);
}

// One pile: its outline at its base, then its cards.
void addPile(
    const std::string& name, int index, const std::string& line, std::vector<TPreviewRecord>& records)
{
    const int count = fnPileSlotCount(line);
    const int baseX = fnPileCardLeft(name, index, std::max(count - 1, 0), false);
    const int baseY = fnPileCardTop(name, index, std::max(count - 1, 0), false);
    if (!placed(baseX, baseY))
        return;
    records.push_back({kPreviewPieceEmptyPile, baseX, baseY});
    for (int slot = 0; slot < count; ++slot) {
        const int code = fnPileSlotCode(line, slot);
        if (code == 0)
            continue;
        const int above = count - 1 - slot;
        const TPreviewRecord card {fnPreviewCardPiece(code, fnIsCardFaceDown(code)),
            fnPileCardLeft(name, index, above, false), fnPileCardTop(name, index, above, false)};
        if (above > 0 && fnPileCardLeft(name, index, above - 1, false) == card.X
            && fnPileCardTop(name, index, above - 1, false) == card.Y)
            continue;
        records.push_back(card);
    }
}

std::vector<TPreviewRecord> tableRecords()
{
    std::vector<TPreviewRecord> records;
    const auto group = [&records](const char* word, int count, int capacity, const TPileList& piles) {
        for (int i = 0; i < std::clamp(count, 0, capacity); ++i)
            addPile(word + std::to_string(i + 1), i, piles.line(i), records);
    };
    group("Fila", gGameRules[Rule::TableauCount], kTableauPileCount, gFilaPiles);
    group("Appogg", gGameRules[Rule::ReserveCount], kReservePileCount, gAppoggPiles);
    group("Dest", gGameRules[Rule::FoundationCount], kFoundationPileCount, gDestPiles);
    // A stock-group pile the game does not use can still have a place (a panel of the game's own stands
    // there); it is no pile of the table.
    const TLayoutInput input = fnGatherLayoutInput(TLayoutWindow {});
    const auto inUse = [&input](int line) { return fnIsPileInUse(input, TPileGroup::Stock, line); };
    if (inUse(kStockLine))
        addPile("Mazzo", 0, gMazzoPiles.line(kStockLine), records);
    if (inUse(kWasteLine))
        addPile("Mazzo_Vis", 0, gMazzoPiles.line(kWasteLine), records);
    // The third stock pile lies at its stock-group place; its top card shows.
    const int x = gMainGame->GetStockX(kThirdStockLine);
    const int y = gMainGame->GetStockY(kThirdStockLine);
    if (inUse(kThirdStockLine) && placed(x, y)) {
        records.push_back({kPreviewPieceEmptyPile, x, y});
        const std::string& line = gMazzoPiles.line(kThirdStockLine);
        const int count = fnPileSlotCount(line);
        const int top = count > 0 ? fnPileSlotCode(line, count - 1) : 0;
        if (top != 0)
            records.push_back({fnPreviewCardPiece(top, fnIsCardFaceDown(top)), x, y});
    }
    return records;
}

// Moves the table to the top-left of the area and squeezes its positions so that every piece fits.
void fitToArea(std::vector<TPreviewRecord>& records)
{
    if (records.empty())
        return;
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;
    for (const TPreviewRecord& r : records) {
        left = std::min(left, r.X);
        top = std::min(top, r.Y);
        right = std::max(right, r.X);
        bottom = std::max(bottom, r.Y);
    }
    const double spanX = right - left;
    const double spanY = bottom - top;
    const int roomX = kAreaWidth - kPreviewCardWidth;
    const int roomY = kAreaHeight - kPreviewCardHeight;
    const double scale = std::min({1.0, spanX > 0 ? roomX / spanX : 1.0, spanY > 0 ? roomY / spanY : 1.0});
    // What the squeeze leaves over is shared out on both sides, so the table sits in the middle.
    const int marginX = static_cast<int>((roomX - spanX * scale) / 2);
    const int marginY = static_cast<int>((roomY - spanY * scale) / 2);
    for (TPreviewRecord& r : records) {
        r.X = marginX + static_cast<int>((r.X - left) * scale);
        r.Y = marginY + static_cast<int>((r.Y - top) * scale);
    }
}

} // namespace

bool fnMakeGamePreview(int gameId, std::vector<TPreviewRecord>& records, std::string& reason)
{
    records.clear();
    fnSetSetting(TSettingsStore::CardSizeLetter, std::string(1, kCardSizeLetter));
    if (!fnDealGameHeadless(gameId, kPreviewGameNumber, reason))
        return false;
    const TLayoutWindow window = fnHeadlessWindow(kLayoutWidth, kLayoutHeight);
    TLayoutInput input = fnGatherLayoutInput(window);
    if (!fnApplyCardSizeToLayoutInput(input, kCardSizeLetter)) {
        reason = "no card size L";
        return false;
    }
    gCardWidth = input.CardWidth;
    gCardHeight = input.CardHeight;
    fnStoreFanOffsets(
        fnComputeFanOffsets(kCardSizeLetter, gGameRules, {false, window.FormWidth, window.ClientWidth}),
        *gMainGame);
    fnApplyLayoutResult(C_TLayouts().BuildLayout(input));
    records = tableRecords();
    fitToArea(records);
    return true;
}

std::vector<std::string> fnMakePreviewLines(std::vector<std::string>& problems)
{
    problems.clear();
    std::vector<int> ids;
    for (const std::string& row : *gMainGame->CatalogueRows) {
        const int id = fnCatalogueRowId(row);
        if (id >= 0)
            ids.push_back(id);
    }
    const int last = ids.empty() ? -1 : *std::max_element(ids.begin(), ids.end());
    std::vector<std::string> lines;
    for (int id = 0; id <= last; ++id)
        lines.push_back(fnWritePreviewLine(id, {}));
    for (int id : ids) {
        std::vector<TPreviewRecord> records;
        std::string reason;
        if (!fnMakeGamePreview(id, records, reason)) {
            problems.push_back("game " + std::to_string(id) + ": " + reason);
            continue;
        }
        lines[static_cast<std::size_t>(id)] = fnWritePreviewLine(id, records);
    }
    return lines;
}
