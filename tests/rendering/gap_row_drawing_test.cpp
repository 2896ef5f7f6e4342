#include "table_window_fixture.h"

#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "play/commands/play_moves.h"
#include "rendering/card_images.h"
#include "rendering/card_position.h"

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

using GapRowDrawing = TableWindowFixture;

// An ace taken from a pile leaves five gaps after the card it covered; that card turns face up and must be
// drawn in its own slot, below the pile's face-down cards, with the bare table showing through the gaps,
// both by the move and by a full redraw of the table; it is found there too, so its turn shows in place.
TEST_F(GapRowDrawing, TheUncoveredCardLiesInItsSlotBeforeTheGaps)
{
    dealAndLayOut(114, "1234567890123", QSize(1024, 768), "B");
    redrawTable();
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
        EXPECT_LT(fnTableCoveredShare(gaps), 0.01) << after << ": the gaps show the table";
    };
    expectCardInSlot("the move");
    int left = 0;
    int cardTop = 0;
    int bottom = 0;
    int right = 0;
    ASSERT_TRUE(fnFindCardRect(card, left, cardTop, bottom, right));
    EXPECT_EQ(left, x);
    EXPECT_EQ(cardTop, top);

    redrawTable();
    expectCardInSlot("a full redraw");
}

} // namespace
