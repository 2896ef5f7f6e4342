#include "click_game_fixture.h"

#include "interaction/table_mouse.h"
#include "model/game_ids.h"
#include "model/window_metrics.h"
#include "play/session/scroll_bar.h"
#include "rendering/status_bar.h"
#include "rendering/surfaces.h"

#include <vector>

// The table's mouse moves without a button: the pile panels go when the pointer moves on or leaves the
// table; with a card held near the table's top or bottom edge, the table scrolls.

namespace {

class TableMouseMoves : public ClickGameTest {
protected:
    void TearDown() override
    {
        fnSetCursorOverTableSource(nullptr);
        ClickGameTest::TearDown();
    }
};

TEST_F(TableMouseMoves, ADraggedCardScrollsTheTableByTheBarsLargeChange)
{
    deal(GameId::Klondike);
    C_TScrollBar& bar = *gMainGame->ScrollBar;
    bar.Visible = true;
    bar.Maximum = 50;
    bar.Position = 45;
    const QImage keptSurface = gWindowSurface;
    gWindowSurface = QImage(800, 600, QImage::Format_ARGB32);
    gMainGame->HeldCard = static_cast<std::int16_t>(fnPileTopCode(gFilaPiles.line(0)));
    // Up within 15 pixels of the table area's top, down within 5 pixels of the window's bottom, one large
    // change per move, never past either end.
    std::vector<int> positions;
    for (const int y : {fnTableAreaTop() + 10, fnTableAreaTop() + 10, fnTableAreaTop() + 10, 300, 597, 597,
             597, 597}) {
        fnTableMouseMove(100, y);
        positions.push_back(bar.Position);
    }
    EXPECT_EQ(positions, (std::vector<int> {25, 5, 0, 0, 20, 40, 50, 50}));
    EXPECT_NE(gMainGame->HeldCard, 0) << "the card stays held through the scroll";
    gMainGame->HeldCard = 0;
    gWindowSurface = keptSurface;
}

} // namespace
