#include "table_window_fixture.h"

#include "foundation/random.h"
#include "model/pile_model.h"
#include "model/undo_snapshots.h"
#include "rendering/winning_animation_player.h"

#include <QDir>

namespace {

constexpr std::int64_t kOneFrame = 16667;

class WinningAnimationWindow : public TableWindowFixture {
protected:
    void SetUp() override
    {
        TableWindowFixture::SetUp();
        dealAndLayOut(0, "1234567", QSize(1024, 700), "B");
        drawTable();
    }

    void TearDown() override
    {
        fnSetFlag(kFlagEndDisplayShowing, false);
        TableWindowFixture::TearDown();
    }

    // What the game end's caller does once the animation is over: the table drawn afresh and shown.
    static void drawTable()
    {
        redrawTable();
        fnCopyBackBufferToWindow();
    }
};

// Each animation played to its end at 60 frames a second on the offscreen window: the window shows
// what the back buffer holds, cards over the table; afterwards the end-display flag is down, the piles
// and the table's bottom are as the game left them, and the table drawn again is the same picture as
// before. A frame from the middle of each is saved as winning_<name>.png.
TEST_F(WinningAnimationWindow, EachAnimationLeavesThePilesAndTheTableAsTheGameLeftThem)
{
    StringList piles;
    fnSnapshotTable(piles);
    const QImage table = gBackBuffer.copy();
    const std::int16_t tableBottom = gMainGame->TableBottom;
    for (const std::string& name : fnWinningAnimationNames()) {
        SCOPED_TRACE(name);
        fnRandomize(41);
        TWindowWinningAnimation animation(name, 2);
        EXPECT_TRUE(fnGetFlag(kFlagEndDisplayShowing));
        std::int64_t elapsed = 0;
        int frames = 0;
        while (animation.Frame(elapsed)) {
            elapsed += kOneFrame;
            if (++frames == 60) {
                EXPECT_EQ(gWindowSurface, gBackBuffer);
                EXPECT_NE(gWindowSurface, table);
                QString file = QString::fromStdString("winning_" + name + ".png").replace(QLatin1Char(' '), '_');
                EXPECT_TRUE(gWindowSurface.save(QDir::current().filePath(file)));
            }
        }
        EXPECT_GE(elapsed, 2000000);
        EXPECT_GT(animation.CardsDrawn(), 0);
        EXPECT_FALSE(fnGetFlag(kFlagEndDisplayShowing));
        EXPECT_EQ(gMainGame->TableBottom, tableBottom);
        StringList after;
        fnSnapshotTable(after);
        EXPECT_EQ(after, piles);
        drawTable();
        EXPECT_EQ(gBackBuffer, table);
        EXPECT_EQ(gWindowSurface, table);
    }
}

// A click or key clears the end-display flag; the animation ends at its next frame without drawing.
TEST_F(WinningAnimationWindow, AClearedFlagEndsTheAnimationAtTheNextFrame)
{
    TWindowWinningAnimation animation("Open order", 30);
    EXPECT_TRUE(animation.Frame(0));
    EXPECT_TRUE(animation.Frame(kOneFrame));
    const int drawn = animation.CardsDrawn();
    const QImage shown = gWindowSurface.copy();
    fnSetFlag(kFlagEndDisplayShowing, false);
    EXPECT_FALSE(animation.Frame(2 * kOneFrame));
    EXPECT_EQ(animation.CardsDrawn(), drawn);
    EXPECT_EQ(gWindowSurface, shown);
    EXPECT_FALSE(fnGetFlag(kFlagEndDisplayShowing));
}

} // namespace
