#include "card_set_fixture.h"

#include "engine/background.h"
#include "engine/card_position.h"
#include "engine/catalogue.h"
#include "engine/game_setup.h"
#include "engine/headless_game.h"
#include "engine/pile_geometry.h"
#include "engine/pile_model.h"
#include "engine/pile_reading.h"
#include "engine/play_moves.h"
#include "layouts/layout_input.h"
#include "rendering/card_images.h"
#include "rendering/surfaces.h"
#include "rendering/table_erase.h"

#include <string>

namespace {

// The share of the pixels of `rect` on the back buffer that equal those of `image` laid at the rect's corner,
// leaving out a margin where the rounded corners may show the table.
double shareMatching(const QImage& image, const QRect& rect)
{
    const int margin = 6;
    int same = 0;
    int all = 0;
    for (int y = margin; y < rect.height() - margin; ++y) {
        for (int x = margin; x < rect.width() - margin; ++x) {
            ++all;
            same += gBackBuffer.pixel(rect.x() + x, rect.y() + y) == image.pixel(x, y) ? 1 : 0;
        }
    }
    return all == 0 ? 0 : static_cast<double>(same) / all;
}

// The share of the pixels of `rect` on the back buffer that differ from the bare table.
double tableCoveredShare(const QRect& rect)
{
    int differing = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            differing += gBackBuffer.pixel(x, y) != gBackgroundBitmap.pixel(x, y) ? 1 : 0;
    return static_cast<double>(differing) / (rect.width() * rect.height());
}

class GapRowDrawing : public CardSetFixture {
protected:
    void TearDown() override
    {
        gGameSetupHooks.MeasureWindow = nullptr;
        fnSetFlag(kFlagGameInProgress, false);
        fnClearPileLists();
        fnResizeWindowSurface(0, 0);
        fnSetTableBufferSize(0, 0);
        CardSetFixture::TearDown();
    }

    // Deals the game that keeps gaps and draws its table at 1024 x 768 with size B cards.
    void dealAndDraw()
    {
        ASSERT_TRUE(fnBuildCatalogueRows());
        std::string reason;
        ASSERT_TRUE(fnDealGameHeadless(114, "1234567890123", reason)) << reason;
        fnSetSetting(TSettingsStore::CardSizeLetter, "B");
        cards().ApplyCardSize();
        ASSERT_TRUE(cards().Load.LoadCardSet());
        gGameSetupHooks.MeasureWindow = [] {
            TLayoutWindow window;
            window.ClientWidth = window.FormWidth = window.ScreenWidth = 1024;
            window.ClientHeight = window.FormHeight = window.ScreenHeight = 768;
            return window;
        };
        fnResizeWindowSurface(1024, 768);
        fnSetTableBufferSize(1024, 768);
        fnRecalcTableLayout();
        C_TBackground background;
        background.PaintBackground(gBackgroundBitmap, 0, "", false, 0, 0);
        fnEraseTable(DrawSurface::BackBuffer);
        fnSetFlag(kFlagGameInProgress, true);
        bool outside = false;
        fnRedrawTable(DrawSurface::BackBuffer, false, true, outside);
    }
};

// An ace taken from a pile leaves five gaps after the card it covered; that card turns face up and must be
// drawn in its own slot, below the pile's face-down cards, with the bare table showing through the gaps,
// both by the move and by a full redraw of the table; it is found there too, so its turn shows in place.
TEST_F(GapRowDrawing, TheUncoveredCardLiesInItsSlotBeforeTheGaps)
{
    dealAndDraw();
    TPlayMove move;
    std::string error;
    ASSERT_TRUE(fnParsePlayMove("Fila5 -> Dest1", move, error)) << error;
    ASSERT_TRUE(fnApplyPlayMove(move));
    const std::string line = gFilaPiles.line(4);
    ASSERT_EQ(fnDumpPile(line), "kc 2s 4c QS .. .. .. .. ..");

    const int card = fnPileTopCode(line);
    const QImage* face = fnCardFace(card);
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->size(), QSize(gCardWidth, gCardHeight));
    // Three face-down cards lie above the turned card, and the five gaps take a face-up step each.
    const int x = fnTableauX(4);
    const int top = fnTableauY(4) + 3 * gMainGame->FanDownY;
    const auto expectCardInSlot = [&](const char* after) {
        EXPECT_GT(shareMatching(*face, QRect(x, top, gCardWidth, gCardHeight)), 0.95) << after;
        const QRect gaps(x, top + gCardHeight, gCardWidth, 5 * gMainGame->FanUpY);
        EXPECT_LT(tableCoveredShare(gaps), 0.01) << after << ": the gaps show the table";
    };
    expectCardInSlot("the move");
    int left = 0;
    int cardTop = 0;
    int bottom = 0;
    int right = 0;
    ASSERT_TRUE(fnFindCardRect(card, left, cardTop, bottom, right));
    EXPECT_EQ(left, x);
    EXPECT_EQ(cardTop, top);

    fnEraseTable(DrawSurface::BackBuffer);
    bool outside = false;
    fnRedrawTable(DrawSurface::BackBuffer, false, true, outside);
    expectCardInSlot("a full redraw");
}

} // namespace
