#include "play/commands/valid_target_mark.h"

#include "model/main_game.h"
#include "rendering/drag_frame.h"
#include "rendering/pile_overlays.h"
#include "rendering/rotated_piles.h"
#include "rendering/surfaces.h"

#include <QPainter>

namespace {

// The mark's overlay colour among the overlay colours.
constexpr int kMarkColourIndex = 2;

// The table under the marked pile, from the back buffer, and where it lies (window coordinates).
QImage gSavedUnderMark;
TRect gMarkRect {};

QRect toQRect(const TRect& r)
{
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

void takeMarkOff()
{
    if (!gSavedUnderMark.isNull() && !gBackBuffer.isNull()) {
        QPainter painter(&gBackBuffer);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(gMarkRect.Left, gMarkRect.Top + fnTableScrollPosition()), gSavedUnderMark);
        painter.end();
        fnRestoreDragArea(gMarkRect);
    }
    gSavedUnderMark = QImage();
    gMarkRect = {};
}

} // namespace

void fnMarkValidTarget(TPileKind kind, int index, int card, int left, int top, int right, int bottom)
{
    if (!gMainGame || gMainGame->HighLights_Valid_Tableau_Mark == 0)
        return;
    TMainGame& game = *gMainGame;
    if (game.ValidMarkPileA == kind && game.ValidMarkPileB == index)
        return;
    // A game start forgets the mark (its table is gone); the saved picture then belongs to no mark.
    if (game.ValidMarkPileA == TPileKind::None && game.ValidMarkPileB < 0)
        gSavedUnderMark = QImage();
    takeMarkOff();
    game.ValidMarkPileA = kind;
    game.ValidMarkPileB = static_cast<std::int16_t>(index);
    if (kind == TPileKind::None)
        return;
    gMarkRect = {left, top, right, bottom};
    gSavedUnderMark = gBackBuffer.copy(toQRect(gMarkRect).translated(0, fnTableScrollPosition()));
    fnDrawPileOverlay(left, top, right - left, bottom - top, DrawSurface::BackBuffer,
        game.HighLights_Valid_Tableau_Mark, kMarkColourIndex, false, 0, kind, index, card,
        fnPileAngle(kind, index));
    fnRestoreDragArea(gMarkRect);
}

void fnTakeValidTargetMarkOff(int card)
{
    fnMarkValidTarget(TPileKind::None, -1, card, 0, 0, 0, 0);
}
