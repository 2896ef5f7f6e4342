#include "play/special/cribbage_rounds.h"
#include "foundation/card_sizes.h"
#include "game_flow_fixture.h"
#include "model/game_ids.h"
#include "model/pile_geometry.h"
#include "play/special/poker_panel.h"
#include "rendering/note_boxes.h"
#include "rendering/reserve_mode_panels.h"
#include "rendering/special_panels.h"
#include "rendering/surfaces.h"
#include "rendering/table_notes.h"
#include "rules/counter_panels.h"
#include "rules/next_rank_panels.h"
#include "rules/pile_labels.h"

#include <functional>
#include <string>

namespace {

// A table with the foundations in a row at y 120, tableau piles in a row at y 300 and the waste at
// (40, 20); window and back buffer start as the bare green table.
class InfoPanels : public GameFlowFixture {
protected:
    void SetUp() override
    {
        GameFlowFixture::SetUp();
        mSavedX = gFilaX;
        mSavedY = gFilaY;
        mSavedWidth = gCardWidth;
        mSavedHeight = gCardHeight;
        gCardWidth = 71;
        gCardHeight = 96;
        gGameRules.Set(Rule::FoundationCount, 8);
        gGameRules.Set(Rule::TableauCount, 11);
        gGameRules.Set(Rule::FoundationCardLimit, 13);
        fnResizeWindowSurface(1000, 500);
        fnSetTableBufferSize(1000, 500);
        gBackgroundBitmap.fill(kTable);
        gBackBuffer.fill(kTable);
        gWindowSurface.fill(kTable);
        for (int i = 0; i < 8; ++i) {
            gMainGame->FoundationFaceX[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(100 + 90 * i);
            gMainGame->FoundationFaceY[static_cast<std::size_t>(i)] = 120;
        }
        for (int i = 0; i < 11; ++i) {
            gFilaX[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(80 + 80 * i);
            gFilaY[static_cast<std::size_t>(i)] = 300;
        }
        gMainGame->StockFaceX[1] = 40;
        gMainGame->StockFaceY[1] = 20;
    }

    void TearDown() override
    {
        gWindowSurface = QImage();
        gBackBuffer = QImage();
        gBackgroundBitmap = QImage();
        gFilaX = mSavedX;
        gFilaY = mSavedY;
        gCardWidth = mSavedWidth;
        gCardHeight = mSavedHeight;
        GameFlowFixture::TearDown();
    }

    std::array<std::int16_t, kTableauPositionCount> mSavedX {};
    std::array<std::int16_t, kTableauPositionCount> mSavedY {};
    int mSavedWidth = 0;
    int mSavedHeight = 0;

    // Pixels of the rectangle on the window that are white, and that are dark (text).
    static int count(const QRect& rect, const std::function<bool(QColor)>& test)
    {
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                n += test(QColor(gWindowSurface.pixel(x, y))) ? 1 : 0;
        return n;
    }
    static bool white(QColor c) { return c == QColor(Qt::white); }
    static bool dark(QColor c) { return c.lightness() < 100; }

    static inline const QColor kTable {0, 100, 0};
};

TEST_F(InfoPanels, NextRankTexts)
{
    struct Case {
        int Game;
        const char* Table;
        int Foundation;
        const char* Text;
    } const cases[] = {
        // Foundation 3 builds by threes: 5 + 3 = 8; foundation 4 by fours, 12 + 4 = 16 wraps to 3.
        {GameId::Calculation, "Dest3: 5H", 2, "8"},
        {GameId::Calculation, "Dest4: QH", 3, "3"},
        {GameId::Calculation, "", 1, ""},
        {GameId::Calculation, "Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH", 0, ""},
        // The upper half adds the top of the base foundation below it; an empty one doubles the base.
        {GameId::BetsyRoss, "Dest1: 3H\nDest5: 6D", 4, "9"},
        {GameId::BetsyRoss, "Dest1: 4H", 4, "8"},
        {GameId::BetsyRoss, "Dest1: KH\nDest5: KD", 4, "K"},
    };
    for (const Case& c : cases) {
        fnClearPileLists();
        gGameRules.Set(Rule::GameId, c.Game);
        load(c.Table);
        EXPECT_EQ(fnFoundationNextRankText(c.Foundation), c.Text) << c.Table;
    }
}

TEST_F(InfoPanels, FourOfEachRankBoxCountsWhatTheRankStillNeeds)
{
    struct Case {
        const char* Table;
        const char* Text;
    } const cases[] = {
        {"Dest1: AH AD AC AS 7S", "7 (3)"},
        {"Dest1: 7H 7D 7C 7S", "8 (4)"},
        {"Dest1: KH KD KC KS", "A (4)"},
        {"", ""},
    };
    for (const Case& c : cases) {
        fnClearPileLists();
        load(c.Table);
        EXPECT_EQ(fnFoundationNextRankBoxText(), c.Text) << c.Table;
    }
}

TEST_F(InfoPanels, EachPanelDrawsItsBoxWithTextAtItsPlace)
{
    const int h = fnCaptionLineHeight();
    struct Case {
        const char* Name;
        int Game;
        const char* Table;
        std::function<void()> Draw;
        QRect Box;
    } const cases[] = {
        {"next-rank label", GameId::Calculation, "Dest1: 5H", [] { fnDrawFoundationNextRankLabels(); },
            QRect(35 + 100 - 10, 120 - 19, 21, h)},
        {"next-rank box", GameId::FourOfEachRank, "Dest1: 5H", [] { fnDrawFoundationNextRankBox(); },
            QRect((71 - 34) / 2 + 100, 120 - 23, 34, h)},
        {"round counter", GameId::SevensRow, "Mazzo_Vis: 5H 6H", [] { fnDrawRoundCounterPanel(); },
            QRect(35 + 40 - 20, 20 + 96 + 10, 40, h)},
        {"tableau card count", GameId::AscendingColumns, "Fila2: 5H 6H", [] { fnDrawTableauCardCounts(); },
            QRect(160, 300 - 19, 54, h)},
        {"foundation card count", GameId::FoundationCardCounts, "Dest2: 5H",
            [] { fnDrawFoundationCardCounts(); }, QRect(190, 120 - 24, 54, h)},
        {"pile number", GameId::Clock, "", [] { fnDrawPileNumberLabels(TPileKind::Tableau); },
            QRect(80, 300 - 18, 18, h)},
        {"cribbage caption", GameId::Cribbage, "", [] { fnDrawCribbageCaptions(); },
            QRect(80 - 50, 300 + 48 - h / 2, 39, h)},
        {"suit label", GameId::LabelledFoundations, "Dest1: 5H", [] { fnDrawFoundationSuitLabels(-1); },
            QRect(100 + (71 - 25) / 2, 120 - 25, 25, h)},
        {"suit box", GameId::ChosenSuitFoundations, "", [] { fnDrawSuitPanel(3); },
            QRect(280 + (370 + 71 - 280 - 39) / 2, 120 - h - 7, 39, h)},
        // Pile 3 (the first reversible pile) builds up: its label stands above it.
        {"ascending label", GameId::ReversibleColumns, "",
            [] {
                gMainGame->GameValue1 = 2111;
                gMainGame->GameValue2 = 1111;
                fnDrawAscendingLabels();
            },
            QRect(240 + (71 - 59) / 2, 300 - 19, 59, h)},
        // The first foundation's base card is known, the fifth's follows from it.
        {"rank box", GameId::DiminishingReserves, "Dest1: KH", [] { fnDrawReserveModePanels(); },
            QRect(100 + (71 - 24) / 2, 120 - 28, 24, h + 1)},
        {"rank box derived", GameId::DiminishingReserves, "Dest1: KH", [] { fnDrawReserveModePanels(); },
            QRect(460 + (71 - 24) / 2, 120 - 28, 24, h + 1)},
        // Pile 2 may hold four cards and holds one; the waste holds cards, so its counter shows 3.
        {"capacity counter", GameId::CapacityPiles, "Mazzo_Vis: 5H\nFila2: 6H",
            [] {
                gGameRules.Set(Rule::TableauDealCount + 1, 4);
                fnDrawPileCapacityCounters(true);
            },
            QRect(160 + (71 - 21) / 2, 300 - h * 6 / 5, 21, h)},
    };
    for (const Case& c : cases) {
        fnClearPileLists();
        gWindowSurface.fill(kTable);
        gGameRules.Set(Rule::GameId, c.Game);
        load(c.Table);
        c.Draw();
        // The box's inside is white with ink on it, and the table just left of it is untouched.
        EXPECT_TRUE(white(QColor(gWindowSurface.pixel(c.Box.left() + 1, c.Box.top() + 1)))) << c.Name;
        EXPECT_TRUE(dark(QColor(gWindowSurface.pixel(c.Box.right(), c.Box.bottom())))) << c.Name;
        EXPECT_GT(count(c.Box.adjusted(1, 1, -2, -2), dark), 3) << c.Name;
        EXPECT_EQ(QColor(gWindowSurface.pixel(c.Box.left() - 2, c.Box.top() + 2)), kTable) << c.Name;
    }
}

// The capacity counters show only while the waste holds cards, and only over a pile with room: a pile
// that is full, or was built past its capacity, stays blank.
TEST_F(InfoPanels, CapacityCountersShowTheRoomLeftWhileTheWasteHoldsCards)
{
    gGameRules.Set(Rule::GameId, GameId::CapacityPiles);
    gGameRules.Set(Rule::TableauCount, 3);
    gGameRules.Set(Rule::TableauDealCount, 2);
    gGameRules.Set(Rule::TableauDealCount + 1, 2);
    gGameRules.Set(Rule::TableauDealCount + 2, 2);
    const auto counter = [](int pile) {
        return QRect(
            80 + 80 * pile + (71 - 21) / 2, 300 - fnCaptionLineHeight() * 6 / 5, 21, fnCaptionLineHeight());
    };
    load("Mazzo_Vis: 5H\nFila1: 6H\nFila2: 7H 8H\nFila3: 9H TH JH");
    fnDrawPileCapacityCounters(true);
    EXPECT_GT(count(counter(0), white), 0) << "room for one more";
    EXPECT_EQ(count(counter(1), white), 0) << "full";
    EXPECT_EQ(count(counter(2), white), 0) << "over its capacity";

    fnClearPileLists();
    load("Fila1: 6H");
    fnDrawPileCapacityCounters(false);
    EXPECT_EQ(count(counter(0), white), 0) << "hidden once the waste is empty";
}

// The two reserve captions stand over piles 2-3 and 18-19: none while no mode is chosen, then the chosen
// one reads "Filled Reserve", narrower than the other's "Diminishing Reserve"; a new choice redraws both.
TEST_F(InfoPanels, ReserveCaptionsNameTheChosenBlock)
{
    gGameRules.Set(Rule::GameId, GameId::DiminishingReserves);
    gFilaX[17] = 600;
    gFilaX[18] = 680;
    const int row = 120 - 28 + 1;
    const auto width = [row](int from, int to) { return count(QRect(from, row, to - from, 1), white); };
    const auto left = [&] { return width(160, 320); };
    const auto right = [&] { return width(600, 760); };
    for (const int mode : {0, 2, 1}) {
        gMainGame->GameValue1 = mode;
        fnDrawReserveModePanels();
        if (mode == 0) {
            EXPECT_EQ(left(), 0);
            EXPECT_EQ(right(), 0);
            continue;
        }
        EXPECT_GT(left(), 0) << mode;
        EXPECT_GT(right(), 0) << mode;
        EXPECT_EQ(left() < right(), mode == 1) << mode;
    }
}

// A scored poker hand is shown inverted on the window and the back buffer, and the second inversion gives
// both back as they were.
TEST_F(InfoPanels, AnnouncedHandIsInvertedAndRestoredOnBothSurfaces)
{
    const QRect cell(gFilaX[0], gFilaY[0], gCardWidth, gCardHeight);
    gBackBuffer.fill(Qt::white);
    gWindowSurface.fill(Qt::white);
    const QImage window = gWindowSurface.copy();
    const QImage back = gBackBuffer.copy();
    const std::array<int, 5> hand {0, 1, 2, 3, 4};
    fnInvertHandCards(hand);
    const QPoint middle = cell.center();
    EXPECT_TRUE(dark(QColor(gWindowSurface.pixel(middle)))) << "the window shows the card inverted";
    EXPECT_TRUE(dark(QColor(gBackBuffer.pixel(middle)))) << "and so does the back buffer";
    fnInvertHandCards(hand);
    EXPECT_EQ(gWindowSurface.copy(cell), window.copy(cell));
    EXPECT_EQ(gBackBuffer.copy(cell), back.copy(cell));
}

TEST_F(InfoPanels, AnEmptyTextRestoresTheTableAndCountsShrinkWithoutATail)
{
    gGameRules.Set(Rule::GameId, GameId::Calculation);
    load("Dest1: 5H");
    fnDrawFoundationNextRankLabels();
    const QRect label(35 + 100 - 10, 120 - 19, 21, fnCaptionLineHeight());
    ASSERT_GT(count(label, white), 0);
    fnClearPileLists();
    fnDrawFoundationNextRankLabels();
    EXPECT_EQ(count(label, white), 0);

    gGameRules.Set(Rule::GameId, GameId::AscendingColumns);
    load("Fila1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH");
    fnDrawTableauCardCounts();
    const QRect tail(80 + 56, 300 - 19, 69 - 56, fnCaptionLineHeight());
    ASSERT_GT(count(tail, white), 0);
    fnClearPileLists();
    load("Fila1: AH 2H");
    fnDrawTableauCardCounts();
    EXPECT_EQ(count(tail, white), 0);
}

// The point game's box stands centred over the first three piles with the hand's points, and the two-line
// hint under the third stock-group pile; a hand of the same points draws the same box, another does not.
TEST_F(InfoPanels, PartialScoreBoxShowsTheHandsPointsOverTheFirstPiles)
{
    gGameRules.Set(Rule::GameId, GameId::Baccarat);
    gMainGame->StockFaceX[2] = 600;
    const int h = fnCaptionLineHeight();
    const auto boxOf = [h](std::string_view hand) {
        gWindowSurface.fill(kTable);
        fnShowPartialScoreBox(hand);
        // 80 .. 80 + 160 + 71 is the span of the first three piles; the box is centred over it.
        const int width = fnNoteTextWidth(" Partial Score: 0    (max score = 9)") + 5;
        return QRect(80 + (160 + 71 - width) / 2, 300 - (h + 15), width, h);
    };
    // 9 and 8 make 17, which counts 7; a 3 more takes it over 9 and the hand counts nothing.
    const QRect box = boxOf("009021");
    const QImage seven = gWindowSurface.copy(box);
    EXPECT_TRUE(white(QColor(gWindowSurface.pixel(box.left() + 1, box.top() + 1))));
    EXPECT_TRUE(dark(QColor(gWindowSurface.pixel(box.right(), box.bottom()))));
    EXPECT_GT(count(box.adjusted(1, 1, -2, -2), dark), 20);
    EXPECT_EQ(QColor(gWindowSurface.pixel(box.left() - 2, box.top() + 2)), kTable);
    const int hintWidth = fnNoteTextWidth("to transfer the cards.") + 10;
    const QRect hint(600 - (hintWidth - 71) / 2 + 1, 300 + 96 + 15, hintWidth, 2 * h);
    EXPECT_GT(count(QRect(hint.left(), hint.top(), hint.width(), h).adjusted(1, 1, -2, -2), dark), 10);
    EXPECT_GT(count(QRect(hint.left(), hint.top() + h, hint.width(), h).adjusted(1, 1, -2, -2), dark), 10);
    EXPECT_EQ(QColor(gWindowSurface.pixel(hint.left() - 2, hint.top() + 2)), kTable);

    boxOf("007");
    EXPECT_EQ(gWindowSurface.copy(box), seven);
    boxOf("009021003");
    EXPECT_NE(gWindowSurface.copy(box), seven);
}

} // namespace
