#include "layouts/layout_input.h"

#include "foundation/card_sizes.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "layouts/exact_arithmetic.h"
#include "layouts/layouts.h"
#include "model/cards_table.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"

#include <cstddef>
#include <string>

namespace {

// The cards below the top card of a pile line, as a sideways fan steps over them. The top card is the
// pile's top slot (gaps above the last card are passed over where the game keeps them); a line without a
// card steps over every slot but the last.
TFannedCards fannedCards(const std::string& line)
{
    TFannedCards cards;
    const int top = fnPileTopSlot(line);
    const int below = top >= 0 ? top : fnPileSlotCount(line) - 1;
    for (int slot = 0; slot < below; ++slot) {
        const int code = fnPileSlotCode(line, slot);
        if (code == 0)
            ++cards.Gaps;
        else if (code > 0)
            ++(fnIsCardFaceDown(code) ? cards.FaceDown : cards.FaceUp);
    }
    return cards;
}

// The game object's spacings and the pile contents the bounding box needs. Without a game object (a
// headless tool before the start-up) the spacings stay 0.
void gatherGameState(TLayoutInput& in)
{
    for (int i = 0; i < kTableauPiles; ++i) {
        const auto k = static_cast<std::size_t>(i);
        in.TableauSlotCount[k] = fnPileSlotCount(gFilaPiles.line(i));
        in.TableauFannedCards[k] = fannedCards(gFilaPiles.line(i));
    }
    if (!gMainGame)
        return;
    const TMainGame& game = *gMainGame;
    // The spacings under the names the game object gives them: the face-up and face-down steps of the
    // horizontal and vertical fans and of the small rightward fan, the gap of side-by-side piles and the
    // gap between the slots of a row pile.
    in.FanStepX = game.FanUpX;
    in.FanStepXDown = game.FanDownX;
    in.FanStepY = game.FanUpY;
    in.FanStepYDown = game.FanDownY;
    in.FanStepAlt = game.FanHorizUpStep;
    in.FanStepAltDown = game.FanHorizDownStep;
    in.RowCardGap = game.WasteFanStep;
    in.SlotGap = game.HorizCardSpacing;
    in.GridGapX = game.GridGapX;
    in.GridGapY = game.GridGapY;
    in.ShadowSize = game.ShadowSize;
    // Half of what the selection frame is wider than a card; no frame image, no margin.
    if (!game.SelectionOverlay.isNull())
        in.SelectionOverlayMargin = fnTruncDiv(game.SelectionOverlay.width() - in.CardWidth, 2);
    for (int i = 0; i < kReservePiles; ++i) {
        const int bottom = fnPileBottom(fnReservePile(i).Name());
        in.ReserveFanDepth[static_cast<std::size_t>(i)] = bottom - game.GetReserveY(i) - in.CardHeight;
    }
}

} // namespace

int fnLayoutGridColumnCount(const TGameRules& rules, int formWidth, int cardWidth, int gridGapX)
{
    if (rules[Rule::GameId] == GameId::GridRoyalMarriage)
        return 11;
    if (rules[Rule::GridFanColumns] == -1)
        return fnTruncDiv(formWidth - 16, cardWidth + gridGapX);
    return rules[Rule::GridFanColumns];
}

std::string fnMakeLayoutCode(int row, int number)
{
    const std::string rowText = std::to_string(row);
    if (number < 0 || number > 999)
        return rowText.substr(0, 1) + "???";
    return rowText.substr(0, 1) + fnZeroPad(number, 3);
}

TLayoutInput fnLayoutInputForRules(const TGameRules& rules, const TLayoutWindow& window)
{
    TLayoutInput in;
    in.Rules = rules;
    in.StockGroupCode = fnMakeLayoutCode(rules[Rule::StockLayoutRow], rules[Rule::StockLayout]);
    in.FoundationCode = fnMakeLayoutCode(rules[Rule::FoundationLayoutRow], rules[Rule::FoundationLayout]);
    in.TableauCode = fnMakeLayoutCode(rules[Rule::TableauLayoutRow], rules[Rule::TableauLayout]);
    in.ReserveCode = fnMakeLayoutCode(rules[Rule::ReserveLayoutRow], rules[Rule::ReserveLayout]);
    in.FifthGroupCode = fnMakeLayoutCode(rules[Rule::FifthGroupLayoutRow], rules[Rule::FifthGroupLayout]);
    in.StockGroupCount = rules[Rule::StockGroupCount];
    in.FoundationCount = rules[Rule::FoundationCount];
    in.TableauCount = rules[Rule::TableauCount];
    in.ReserveCount = rules[Rule::ReserveCount];
    in.FifthGroupCount = rules[Rule::FifthGroupCount];

    in.AreaWidth = window.ClientWidth - (window.ScrollBarVisible ? window.ScrollBarWidth : 0);
    in.FormHeight = window.FormHeight;
    in.AreaBottom = window.StatusBarShown ? window.StatusBarTop : window.ClientHeight - 1;
    in.StatusBarHeight = window.StatusBarShown ? window.StatusBarHeight : 0;
    in.AreaTop = window.TableAreaTop;
    in.AreaLeft = 0;
    in.FormWidth = window.FormWidth;
    in.ClientWidth = window.ClientWidth;
    in.ClientHeight = window.ClientHeight;
    in.ScrollPosition = window.ScrollPosition;
    in.ScreenWidth = window.ScreenWidth;
    in.ScreenHeight = window.ScreenHeight;
    in.CaptionLineHeight = window.CaptionLineHeight;
    return in;
}

TLayoutInput fnGatherLayoutInput(const TLayoutWindow& window)
{
    TLayoutInput in = fnLayoutInputForRules(gGameRules, window);
    in.CardWidth = gCardWidth;
    in.CardHeight = gCardHeight;
    const std::string letter = fnGetSetting(TSettingsStore::CardSizeLetter);
    in.CardSizeLetter = letter.empty() ? ' ' : letter.front();
    in.PilesTT = fnGetSetting(TSettingsStore::PilesTT) != "N";
    gatherGameState(in);
    in.GridColumnCount = fnLayoutGridColumnCount(in.Rules, in.FormWidth, in.CardWidth, in.GridGapX);
    return in;
}

void fnApplyLayoutResult(const TLayoutResult& result)
{
    const TPilePositions& p = result.Positions;
    for (int i = 0; i < kTableauPiles; ++i) {
        const auto k = static_cast<std::size_t>(i);
        gFilaX[k] = fnWrap16(p.X(TPileGroup::Tableau, i));
        gFilaY[k] = fnWrap16(p.Y(TPileGroup::Tableau, i));
        gFilaAngle[k] = fnWrap16(p.Angle(TPileGroup::Tableau, i));
    }
    if (!gMainGame)
        return;
    TMainGame& game = *gMainGame;
    for (int i = 0; i < kStockGroupPiles; ++i) {
        game.SetStockX(i, p.X(TPileGroup::Stock, i));
        game.SetStockY(i, p.Y(TPileGroup::Stock, i));
        game.SetStockAngle(i, p.Angle(TPileGroup::Stock, i));
    }
    for (int i = 0; i < kFoundationPiles; ++i) {
        game.SetFoundationX(i, p.X(TPileGroup::Foundation, i));
        game.SetFoundationY(i, p.Y(TPileGroup::Foundation, i));
        game.SetFoundationAngle(i, p.Angle(TPileGroup::Foundation, i));
    }
    for (int i = 0; i < kReservePiles; ++i) {
        game.SetReserveX(i, p.X(TPileGroup::Reserve, i));
        game.SetReserveY(i, p.Y(TPileGroup::Reserve, i));
        game.SetReserveAngle(i, p.Angle(TPileGroup::Reserve, i));
    }
    // The caption copies are the positions where the top cards of the stock group and the
    // foundations are drawn.
    for (std::size_t k = 0; k < result.StockXCopy.size(); ++k) {
        game.StockFaceX[k] = result.StockXCopy[k];
        game.StockFaceY[k] = result.StockYCopy[k];
        game.StockFaceYUnscrolled[k] = result.StockYUnscrolled[k];
    }
    for (std::size_t k = 0; k < result.FoundationXCopy.size(); ++k) {
        game.FoundationFaceX[k] = result.FoundationXCopy[k];
        game.FoundationFaceY[k] = result.FoundationYCopy[k];
        game.FoundationFaceYUnscrolled[k] = result.FoundationYUnscrolled[k];
    }
    game.ScrollOffset = result.ScrollOffset;
}

TLayoutWindow fnHeadlessWindow(int width, int height)
{
    TLayoutWindow window;
    window.FormWidth = width;
    window.FormHeight = height;
    window.ClientWidth = width - 16;
    window.ClientHeight = height - 39;
    window.StatusBarShown = true;
    window.StatusBarHeight = 23;
    window.StatusBarTop = window.ClientHeight - 23;
    window.TableAreaTop = 96;
    window.ScreenWidth = width;
    window.ScreenHeight = height;
    return window;
}
