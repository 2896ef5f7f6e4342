#include "table_window_fixture.h"

#include "foundation/card_codes.h"
#include "interaction/piles_info.h"
#include "model/cards_table.h"
#include "play/session/game_setup.h"
#include "ui/table_overlays.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

using TableOverlays = TableWindowFixture;

// Runs `during` once the overlay is up, then ends it with a key press as the player would.
void whileShown(std::function<void()> during)
{
    QTimer::singleShot(50, [during] {
        during();
        QTest::keyClick(frmMain->windowHandle(), Qt::Key_Space);
    });
}

QColor shownAt(QPoint at)
{
    return frmMain->Table()->grab().toImage().pixelColor(at);
}

} // namespace

TEST_F(TableOverlays, PilesInfoLabelsEveryPileUntilTheNextKey)
{
    EXPECT_EQ(run([] {
        // Without a game in progress the command does nothing (and waits for nothing).
        fnShowPilesInfo();
        EXPECT_EQ(gMainGame->PilesInfoShown, 0);

        dealKlondike("0000000000001");
        const std::vector<TPileInfoLabel> labels = fnPilesInfoLabels();
        // Seven tableau piles of 1 to 7 cards, four empty foundations, the stock and the waste.
        ASSERT_EQ(labels.size(), 13u);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(labels[static_cast<std::size_t>(i)].Count, i + 1);
        EXPECT_EQ(labels[7].Name, "Found.");
        EXPECT_EQ(labels[7].Count, 0);
        EXPECT_EQ(labels[11].Name, "Stock");
        EXPECT_EQ(labels[11].Count, 24);
        EXPECT_EQ(labels[12].Name, "Waste");

        // Inside the first tableau label's box, above its text, where the note shows the tooltip colour.
        const QPoint middle(
            labels[0].X + gCardWidth / 2, labels[0].Y + (gCardHeight - kPileInfoLabelHeight) / 2 + 2);
        const QColor note = QGuiApplication::palette().color(QPalette::ToolTipBase);
        const QColor before = shownAt(middle);
        QColor during;
        int shownField = -1;
        whileShown([&] {
            during = shownAt(middle);
            shownField = gMainGame->PilesInfoShown;
            // A picture of the labelled table for a person to look at.
            EXPECT_TRUE(frmMain->grab().save(QStringLiteral("piles_info_screenshot.png")));
        });
        fnShowPilesInfo();
        EXPECT_EQ(shownField, 1);
        EXPECT_EQ(during, note);
        EXPECT_EQ(gMainGame->PilesInfoShown, 0);
        EXPECT_EQ(shownAt(middle), before);
        EXPECT_EQ(fnInputFilterMode(), TInputFilterMode::Normal);
    }),
        0);
}

TEST_F(TableOverlays, HiddenCardsSpreadFaceUpUntilTheNextKey)
{
    EXPECT_EQ(run([] {
        dealKlondike("0000000000001");
        const int faceDownStep = gMainGame->FanDownY;
        ASSERT_LT(faceDownStep, gMainGame->FanUpY);
        // The seventh pile's bottom card is face down and covered by six cards fanned at the face-down step.
        const QPoint bottom(fnPileCardLeft("Fila7", 6, 6, false) + gCardWidth / 2,
            fnPileCardTop("Fila7", 6, 6, false) + 3 - fnTableScrollPosition());
        const QColor back = shownAt(bottom);
        int shownField = -1;
        int stepDuring = -1;
        QColor during;
        whileShown([&] {
            shownField = gMainGame->HiddenCardsShown;
            stepDuring = gMainGame->FanDownY;
            during = shownAt(bottom);
        });
        fnShowHiddenCards(true);
        EXPECT_EQ(shownField, 2);
        EXPECT_EQ(stepDuring, gMainGame->FanUpY);
        EXPECT_NE(during, back);
        EXPECT_EQ(gMainGame->HiddenCardsShown, 0);
        EXPECT_EQ(gMainGame->FanDownY, faceDownStep);
        EXPECT_EQ(shownAt(bottom), back);
    }),
        0);
}

TEST_F(TableOverlays, HiddenCardsOnAnOpenTableSaySoAndChangeNothing)
{
    EXPECT_EQ(run([] {
        dealKlondike("0000000000001");
        // Every card of the table turned face up.
        for (int code = 1; code <= kCardsPerDeck; ++code)
            fnSetCardFace(gCardsTable, code, "1");
        fnRepaintTable(true);
        const int faceDownStep = gMainGame->FanDownY;
        TScopedMessageRecorder messages;
        fnShowHiddenCards(true);
        EXPECT_EQ(messages.Texts(), std::vector<std::string> {"No hidden cards to show."});
        EXPECT_EQ(gMainGame->HiddenCardsShown, 0);
        EXPECT_EQ(gMainGame->FanDownY, faceDownStep);
    }),
        0);
}
