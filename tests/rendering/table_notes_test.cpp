#include "rendering/table_notes.h"

#include "model/pile_geometry.h"
#include "model/window_metrics.h"
#include "play/game_flow_fixture.h"
#include "rendering/note_boxes.h"
#include "rendering/reserve_mode_panels.h"
#include "rendering/special_panels.h"
#include "rendering/surfaces.h"

#include <functional>

namespace {

// A scrolled table: the window shows the table from row kScroll on. The background is green, the back
// buffer and the window start as copies of it.
class TableNotes : public GameFlowFixture {
protected:
    static constexpr int kScroll = 31;

    void SetUp() override
    {
        GameFlowFixture::SetUp();
        gMainGame->ScrollOffset = kScroll;
        gCardWidth = 71;
        fnResizeWindowSurface(600, 200);
        fnSetTableBufferSize(600, 260);
        gBackgroundBitmap.fill(kTable);
        gBackBuffer.fill(kTable);
        gWindowSurface.fill(kTable);
        for (int f = 0; f < 8; ++f) {
            gMainGame->FoundationFaceX[static_cast<std::size_t>(f)]
                = static_cast<std::int16_t>(20 + 100 * (f % 4));
            gMainGame->FoundationFaceY[static_cast<std::size_t>(f)]
                = static_cast<std::int16_t>(f < 4 ? 60 : 160);
        }
        gMainGame->JokerCaptionCard = -1;
    }

    void TearDown() override
    {
        gWindowSurface = QImage();
        gBackBuffer = QImage();
        gBackgroundBitmap = QImage();
        gWindowMetrics.PixelsPerInch = 96;
        GameFlowFixture::TearDown();
    }

    static QColor window(int x, int y) { return QColor(gWindowSurface.pixel(x, y)); }

    // Every pixel of the window's rectangle equals the back buffer's pixel lower by the scroll position.
    static void expectBackBufferMatchesWindow(const QRect& rect)
    {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                ASSERT_EQ(gWindowSurface.pixel(x, y), gBackBuffer.pixel(x, y + kScroll)) << x << "," << y;
    }

    // The pixels of the window's rectangle that are not table.
    static int drawn(const QRect& rect)
    {
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                n += window(x, y) != kTable ? 1 : 0;
        return n;
    }

    // The caption box of foundation i (window coordinates) for the caption row y.
    static QRect captionBox(int i, int y)
    {
        return QRect(
            35 + gMainGame->FoundationFaceX[static_cast<std::size_t>(i)] - 29, y, 59, fnCaptionLineHeight());
    }

    static inline const QColor kTable {0, 100, 0};
};

TEST_F(TableNotes, BoxesAndArrowsLieLowerByTheScrollOnTheBackBuffer)
{
    fnDrawWhiteBox(10, 20, 40, 36);
    EXPECT_EQ(window(10, 20), QColor(Qt::white));
    EXPECT_EQ(window(10, 35), QColor(Qt::white)); // the bottom edge starts one pixel in
    EXPECT_EQ(window(11, 35), QColor(Qt::black));
    EXPECT_EQ(window(39, 21), QColor(Qt::black));
    EXPECT_EQ(window(40, 20), kTable); // right and bottom edge excluded
    EXPECT_EQ(window(10, 36), kTable);

    fnDrawShadowedNoteBox(100, 20, 160, 50);
    EXPECT_EQ(window(100, 20), QColor(Qt::black));
    // Dotted runs below the box: a dot on every second pixel, counted in window coordinates although the
    // back buffer lies lower by an odd scroll position.
    EXPECT_EQ(window(108, 50), QColor(0x8e, 0x8e, 0x8e));
    EXPECT_EQ(window(107, 50), kTable);
    EXPECT_EQ(window(107, 51), QColor(0xab, 0xab, 0xab));
    EXPECT_EQ(window(108, 52), QColor(0xd4, 0xd4, 0xd4));
    EXPECT_EQ(window(160, 26), QColor(0x8e, 0x8e, 0x8e));
    EXPECT_EQ(window(160, 27), kTable);

    fnDrawWhiteArrow(200, 40, 260);
    EXPECT_EQ(window(230, 40), QColor(Qt::white));
    EXPECT_EQ(window(230, 45), kTable);

    expectBackBufferMatchesWindow(QRect(0, 0, 300, 60));
}

TEST_F(TableNotes, JokerCaptionValues)
{
    const struct {
        const char* Table;
        int Foundation;
        int Rank;
        int Suit;
    } cases[] = {
        {"Dest1: 7H JK", 0, 8, 0},
        {"Dest2: 5S 6S JK", 1, 7, 3},
        {"Dest1: JK 9D", 0, 8, 1},
        {"Dest1: JK", 0, 14, 0},
        {"Dest3: AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC JK", 2, 14, 2},
        {"Dest3: AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC JK AD", 2, 14, 2},
        {"Dest4: 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC JK", 3, 1, 2},
    };
    for (const auto& c : cases) {
        fnClearPileLists();
        load(c.Table);
        TJokerCaption caption;
        ASSERT_TRUE(fnFindJokerCaption(caption)) << c.Table;
        EXPECT_EQ(caption.Foundation, c.Foundation) << c.Table;
        EXPECT_EQ(caption.Rank, c.Rank) << c.Table;
        if (c.Rank != 14) {
            EXPECT_EQ(caption.Suit, c.Suit) << c.Table;
        }
    }
    EXPECT_EQ(fnJokerCaptionText(8), "Joker = 8");
    EXPECT_EQ(fnJokerCaptionText(10), "Joker=10");
    EXPECT_EQ(fnJokerCaptionText(12), "Joker= Q");
    gWindowMetrics.PixelsPerInch = 120;
    EXPECT_EQ(fnCaptionLineHeight(), 17);
    EXPECT_EQ(fnJokerCaptionText(1), "J = A");
}

TEST_F(TableNotes, JokerCaptionIsDrawnMovedAndErased)
{
    const int y = 60 - 20;
    load("Dest1: 7H JK");
    fnShowJokerCaption();
    EXPECT_EQ(gMainGame->JokerCaptionCard, 100 + 4);
    const QRect first = captionBox(0, y);
    EXPECT_EQ(window(first.left() + 1, first.top() + 1), QColor(Qt::white));
    EXPECT_GT(drawn(first), first.width() * first.height() / 2);
    expectBackBufferMatchesWindow(first);

    // An unchanged key draws nothing again.
    gWindowSurface.fill(kTable);
    fnShowJokerCaption();
    EXPECT_EQ(drawn(first), 0);

    // The joker moves to foundation 2: the first caption is erased, the second drawn.
    fnClearPileLists();
    load("Dest1: 7H\nDest2: 5S 6S JK");
    gWindowSurface = gBackBuffer.copy(0, kScroll, 600, 200);
    fnShowJokerCaption();
    EXPECT_EQ(drawn(first), 0);
    EXPECT_GT(drawn(captionBox(1, y)), 0);

    // A joker with no value shows no caption, and with no joker left nothing stays.
    fnClearPileLists();
    load("Dest2: JK");
    fnShowJokerCaption();
    EXPECT_EQ(gMainGame->JokerCaptionCard, -1);
    EXPECT_EQ(drawn(captionBox(1, y)), 0);
    expectBackBufferMatchesWindow(QRect(0, 0, 500, 100));
}

TEST_F(TableNotes, ReserveModeNotes)
{
    gGameRules.Set(Rule::FoundationCount, 8);
    const struct {
        const char* Table;
        int First;
        int Second;
    } cases[] = {
        {"", -1, -1},
        {"Dest2: 5H", 5, 6},
        {"Dest6: 5H", 4, 5},
        {"Dest1: 5H 6H\nDest5: 9S", 5, 48},
    };
    for (const auto& c : cases) {
        fnClearPileLists();
        load(c.Table);
        int first = 0;
        int second = 0;
        fnReserveModeBaseCards(first, second);
        EXPECT_EQ(first, c.First) << c.Table;
        EXPECT_EQ(second, c.Second) << c.Table;
    }

    // The tableau piles the captions span lie right of the first foundation's rank box.
    gGameRules.Set(Rule::TableauCount, 20);
    for (int i = 0; i < 20; ++i)
        gFilaX[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(150 + 15 * i);
    const QRect captions(0, 60 - 28, 600, fnCaptionLineHeight() + 1);
    const QRect rankBox(20 + (71 - 24) / 2, 60 - 28, 24, fnCaptionLineHeight() + 1);
    const int rankBoxArea = rankBox.width() * rankBox.height();
    gMainGame->GameValue1 = 0;
    fnDrawReserveModePanels();
    EXPECT_EQ(window(rankBox.left(), rankBox.top()), QColor(Qt::white));
    // No mode chosen: only the rank box stands on the caption row.
    EXPECT_EQ(drawn(captions), rankBoxArea);

    gMainGame->GameValue1 = 1;
    fnDrawReserveModePanels();
    EXPECT_GT(drawn(captions), rankBoxArea + 2 * 100);
    // The chosen reserve's caption is centred over piles 1 and 2.
    const int box = fnNoteTextWidth("Filled Reserve") + 21;
    EXPECT_EQ(window(165 + (180 + 71 - 165 - box) / 2 + 1, 60 - 28 + 1), QColor(Qt::white));
    EXPECT_EQ(window(165 + (180 + 71 - 165 - box) / 2 - 1, 60 - 28 + 1), kTable);
    gMainGame->GameValue1 = 0;
    fnDrawReserveModePanels();
    EXPECT_EQ(drawn(captions), rankBoxArea);
    expectBackBufferMatchesWindow(QRect(0, 0, 500, 100));
}

} // namespace
