#include "play/special/poker_panel.h"

#include "foundation/card_sizes.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "rendering/card_sets.h"
#include "rendering/note_boxes.h"
#include "rendering/pile_overlays.h"

#include <QImage>

#include <string>

namespace {

constexpr int kTextIndent = 7;
constexpr int kRightMargin = 3;
constexpr int kNameLineTop = 5;
constexpr int kPointsLineTop = 21;
constexpr int kTotalLineTop = 41;

bool panelDrawn()
{
    return gMainGame != nullptr && gMainGame->PokerPanelX >= 0;
}

// Blanks a line of the panel from `from` to the panel's inner right edge, one pixel taller than a line.
void blankLine(int from, int top)
{
    const int right = gMainGame->PokerPanelX + gMainGame->PokerPanelWidth - kRightMargin;
    fnBlankNoteArea(from, top, right, top + fnNoteTextHeight(true) + 1);
}

// Writes one line: the bold part, then the regular part right after it; an earlier longer text is blanked.
void writeLine(int top, std::string_view boldText, std::string_view regularText)
{
    const int left = gMainGame->PokerPanelX + kTextIndent;
    blankLine(left, top);
    int x = left;
    if (!boldText.empty()) {
        fnDrawNoteText(x, top, boldText, true);
        x += fnNoteTextWidth(boldText, true);
    }
    if (!regularText.empty())
        fnDrawNoteText(x, top, regularText);
}

} // namespace

void fnDrawPokerPanel()
{
    if (gMainGame == nullptr)
        return;
    QImage panel;
    if (!fnLoadModuleBitmap(panel, "Panel_pk") || panel.isNull())
        return;
    // The grid's layout keeps the column right of the grid free (the place of the third stock-group pile,
    // which these games leave empty): the panel stands there, centred on the grid's middle row.
    const int column = gMainGame->StockFaceX[kThirdStockLine];
    const int x = column - (panel.width() - gCardWidth) / 2;
    const int y = fnTableauY(10) + (gCardHeight - panel.height()) / 2;
    // No card ever lies there: the empty place's marker goes, so that only the panel stands in the column.
    const int markerTop = gMainGame->StockFaceY[kThirdStockLine];
    fnRestoreNoteArea(column, markerTop, column + gCardWidth, markerTop + gCardHeight);
    fnDrawNoteBitmap(x, y, panel);
    gMainGame->PokerPanelX = static_cast<std::int16_t>(x);
    gMainGame->PokerPanelY = static_cast<std::int16_t>(y);
    gMainGame->PokerPanelTop = static_cast<std::int16_t>(y + gMainGame->ScrollOffset);
    gMainGame->PokerPanelWidth = static_cast<std::int16_t>(panel.width());
}

void fnDrawPokerPanelTexts(std::string_view handName, std::string_view handPoints,
    std::string_view totalCaption, std::string_view totalValue)
{
    if (!panelDrawn())
        return;
    const int top = gMainGame->PokerPanelY;
    if (!handName.empty())
        writeLine(top + kNameLineTop, handName, {});
    if (!handPoints.empty())
        writeLine(top + kPointsLineTop, {}, handPoints);
    writeLine(top + kTotalLineTop, totalCaption, totalValue);
}

void fnInvertHandCards(const std::array<int, 5>& cells)
{
    // Each surface shows the back buffer's card inverted: the window first, then the back buffer itself, so
    // that a second pass reads the inverted back buffer and restores both. (Inverting the window alone
    // twice would leave it inverted, as the back buffer never changed.)
    for (const int cell : cells) {
        const int x = fnTableauX(cell);
        const int y = fnTableauY(cell);
        for (const DrawSurface surface : {DrawSurface::MainWindow, DrawSurface::BackBuffer})
            fnInvertCardArea(surface, x, y, x + gCardWidth, y + gCardHeight, TPileKind::None, -1);
    }
}
