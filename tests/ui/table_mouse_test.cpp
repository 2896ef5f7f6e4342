#include "model/pile_ref.h"
#include "table_window_fixture.h"

#include "model/cards_table.h"
#include "model/pile_geometry.h"
#include "play/commands/play_moves.h"
#include "play/moves/move_validity.h"
#include "play/session/game_setup.h"
#include "play/session/scroll_bar.h"
#include "rendering/surfaces.h"

#include <QScrollBar>

#include <cctype>
#include <string>

// The table's mouse as the player uses it: Klondike in the program's main window, driven by the window
// system's mouse events.

namespace {

class TableMouse : public TableWindowFixture {
protected:
    // Deals Klondike with the move mode and every double and right click move on.
    static void deal(const std::string& number, int mode)
    {
        dealKlondike(number);
        TMainGame& game = *gMainGame;
        game.MoveMode = static_cast<std::int16_t>(mode);
        game.DoubleClick_To_Foundations = game.DoubleClick_To_Tableaus = 1;
        game.RightClick_To_Foundations = game.RightClick_To_Tableaus = 1;
    }

    // Deals until a single-card move from a tableau pile to a pile of the kind (its name's word) exists.
    static TPlayMove dealWithMove(const std::string& targetWord, int mode)
    {
        for (int n = 1; n < 200; ++n) {
            deal(std::to_string(n), mode);
            for (const TPlayMove& move : fnListPlayMoves()) {
                if (move.Source.rfind("Fila", 0) == 0 && move.FromSlot == 0
                    && move.Target.rfind(targetWord, 0) == 0)
                    return move;
            }
        }
        ADD_FAILURE() << "no deal with a move to " << targetWord;
        return {};
    }
};

TEST_F(TableMouse, ADraggedCardLandsOnALegalPileAndGoesBackFromAnIllegalOne)
{
    EXPECT_EQ(run([] {
        const TPlayMove move = dealWithMove("Fila", 0);
        const int card = topCard(move.Source);
        ASSERT_GT(card, 0);

        // An illegal target: a tableau pile that does not take the card.
        std::string illegal;
        for (int i = 0; i < fnTableauPilesInPlay() && illegal.empty(); ++i) {
            const std::string name = fnTableauPile(i).Name();
            if (name != move.Source && !fnCanDropOnPile(card, name))
                illegal = name;
        }
        ASSERT_FALSE(illegal.empty());
        const StringList dealt = snapshotNow();
        drag(pointOn(move.Source), pointOn(illegal));
        EXPECT_EQ(snapshotNow(), dealt);
        EXPECT_EQ(fnSnapshotStepCount(1), 0);
        EXPECT_EQ(gMainGame->HeldCard, 0);

        // Pressed and released in place: the card goes back even over a pile that would take it.
        click(pointOn(move.Source));
        EXPECT_EQ(snapshotNow(), dealt);

        drag(pointOn(move.Source), pointOn(move.Target));
        EXPECT_EQ(topCard(move.Target), card);
        EXPECT_EQ(fnSnapshotStepCount(1), 1);
        EXPECT_EQ(gMainGame->HeldCard, 0);
        EXPECT_EQ(gMainGame->LastUpDropped, 1);
    }),
        0);
}

TEST_F(TableMouse, PointAndClickMovesWithTwoClicksInBothClickModes)
{
    EXPECT_EQ(run([] {
        for (const int mode : {1, 2}) {
            SCOPED_TRACE(mode);
            const TPlayMove move = dealWithMove("Fila", mode);
            const int card = topCard(move.Source);
            const StringList dealt = snapshotNow();

            click(pointOn(move.Source));
            EXPECT_EQ(gMainGame->SelectedCard, card);
            EXPECT_EQ(snapshotNow(), dealt);

            // In mode 2 a second click on the same card drops the selection.
            if (mode == 2) {
                click(pointOn(move.Source));
                EXPECT_EQ(gMainGame->SelectedCard, 0);
                click(pointOn(move.Source));
                ASSERT_EQ(gMainGame->SelectedCard, card);
            }
            click(pointOn(move.Target));
            EXPECT_EQ(topCard(move.Target), card);
            EXPECT_EQ(gMainGame->SelectedCard, 0);
            EXPECT_EQ(fnSnapshotStepCount(1), 1);
        }
    }),
        0);
}

TEST_F(TableMouse, AResizeWhileACardIsHeldLeavesTheHoverHighlightsOn)
{
    EXPECT_EQ(run([] {
        // The release may come before or after the clock tick that lays the table out again.
        for (const bool releaseFirst : {true, false}) {
            SCOPED_TRACE(releaseFirst);
            const TPlayMove move = dealWithMove("Fila", 0);
            ASSERT_EQ(gMainGame->HighlightEnabled, 1);
            const QPoint at = pointOn(move.Source);
            press(at);
            ASSERT_NE(gMainGame->HeldCard, 0);
            frmMain->resize(frmMain->width() + (releaseFirst ? 20 : -20), frmMain->height());
            settle();
            if (releaseFirst)
                release(at);
            frmMain->UpdateClock(true);
            if (!releaseFirst)
                release(at);
            EXPECT_EQ(gMainGame->HighlightEnabled, 1);
            // The next press is taken, not ignored as one inside a gesture.
            press(at);
            EXPECT_NE(gMainGame->HeldCard, 0);
            release(at);
        }
    }),
        0);
}

TEST_F(TableMouse, DoubleAndRightClicksAndBlockedInput)
{
    EXPECT_EQ(run([] {
        // A double click on the stock deals once per click: the table sees press, release, double click,
        // press, release.
        deal("1234567", 0);
        const int stock = stockCount();
        doubleClick(stockPoint());
        EXPECT_EQ(stockCount(), stock - 2);
        EXPECT_EQ(wasteCount(), 2);
        EXPECT_EQ(fnSnapshotStepCount(1), 2);
        EXPECT_FALSE(fnGetFlag(kFlagDoubleClickPending));

        // A click while input is blocked is dropped, and not replayed once input is back.
        fnBlockInput();
        QTest::mouseClick(window(), Qt::LeftButton, {}, onWindow(stockPoint()));
        fnRestoreSavedOnMessage();
        settle();
        EXPECT_EQ(stockCount(), stock - 2);

        for (const Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
            SCOPED_TRACE(button);
            const TPlayMove move = dealWithMove("Dest", 0);
            const int card = topCard(move.Source);
            if (button == Qt::RightButton)
                click(pointOn(move.Source), Qt::RightButton);
            else
                doubleClick(pointOn(move.Source));
            EXPECT_EQ(fnLocateCard(card), -(TPileRef::Parse(move.Target).Index + 1));
            EXPECT_EQ(fnSnapshotStepCount(1), 1);
            EXPECT_FALSE(fnGetFlag(kFlagDoubleClickPending));

            // With the preferences off nothing moves.
            const TPlayMove again = dealWithMove("Dest", 0);
            gMainGame->RightClick_To_Foundations = gMainGame->RightClick_To_Tableaus = 0;
            gMainGame->DoubleClick_To_Foundations = gMainGame->DoubleClick_To_Tableaus = 0;
            const StringList dealt = snapshotNow();
            if (button == Qt::RightButton)
                click(pointOn(again.Source), Qt::RightButton);
            else
                doubleClick(pointOn(again.Source));
            EXPECT_EQ(snapshotNow(), dealt);
        }
    }),
        0);
}

// A card laid on a pile that then reaches below the window gives the table its scroll bar at once, not
// at the next full repaint.
TEST_F(TableMouse, APileGrowingBelowTheWindowGetsTheScrollBarAtOnce)
{
    EXPECT_EQ(run([] {
        deal("1", 0);
        // A card's name, whichever way up it lies now.
        auto upper = [](std::string name) {
            for (char& ch : name)
                ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            return name;
        };
        auto codeOf = [&upper](const std::string& name) {
            int found = 0;
            for (int c = 1; c <= 52; ++c)
                found = upper(fnDumpCard(c)) == name ? c : found;
            return found;
        };
        const int eight = codeOf("8H");
        const int seven = codeOf("7S");
        ASSERT_GT(eight, 0);
        ASSERT_GT(seven, 0);
        // The first pile: `fillers` face-up cards under the 8H; the 7S on the waste; the rest in the stock.
        // True when that table needs the scroll bar.
        auto lay = [&](int fillers) {
            std::string pile = "Fila1:";
            std::string stock = "Mazzo:";
            int laid = 0;
            for (int c = 1; c <= 52; ++c) {
                if (c == eight || c == seven)
                    continue;
                std::string card = upper(fnDumpCard(c));
                if (laid++ < fillers) {
                    pile += " " + card;
                } else {
                    for (char& ch : card)
                        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                    stock += " " + card;
                }
            }
            std::string error;
            EXPECT_TRUE(fnLoadTableDump(stock + "\nMazzo_Vis: 7S\n" + pile + " 8H\n", &error)) << error;
            fnClearUndoRedo();
            fnRepaintTable(true);
            gMainGame->ScrollBar->UpdateScrollBar();
            settle();
            return gMainGame->ScrollBar->Visible;
        };
        // The most fillers under which the pile still fits once the 7S has joined it.
        int fillers = 0;
        while (fillers < 48 && !lay(fillers + 1))
            ++fillers;
        ASSERT_LT(fillers, 48) << "the pile never reaches below the window";
        ASSERT_FALSE(lay(fillers));
        ASSERT_FALSE(frmMain->TableScrollBar()->isVisible());

        const QPoint waste {gMainGame->GetStockX(kWasteLine) + 12, gMainGame->GetStockY(kWasteLine) + 12};
        const QPoint target = pointOn("Fila1");
        press(waste);
        for (int step = 1; step <= 4; ++step)
            moveTo(waste + (target - waste) * step / 4);
        release(target);
        ASSERT_EQ(topCard("Fila1"), seven);
        EXPECT_TRUE(gMainGame->ScrollBar->Visible);
        EXPECT_TRUE(frmMain->TableScrollBar()->isVisible());
        settle();
    }),
        0);
}

// A click on a face-down card alone on its pile turns it up: without the flip animation it is lifted face
// up and dropped back into its place, and the window then shows just the table, its corners cut clean.
TEST_F(TableMouse, AClickedFaceDownCardIsLiftedFaceUpAndDroppedBack)
{
    EXPECT_EQ(run([] {
        deal("1", 0);
        std::string error;
        ASSERT_TRUE(fnLoadTableDump("Mazzo: as\nFila1: kh\nFila2: QS\n", &error)) << error;
        fnClearUndoRedo();
        fnRepaintTable(true);
        settle();
        gMainGame->Animation_Type = 0;
        gMainGame->DragShadowOffset = 3;
        fnSetSetting(TSettingsStore::CardsShadowed, "Y");
        const int king = topCard("Fila1");
        const QPoint corner {fnTableauX(0), fnTableauY(0)};
        click(corner + QPoint {gCardWidth / 2, gCardHeight / 2});
        EXPECT_FALSE(fnIsCardFaceDown(king));
        EXPECT_EQ(fnSnapshotStepCount(1), 1);
        // The lifted image and its shadow left no trace: the window and the back buffer agree around the
        // card, and the card's top-left corner shows the table.
        const int margin = 3 + gMainGame->ShadowSize + 2;
        const QRect around(
            corner - QPoint {margin, margin}, QSize {gCardWidth + 2 * margin, gCardHeight + 2 * margin});
        EXPECT_EQ(
            gWindowSurface.copy(around), gBackBuffer.copy(around.translated(0, fnTableScrollPosition())));
        EXPECT_EQ(gWindowSurface.pixel(corner),
            gBackgroundBitmap.pixel(corner + QPoint {0, fnTableScrollPosition()}));
    }),
        0);
}

// The stock key plays a click on the stock; the mouse-over glow it refreshes belongs where the pointer is.
// A glow drawn at the stock while the pointer was elsewhere stayed there: no pointer came to leave it.
TEST_F(TableMouse, TheStockKeyShowsTheMouseOverGlowOnlyWhereThePointerRests)
{
    EXPECT_EQ(run([] {
        deal("1234567", 0);
        gMainGame->HighLights_Mouse_Over_Card = 1;
        const auto glowShown = [] { return gMainGame->HoverRect.Left != gMainGame->HoverRect.Right; };
        const auto windowShowsTable = [] {
            const QImage& table = gBackBuffer;
            const int scroll = fnTableScrollPosition();
            for (int y = 0; y < gWindowSurface.height() && y + scroll < table.height(); ++y)
                for (int x = 0; x < gWindowSurface.width() && x < table.width(); ++x)
                    if (gWindowSurface.pixel(x, y) != table.pixel(x, y + scroll))
                        return false;
            return true;
        };

        // The pointer comes onto the card from a bare corner of the table (a move to where the pointer
        // already is would be no move).
        moveTo({2, 2});
        moveTo(pointOn("Fila7"));
        settle();
        ASSERT_TRUE(glowShown());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(frmMain->Table(), &leave);
        EXPECT_FALSE(glowShown());
        key(Qt::Key_Space);
        EXPECT_EQ(wasteCount(), 1);
        EXPECT_FALSE(glowShown()) << gMainGame->HoverPileName;
        EXPECT_TRUE(windowShowsTable());

        // Back on a card of the table, the glow is shown again there after the stock key.
        moveTo(pointOn("Fila7") + QPoint(4, 4));
        settle();
        key(Qt::Key_Space);
        EXPECT_EQ(wasteCount(), 2);
        EXPECT_EQ(gMainGame->HoverPileName, "Fila7");
    }),
        0);
}

} // namespace
