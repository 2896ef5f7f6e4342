/*
 * Checks the mark drawn over the pile a card could be dropped on, by comparing pixels of the back
 * buffer and the window with a copy of the bare table. Marking draws into the back buffer and
 * shows the result in the window; marking another pile or taking the mark off must bring the old
 * pixels back. The surfaces, card size and drag state are globals, so SetUp gives them known
 * values and TearDown empties them.
 */
#include "play/commands/valid_target_mark.h"

#include "foundation/bitmap_filters.h"
#include "foundation/settings_store.h"
#include "model/drag_state.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "rendering/surfaces.h"

#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A bare green table of 400 x 300 on the back buffer, the background and the window, cards of 71 x 96,
// and the marks switched on (style 1, a colour blend).
class ValidTargetMark : public ::testing::Test {
protected:
    void SetUp() override
    {
        gGameRules.Clear();
        gMainGame = std::make_unique<TMainGame>();
        gMainGame->HighLights_Valid_Tableau_Mark = 1;
        gCardWidth = 71;
        gCardHeight = 96;
        fnSetSetting(TSettingsStore::CardsShadowed, "N");
        fnSetTableBufferSize(400, 300);
        fnResizeWindowSurface(400, 300);
        // All three surfaces get the same colour, so a pixel that differs from the bare copy can
        // only come from the mark or the dragged card.
        for (QImage* image : {&gBackBuffer, &gBackgroundBitmap, &gWindowSurface})
            image->fill(qRgb(0, 100, 0));
        mBare = gBackBuffer.copy();
    }

    void TearDown() override
    {
        gMainGame.reset();
        gGameRules.Clear();
        fnSetSetting(TSettingsStore::CardsShadowed, "");
        fnSetTableBufferSize(0, 0);
        fnResizeWindowSurface(0, 0);
        gDragBitmap = QImage();
        gDragRect = {};
    }

    QImage mBare;
};

TEST_F(ValidTargetMark, MarksThePileOnTheTableAndPutsTheTableBackWhenItMovesOrGoes)
{
    // The first point lies inside the first pile's rectangle, 10 to 81 across, and the second
    // inside the other's, 150 to 221.
    const QPoint first(45, 60);
    const QPoint second(185, 60);
    fnMarkValidTarget(TPileKind::Tableau, 0, 1, 10, 20, 81, 116);
    EXPECT_NE(gBackBuffer.pixel(first), mBare.pixel(first)) << "the mark is drawn into the table";
    EXPECT_EQ(gWindowSurface.pixel(first), gBackBuffer.pixel(first)) << "and shown";
    EXPECT_EQ(gBackBuffer.pixel(second), mBare.pixel(second));
    EXPECT_EQ(gMainGame->ValidMarkPileA, TPileKind::Tableau);
    EXPECT_EQ(gMainGame->ValidMarkPileB, 0);

    // No call takes the first mark off in between: marking the second pile has to restore the
    // first by itself.
    fnMarkValidTarget(TPileKind::Tableau, 1, 1, 150, 20, 221, 116);
    EXPECT_EQ(gBackBuffer.pixel(first), mBare.pixel(first)) << "the old pile gets its table back";
    EXPECT_EQ(gWindowSurface.pixel(first), mBare.pixel(first));
    EXPECT_NE(gWindowSurface.pixel(second), mBare.pixel(second));

    fnTakeValidTargetMarkOff(1);
    // Whole images are compared here, so not a single pixel of a mark may remain.
    EXPECT_EQ(gBackBuffer, mBare);
    EXPECT_EQ(gWindowSurface, mBare);
    EXPECT_EQ(gMainGame->ValidMarkPileA, TPileKind::None);
}

// The dragged card lies over the pile it would go to: the mark shows around it, never over it.
TEST_F(ValidTargetMark, StaysUnderTheDraggedCard)
{
    gMainGame->HeldCard = 1;
    gDragHeight = 96;
    gDragBitmap = QImage(71, 96, kBitmap24Format);
    gDragBitmap.fill(qRgb(200, 0, 0));
    // The card covers the pile from 40 to 81 across and from 50 to 116 down. Point 60, 80 is in
    // both and must stay red; point 20, 30 is on the pile alone and shows the mark.
    gDragRect = {40, 50, 111, 146};
    fnMarkValidTarget(TPileKind::Tableau, 0, 1, 10, 20, 81, 116);
    EXPECT_EQ(gWindowSurface.pixel(60, 80), qRgb(200, 0, 0));
    EXPECT_EQ(gWindowSurface.pixel(20, 30), gBackBuffer.pixel(20, 30));
    EXPECT_NE(gWindowSurface.pixel(20, 30), mBare.pixel(20, 30));
    fnTakeValidTargetMarkOff(1);
    EXPECT_EQ(gWindowSurface.pixel(60, 80), qRgb(200, 0, 0));
    EXPECT_EQ(gWindowSurface.pixel(20, 30), mBare.pixel(20, 30));
}

TEST_F(ValidTargetMark, MarksOffDrawNothing)
{
    // With the setting at 0 the call must leave both surfaces untouched.
    gMainGame->HighLights_Valid_Tableau_Mark = 0;
    fnMarkValidTarget(TPileKind::Tableau, 0, 1, 10, 20, 81, 116);
    EXPECT_EQ(gBackBuffer, mBare);
    EXPECT_EQ(gWindowSurface, mBare);
}

} // namespace
