/*
 * Chooses and draws what an empty pile shows: a marker bitmap, a card back, a piece of bare table
 * or nothing. The choice comes first, from the pile kind, the game rules, the stock passes used
 * and, for some games, the game id, and yields a TPileMarker without touching a surface. Drawing
 * then turns an image name into a card-sized bitmap, kept in a cache, and paints it. Image names
 * travel between the two halves in mixed case and are matched in lower case, so a new name needs a
 * bitmap assigned in the lookup here before it can appear.
 */
#include "model/game_ids.h"
#include "foundation/history_log.h"
#include "foundation/resample.h"
#include "foundation/stopwatch.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "play/session/startup.h"
#include "rendering/card_bitmaps.h"
#include "rendering/card_drawing.h"
#include "rendering/cards.h"
#include "rendering/pile_drawing.h"
#include "rendering/surfaces.h"
#include "rendering/table_support.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string>

// The empty-pile markers: which marker an empty pile shows, and drawing it.

namespace {

// Pairs a marker name with its bitmap. The name must be stored in lower case, because the lookup
// lowers only the name it is asked for.
struct TMarkerResource {
    const char* name;
    const char* resource;
};

// Marker names (lower case) and the bitmaps of the graphics module that hold them.
constexpr std::array<TMarkerResource, 22> kMarkerResources = {{
    {"stockvisible", "WZ_WASTE"},
    {"firsttableauall", "WZ004"},
    {"stockup", "WZ022"},
    {"stockdown", "WZ005"},
    {"stockstop", "WZ008"},
    {"foundation", "WZ004"},
    {"foundationa", "WZ010"},
    {"foundation2", "WZ012"},
    {"foundation3", "WZ013"},
    {"foundation4", "WZ014"},
    {"foundation5", "WZ015"},
    {"foundation6", "WZ016"},
    {"foundation7", "WZ017"},
    {"foundation8", "WZ018"},
    {"foundation9", "WZ019"},
    {"foundation10", "WZ020"},
    {"foundation11", "WZ006"},
    {"foundation12", "WZ003"},
    {"foundation13", "WZ011"},
    {"position", "WZ_TABLEAU"},
    {"emptyposition", "WZ001"},
    {"emptypositionjqk", "WZ009"},
}};

TPileMarker image(std::string name)
{
    return {TPileMarker::Look::Image, std::move(name)};
}

bool isAnyOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

int stockPass()
{
    return gMainGame ? gMainGame->StockPass : 0;
}

// Tells whether the stock's marker follows the redeal rules. Games that fail this test get a fixed
// marker in stockMarker(), whatever their pass counts say. For CourtCardColumns the answer can
// change during play, since it depends on the history.
bool redealMarkersApply(int id)
{
    if (isAnyOf(id, {8, 45, 71, 84, 95, 134}))
        return false;
    if (id == GameId::CapacityPiles && gGameRules[Rule::Variant] == 4)
        return false;
    if (id == GameId::MonteCarloWithWaste && fnStockGroupLine(kWasteLine).empty())
        return false;
    if (id == GameId::CourtCardColumns)
        return fnHistoryCountCode(1, 4) >= 1;
    return true;
}

TPileMarker stockMarker()
{
    const int id = fnCurrentGameId();
    if (!redealMarkersApply(id)) {
        if (id == GameId::RegatheredFoundations) {
            if (!fnStockGroupLine(kStockLine).empty())
                return {TPileMarker::Look::StockBack, ""};
            return image("stockvisible");
        }
        return image("clicktofill");
    }
    const int redeals = gGameRules[Rule::StockPasses];
    const int kind = gGameRules[Rule::RedealKind];
    // A pass count of -1 means no limit, so it has to be excluded here: with -1 even 0 passes made
    // would satisfy the comparison and show the stop sign.
    const bool passesUsed = stockPass() >= redeals && redeals != -1;
    if (kind <= 0 || passesUsed) {
        const bool stockEmpty = fnStockGroupLine(kStockLine).empty();
        const bool wasteAtMostOne = fnLineCardCount(fnStockGroupLine(kWasteLine)) <= 1;
        // With a limit of 2, the stop sign shows from pass 2 on. Before that, or without a limit,
        // this branch is reached when the redeal kind is 0 or less, and the sign shows once the
        // stock is empty and the waste holds at most one card.
        if ((stockEmpty && wasteAtMostOne) || (redeals >= 0 && stockPass() >= redeals))
            return image("StockStop");
        return image("StockUp");
    }
    return image("StockUp");
}

// Picks the waste marker from the stock rule first, then from the pass limit. With a limit other
// than 0 the waste stays unmarked unless the redeal kind is positive and the stock rule is 0; then
// it shows the same stop or redeal sign as the stock.
TPileMarker wasteMarker()
{
    const int p10 = gGameRules[Rule::StockInUse];
    const int redeals = gGameRules[Rule::StockPasses];
    if (p10 == 1)
        return image("stockvisible");
    if (redeals != 0) {
        if (gGameRules[Rule::RedealKind] <= 0 || p10 != 0)
            return {};
        if (stockPass() >= redeals && redeals != -1)
            return image("StockStop");
        return image("StockUp");
    }
    return image(fnCurrentGameId() == GameId::CapacityPiles ? "stockvisible" : "StockStop");
}

// Picks the marker from the reserve's own rule code and from that of reserve 0, which can speak
// for all reserves. The order of the tests matters: own code 4 beats everything, then codes 9 and
// 8 of reserve 0 beat the remaining own codes. With 8 on reserve 0 and 88 on reserve 2, reserve 2
// shows Foundation13, not Foundation11.
TPileMarker reserveMarker(int index)
{
    const int m = gGameRules[Rule::ReserveRuleCode + index];
    const int f = gGameRules[Rule::ReserveRuleCode];
    if (m == 4)
        return image("Position");
    if (f == 9)
        return image("emptypositionjqk");
    if (f == 8)
        return image("Foundation13");
    if (m == 88)
        return image("Foundation11");
    if (m == 89 || m == 119)
        return image("Foundation12");
    if (m == 90)
        return image("Foundation13");
    if (m == 107 || m == 147)
        return image("FoundationA");
    if (m == 148)
        return image("Foundation2");
    return image("EmptyPosition");
}

} // namespace

// Gives the named marker at the current card size. On an unknown name, a card size not yet set or
// a failed load it returns false and leaves the bitmap null, so nothing of an earlier image
// remains in it.
bool fnLoadPileMarker(QImage& bitmap, std::string_view name)
{
    std::string lower(name);
    std::transform(
        lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string resource;
    if (lower == "clicktofill")
        resource = "WZ021";
    for (const TMarkerResource& entry : kMarkerResources) {
        if (lower == entry.name)
            resource = entry.resource;
    }
    bitmap = QImage();
    if (resource.empty() || gCardWidth <= 0 || gCardHeight <= 0)
        return false;
    // Scaled markers are kept until the card size or the graphics module changes.
    static std::map<std::string, QImage> cache;
    static QSize cachedSize;
    static TModuleHandle cachedModule = 0;
    if (cachedSize != QSize(gCardWidth, gCardHeight) || cachedModule != gGraphicsModule) {
        cache.clear();
        cachedSize = QSize(gCardWidth, gCardHeight);
        cachedModule = gGraphicsModule;
    }
    // The key is the resource, not the marker name, so names that share a bitmap, such as
    // Foundation and FirstTableauAll, share one scaled copy. QImage shares its pixels until one
    // side writes, so a caller that changes its bitmap leaves the cached one intact.
    if (const auto found = cache.find(resource); found != cache.end()) {
        bitmap = found->second;
        return true;
    }
    const QImage loaded = fnLoadBitmapResource(gGraphicsModule, resource);
    // A failed load is not cached, so the next request tries the module again.
    if (loaded.isNull())
        return false;
    bitmap = loaded.size() == QSize(gCardWidth, gCardHeight)
        ? loaded.convertToFormat(kBitmap24Format)
        : loaded.scaled(gCardWidth, gCardHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              .convertToFormat(kBitmap24Format);
    cache[resource] = bitmap;
    return true;
}

// Maps a start code to a marker, for foundations and also for tableau piles. Codes 3 to 12 build
// the name directly, so 7 gives Foundation7. An unlisted code gives Nothing, which callers take as
// a sign to use their own default.
TPileMarker fnFoundationMarkerFor(int code)
{
    if (isAnyOf(code, {1, 58, 81, 85}))
        return image("FoundationA");
    if (code == 2 || code == 90)
        return image("Foundation2");
    if (code >= 3 && code <= 12)
        return image("Foundation" + std::to_string(code));
    if (isAnyOf(code, {13, 64, 84}))
        return image("Foundation13");
    if (code == 94)
        return {TPileMarker::Look::Background, ""};
    return {};
}

TPileMarker fnEmptyPileMarkerFor(TPileKind kind, int pileIndex)
{
    // The index is added to the rule offsets below, so a negative one is read as pile 0.
    const int index = std::max(pileIndex, 0);
    switch (kind) {
    case TPileKind::Stock:
        return stockMarker();
    case TPileKind::Waste:
        return wasteMarker();
    case TPileKind::Foundation: {
        // Build code 10 overrides the start rank: the pile is treated as if its code were 12 and
        // shows Foundation12.
        const TPileMarker marker = fnFoundationMarkerFor(gGameRules[Rule::FoundationBuildCode + index] == 10
                ? 12
                : gGameRules[Rule::FoundationStartRank + index]);
        return marker.look == TPileMarker::Look::Nothing ? image("Foundation") : marker;
    }
    case TPileKind::Reserve:
        return reserveMarker(index);
    case TPileKind::Tableau: {
        const int m = gGameRules[Rule::TableauStartRank + index];
        const TPileMarker marker = fnFoundationMarkerFor(m);
        if (marker.look != TPileMarker::Look::Nothing)
            return marker;
        // Only codes without a foundation marker get here: 0 shows Position and any other value
        // FirstTableauAll.
        return image(m != 0 ? "FirstTableauAll" : "Position");
    }
    case TPileKind::ThirdStock:
        return image("stockvisible");
    case TPileKind::None:
        break;
    }
    return {};
}

namespace {

void drawMarker(const TPileMarker& marker, int x, int y, DrawSurface surface, int angle, int tint)
{
    switch (marker.look) {
    case TPileMarker::Look::Image: {
        QImage bitmap;
        if (fnLoadPileMarker(bitmap, marker.name))
            fnDrawCardBitmap(bitmap, x, y, tint, angle, surface);
        break;
    }
    case TPileMarker::Look::StockBack:
        fnDrawCardBack(x, y, gCardHeight, TPileKind::Stock, 0, DrawSurface::BackBuffer, true);
        break;
    // The background image is in table coordinates while y is a window coordinate, hence the
    // scroll position is added.
    case TPileMarker::Look::Background: {
        // The bare table, taken where the marker goes.
        QImage piece = gBackgroundBitmap.copy(x, y + fnTableScrollPosition(), gCardWidth, gCardHeight);
        fnDrawCardBitmap(piece, x, y, tint, angle, surface);
        break;
    }
    case TPileMarker::Look::Nothing:
        break;
    }
}

// Extends the recorded table height to include a marker and never shrinks it. The scroll offset
// turns the window position into a table position: y 400, card height 96 and offset 50 give a
// bottom of 546.
void raiseTableBottom(int y)
{
    if (gMainGame && fnIsPlacedPosition(y)) {
        const int bottom = y + gCardHeight + gMainGame->ScrollOffset;
        gMainGame->TableBottom = static_cast<std::int16_t>(std::max<int>(gMainGame->TableBottom, bottom));
    }
}

} // namespace

void fnDrawEmptyPile(TPileKind kind, int x, int y, int pileIndex, DrawSurface surface, int angle, int tint)
{
    if (!fnIsPlacedPosition(x) || !fnIsPlacedPosition(y))
        return;
    const TPileMarker marker = fnEmptyPileMarkerFor(kind, pileIndex);
    drawMarker(marker, x, y, surface, angle, tint);
    // The decision rests on the marker chosen, not on the drawing, so the space counts even if the
    // bitmap could not be loaded.
    if (marker.look != TPileMarker::Look::Nothing)
        raiseTableBottom(y);
}

// Draws the marker of an explicit code instead of a pile's rule. Unlike fnDrawEmptyPile it neither
// checks that the position is placed nor extends the table bottom. The result is false for a code
// without a marker, so the caller can draw something else.
bool fnDrawFoundationMarker(int code, int x, int y, DrawSurface surface, int angle, int tint)
{
    const TPileMarker marker = fnFoundationMarkerFor(code);
    drawMarker(marker, x, y, surface, angle, tint);
    return marker.look != TPileMarker::Look::Nothing;
}

// Draws a marker for each placed tableau pile and then each placed reserve without asking whether
// the pile holds cards, so it belongs before the cards are laid out. The pause at the end is
// skipped without a game object or its Cards.
void fnDrawEmptyMarkersBeforeDeal(DrawSurface surface)
{
    C_TCounter counter;
    counter.Start();
    for (int i = 0; i < fnTableauCount(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (gFilaX[k] > kUnplacedY && gFilaY[k] > kUnplacedY)
            fnDrawEmptyPile(TPileKind::Tableau, gFilaX[k], fnTableauY(i), i, surface, gFilaAngle[k], kNoTint);
    }
    if (gMainGame) {
        for (int i = 0; i < fnReserveCount(); ++i) {
            if (fnIsPlacedPosition(gMainGame->GetReserveX(i)))
                fnDrawEmptyPile(TPileKind::Reserve, gMainGame->GetReserveX(i), gMainGame->GetReserveY(i), i,
                    surface, gMainGame->GetReserveAngle(i), kNoTint);
        }
    }
    if (gMainGame && gMainGame->Cards)
        counter.WaitMicroseconds(gMainGame->Cards->Speed.AnimationDuration(7));
}
