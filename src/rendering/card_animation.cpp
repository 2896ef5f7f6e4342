/*
 * Moves one card image, or a run the caller has already rendered, from one table point to another,
 * in a straight line or a sideways swing. makeWalker fixes the longer axis, the step and the frame
 * count, and TPathWalker::advance then gives one position per call. fnCardMovePath collects these
 * positions as data, while fnAnimateCardMove paces them and draws them as drag frames. The image
 * travels in the global gDragBitmap. Setting 178 may be switched off for the flight and is put
 * back before the landing frames are drawn.
 */
#include "rendering/card_animation.h"

#include "foundation/settings_store.h"
#include "foundation/stopwatch.h"
#include "model/drag_state.h"
#include "model/main_game.h"
#include "rendering/card_drawing.h"
#include "rendering/cards.h"
#include "rendering/drag_frame.h"
#include "rendering/surfaces.h"
#include "rendering/table_support.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// One step of the path: the running state of a move along its major axis.
struct TPathWalker {
    bool yMajor = false;
    int major1 = 0;
    int major2 = 0;
    int minor1 = 0;
    int minor2 = 0;
    // Signed: negative when the move runs towards smaller coordinates. It is 0 only for a move of
    // no length, and both loops then skip advance altogether.
    int step = 0;
    int framesLeft = 0;
    int drift = 0;
    int driftSum = 0;
    bool driftTurned = false;
    int major = 0;
    bool curved = false;

    // Advances one frame; false once the frame counter has run out (the position is then the end point).
    bool advance(int& x, int& y)
    {
        major += step;
        const int total = std::abs(major2 - major1);
        const int covered = std::abs(major - major1);
        const int p = total == 0 ? 100 : static_cast<int>(std::nearbyint(100.0 * covered / total));
        int minor = minor1 + (minor2 - minor1) * p / 100;
        // The minor axis follows the rounded percentage of the major one, so both axes arrive
        // together.
        --framesLeft;
        if (p > 50 && !driftTurned) {
            drift = -drift;
            driftTurned = true;
        }
        // The weight falls from 100 at the start to 0 halfway and climbs again, so the sideways
        // speed is greatest near the ends. With drift 9 and p = 20 the weight is 60 and driftSum
        // changes by 5. As the sign turns after halfway, the sum grows first and then shrinks
        // back.
        const int weight = 100 - 2 * std::min(p, 100 - p);
        driftSum += drift * weight / 100;
        if (curved)
            minor += driftSum;
        // The steps seldom add up to the whole distance, so the last frame takes the end point
        // itself: 500 pixels in steps of 48 make 10 frames, which reach only 480.
        if (framesLeft <= 0) {
            x = yMajor ? minor2 : major2;
            y = yMajor ? major2 : minor2;
            return false;
        }
        x = yMajor ? minor : major;
        y = yMajor ? major : minor;
        return true;
    }
};

void replaceOffTable(int& x2, int& y2, int cardWidth, int cardHeight)
{
    if (x2 <= -10000)
        x2 = -3 * cardWidth;
    if (y2 <= -10000)
        y2 = -3 * cardHeight;
}

TPathWalker makeWalker(int x1, int y1, int x2, int y2, bool dealMode, bool curved)
{
    TPathWalker walker;
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    walker.yMajor = dy > dx;
    walker.major1 = walker.yMajor ? y1 : x1;
    walker.major2 = walker.yMajor ? y2 : x2;
    walker.minor1 = walker.yMajor ? x1 : y1;
    walker.minor2 = walker.yMajor ? x2 : y2;
    walker.major = walker.major1;
    const int distance = walker.yMajor ? dy : dx;
    const int length = fnCardMoveStep(distance, dealMode, curved);
    walker.step = walker.major2 >= walker.major1 ? length : -length;
    walker.framesLeft = length == 0 ? 0 : distance / length;
    const int drift = static_cast<int>(0.4 * length);
    // A mainly horizontal move swings upwards and a mainly vertical one to the right, whichever
    // way it runs.
    walker.drift = walker.yMajor ? drift : -drift;
    walker.curved = curved;
    return walker;
}

} // namespace

int fnCardMoveStep(int distance, bool dealMode, bool curved)
{
    const double d = distance;
    // This comes to d / (0.0128 d + 4): 500 pixels give 48, and very long moves level off near 78,
    // so long moves take more frames but not in proportion.
    int step = static_cast<int>(d / (d / 50 * 100 / 6.25 * 4 / 100 + 4) + 0.5);
    if (dealMode)
        step = static_cast<int>(step * 0.9);
    if (curved && !dealMode)
        step = static_cast<int>(step * 0.5);
    if (step == 0)
        step = 1;
    // Keeps the step within the distance, which also turns the forced 1 back into 0 when there is
    // nothing to travel.
    if (step > distance)
        step = distance;
    return step;
}

TMovePath fnCardMovePath(
    int x1, int y1, int x2, int y2, bool dealMode, bool curved, int cardWidth, int cardHeight)
{
    replaceOffTable(x2, y2, cardWidth, cardHeight);
    TPathWalker walker = makeWalker(x1, y1, x2, y2, dealMode, curved);
    TMovePath path;
    path.step = walker.step;
    path.last = {x2, y2};
    int x = x1;
    int y = y1;
    while (walker.step != 0 && walker.advance(x, y))
        path.frames.push_back({x, y});
    return path;
}

void fnAnimateCardMove(int card, int x1, int y1, int x2, int y2, bool settle, bool dealMode,
    bool liftedLanding, bool renderImage, int angle, TPileKind kind, int pileIndex, int delayKind)
{
    TMainGame* game = gMainGame.get();
    int delay = 0;
    if (game && game->Cards) {
        // Delay kind 7 counts only in deal mode; otherwise it falls back to 10.
        const int delayOf = (dealMode && delayKind == 7) ? 7 : (delayKind == 12 ? 12 : 10);
        delay = game->Cards->Speed.AnimationDuration(delayOf);
    }
    const bool curved = game && game->Animation_Type != 0;
    if (curved)
        liftedLanding = false;
    const int half = game ? game->DragShadowOffset : 0;
    // The path ends half a shadow up-left of the target; the landing below adds the same offset
    // back.
    if (liftedLanding && angle == 0) {
        x2 -= half;
        y2 -= half;
    }
    replaceOffTable(x2, y2, gCardWidth, gCardHeight);

    if (renderImage) {
        gDragHeight = gCardHeight;
        fnSetDragRects(x1, y1, x1 + gCardWidth, y1 + gCardHeight);
        gDragBitmap = QImage(gCardWidth, gCardHeight, kBitmap24Format);
        gDragBitmap.fill(Qt::black);
        if (card == -1)
            fnDrawCardBack(0, 0, gCardHeight, TPileKind::None, -1, gDragBitmap, false);
        else
            fnDrawLooseCardFace(card, 0, 0, gDragBitmap, TLooseCorners::BackBuffer);
        if (game) {
            game->HeldCard = 0;
            game->HeldRunPile = 0;
            game->DragX = 0;
            game->DragY = 0;
        }
    }

    // Moving cards cast no shadow; the shadow of the last drag frame is wiped first.
    const std::string savedShadow = fnGetSetting(178, 1);
    if (!curved)
        fnSetSetting(178, 1, "N");
    fnRestoreShadowStrips();

    // Without a window there is nothing to show, so the frames between the ends are neither paced nor
    // drawn: headless play (the driver, the solver, the tests) makes thousands of moves.
    const bool paced = !gWindowSurface.isNull();
    C_TCounter counter;
    counter.Start();
    TPathWalker walker = makeWalker(x1, y1, x2, y2, dealMode, curved);
    int x = x1;
    int y = y1;
    while (walker.step != 0) {
        const bool more = walker.advance(x, y);
        if (paced)
            counter.WaitMicroseconds(delay);
        // Restarted before the frame is drawn, so the drawing falls inside the next interval
        // instead of before it.
        counter.Start();
        if (!more)
            break;
        if (paced)
            fnDrawDragFrame(x, y, false, 2, 0, kind, pileIndex);
    }
    x = x2;
    y = y2;
    // Restored before the landing, so the frames at the end point are drawn under the caller's own
    // setting.
    fnSetSetting(178, 1, savedShadow);

    if (liftedLanding && angle == 0) {
        counter.Start();
        fnDrawDragFrame(x2, y2, false, 1, angle, kind, pileIndex);
        x = x2 + half;
        y = y2 + half;
        if (paced)
            counter.WaitMicroseconds(2 * delay);
    }
    const bool drawn = fnDrawDragFrame(x, y, settle, 1, angle, kind, pileIndex);
    // When no frame was drawn, the image still has to reach the back buffer if it is to settle. It
    // is copied there directly, in table coordinates and thus with the scroll position added.
    if (!drawn && settle && !gBackBuffer.isNull() && !gDragBitmap.isNull()) {
        QPainter painter(&gBackBuffer);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(
            QPoint(x, y + fnTableScrollPosition()), gDragBitmap, QRect(0, 0, gCardWidth, gDragHeight));
    }
    if (game)
        game->ProcessPaintMessages();
}

void fnAnimateCardMove(int card, int startX, int startY, int endX, int endY, int kind, TPileKind pileKind,
    int pileIndex, bool shortStep, bool keepImage, bool landingShadow, bool prepareRun)
{
    // The flags change places here: keepImage goes in as `settle` ahead of shortStep as
    // `dealMode`, and `kind` moves to the end as the delay kind.
    fnAnimateCardMove(card, startX, startY, endX, endY, keepImage, shortStep, landingShadow, prepareRun, 0,
        pileKind, pileIndex, kind);
}
