#include "model/drag_state.h"
#include "foundation/settings_store.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"
#include "rendering/pile_drawing.h"

#include <string>

namespace {

std::string tableauName(int index)
{
    return fnTableauPile(index).Name();
}

bool between(int value, int low, int high)
{
    return value >= low && value <= high;
}

// Takes the single card off its pile by the tableau fan style: the grids erase the card's cell first;
// rows (style 4) and style 12 keep the card's place as an empty slot where the layout needs it.
void removeSingleCard(int code, int location)
{
    const int style = gGameRules[Rule::TableauFanStyle];
    if (style == 8 || style == 9)
        fnEraseGridCard(code);
    int operation = kFindRemove;
    if (style == 12 && location >= 1)
        operation = kFindBlank;
    else if (style == 4 && location != kLocationStock && location != kLocationWaste)
        operation = kFindBlank;
    fnFindCardPileKind(code, operation);
}

// The piles a tableau pile of these fan kinds overlaps: the cards that lay over them have to be drawn
// again once the card has gone.
void redrawNeighbours(int index, int kind)
{
    const int x = fnTableauX(index);
    const int y = fnTableauY(index);
    const std::string name = tableauName(index);
    if (kind == 13 && gGameRules[Rule::GameId] == GameId::GapKeepingFans) {
        fnRedrawChangedPile(gFilaPiles.line(index), gSavedFilaPiles.line(index), x, DrawSurface::BackBuffer,
            index, TPileKind::Tableau, name);
        fnRedrawPileByName(name, x, y, DrawSurface::BackBuffer);
    }
    if (kind == 1 || kind == 13) {
        for (int j = index - 1; j >= 0; --j) {
            if (fnTableauY(j) < y && between(fnTableauX(j), x, x + gCardWidth)) {
                fnRedrawPileByName(tableauName(j), fnTableauX(j), fnTableauY(j), DrawSurface::BackBuffer);
                break;
            }
        }
    } else if (kind == 2 || kind == 6) {
        for (int j = index - 1; j >= 0; --j) {
            if (fnTableauX(j) >= x && between(fnTableauY(j), y, y + gCardHeight)) {
                fnRedrawPileByName(tableauName(j), fnTableauX(j), fnTableauY(j), DrawSurface::BackBuffer);
                fnRedrawPileByName(tableauName(j), fnTableauX(j), fnTableauY(j), DrawSurface::MainWindow);
                break;
            }
        }
    } else if (kind == 12) {
        fnRedrawChangedPile(gFilaPiles.line(index), gSavedFilaPiles.line(index), x, DrawSurface::BackBuffer,
            index, TPileKind::Tableau, name);
        fnRedrawPileByName(name, x, y, DrawSurface::BackBuffer);
    } else {
        return;
    }
    // With the jittered tableau the cards stick out a little beside the pile, so two thin strips beside
    // it are repainted as well, down past the pile's lower edge by the height of what was taken off it.
    if (fnGetSetting(TSettingsStore::PilesTT) != "N") {
        const int bottom = fnPileBottom(name) + (gDragRect.Bottom - gDragRect.Top);
        fnInvalidateMainRect({x - 2, y, x, bottom});
        fnInvalidateMainRect({x + gCardWidth, y, x + gCardWidth + 2, bottom});
    }
}

void redrawTableauSource(int index)
{
    const int kind = fnTableauPileKind(index);
    if (kind == 8 || kind == 9)
        return;
    if (kind == 4) {
        // A row keeps its gaps, so the whole row is erased and the table drawn again over it.
        const int piles = gGameRules[Rule::TableauCount];
        const int left = gFilaX[static_cast<std::size_t>(index)];
        const int top = gFilaY[static_cast<std::size_t>(index)];
        const int width = piles * gCardWidth
            + (piles - 1) * fnFromGameObject([](const TMainGame& g) { return g.WasteFanStep; });
        fnEraseTableRect(DrawSurface::BackBuffer, {left, top, left + width, top + gCardHeight});
        bool doesNotFit = false;
        fnRedrawTable(DrawSurface::BackBuffer, false, true, doesNotFit);
        fnDrawSelectedCards(DrawSurface::BackBuffer, false);
        return;
    }
    const std::string name = tableauName(index);
    fnRedrawChangedPile(gFilaPiles.line(index), gSavedFilaPiles.line(index), fnTableauX(index),
        DrawSurface::BackBuffer, index, TPileKind::Tableau, name);
    fnDrawPileByName(name, TPileKind::Tableau, index, DrawSurface::BackBuffer);
    redrawNeighbours(index, kind);
}

void redrawReserveSource(int index)
{
    const std::string name = fnReservePile(index).Name();
    const int x = fnFromGameObject([index](const TMainGame& g) { return g.GetReserveX(index); });
    const int y = fnFromGameObject([index](const TMainGame& g) { return g.GetReserveY(index); });
    fnRedrawChangedPile(gAppoggPiles.line(index), gSavedAppoggPiles.line(index), x, DrawSurface::BackBuffer,
        index, TPileKind::Reserve, name);
    if (gGameRules[Rule::ReserveTakeRule] == -11) {
        fnRedrawPileByName(name, 0, 0, DrawSurface::BackBuffer);
        fnFlipBackBuffer();
        return;
    }
    fnDrawPileByName(name, TPileKind::Reserve, index, DrawSurface::BackBuffer);
    const int style = gGameRules[Rule::ReserveFanStyle];
    if (style != 3 && style != 13)
        return;
    // A reserve fanned over the tableau: the tableau pile it covers is drawn again.
    const int piles = std::min<int>(gGameRules[Rule::TableauCount], kTableauPileCount);
    for (int j = 0; j < piles; ++j) {
        if (between(fnTableauX(j), x, x + gCardWidth) && fnTableauY(j) < y) {
            fnRedrawPileByName(tableauName(j), fnTableauX(j), fnTableauY(j), DrawSurface::BackBuffer);
            break;
        }
    }
}

} // namespace

void fnTakeCardFromPile(int code, bool single)
{
    const int location = fnLocateCard(code);
    if (single)
        removeSingleCard(code, location);
    else
        fnCutCardRun(code);

    if (location >= 1 && location <= kTableauPileCount) {
        redrawTableauSource(location - 1);
    } else if (location >= -kFoundationPileCount && location <= -1) {
        const int index = -location - 1;
        const std::string name = fnFoundationPile(index).Name();
        fnDrawPileByName(name, TPileKind::Foundation, index, DrawSurface::BackBuffer);
        if (fnFromGameObject([index](const TMainGame& g) { return g.GetFoundationAngle(index); }) != 0)
            fnDrawPileByName(name, TPileKind::Foundation, index, DrawSurface::MainWindow);
    } else if (location <= -21 && location >= -20 - kReservePileCount) {
        redrawReserveSource(-location - 21);
    } else if (location == kLocationWaste) {
        fnDrawPileByName(fnPileWord(TPileKind::Waste), TPileKind::Waste, kWasteLine, DrawSurface::BackBuffer);
    } else if (location == kLocationStock) {
        fnDrawPileByName(fnPileWord(TPileKind::Stock), TPileKind::Stock, kStockLine, DrawSurface::BackBuffer);
    }
    fnAssertDeckInvariant();
}

void fnLiftCardFromPile(int code, bool single)
{
    fnSavePileLists();
    fnTakeCardFromPile(code, single);
    fnRestorePileLists();
}
