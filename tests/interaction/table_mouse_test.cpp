/*
 * Plays Klondike with real mouse events on a shown table widget and checks the piles, the
 * selection and the number of undo steps. An event sent to the widget is caught by the router
 * filter and handed to fnRouteTableEvent, with the table mouse hooks installed in SetUp. Each test
 * first deals, since the points to click are computed from the laid-out table, then makes its
 * gestures and compares snapshots taken before and after. The game, piles, flags and hooks are
 * global, so TearDown puts them back.
 */
#include "interaction/table_mouse.h"

#include "rendering/card_set_fixture.h"

#include "engine/background.h"
#include "engine/card_position.h"
#include "engine/catalogue.h"
#include "engine/game_setup.h"
#include "engine/headless_game.h"
#include "engine/move_validity.h"
#include "engine/pile_model.h"
#include "engine/pile_reading.h"
#include "engine/play_moves.h"
#include "engine/table.h"
#include "engine/undo_snapshots.h"
#include "layouts/layout_input.h"
#include "rendering/surfaces.h"
#include "rendering/table_erase.h"
#include "ui/table_widget.h"

#include <QApplication>
#include <QMouseEvent>

#include <memory>
#include <string>

namespace {

// Hands the widget's events to the table as the main window does.
class TRouter : public QObject {
protected:
    // A true result ends the event here; on false Qt passes it on to the widget itself.
    bool eventFilter(QObject*, QEvent* event) override { return fnRouteTableEvent(event); }
};

// Klondike dealt, laid out and drawn in a real table widget, with the double and right click moves on.
class TableMouse : public CardSetFixture {
protected:
    void SetUp() override
    {
        CardSetFixture::SetUp();
        ASSERT_TRUE(fnBuildCatalogueRows());
        mWidget = std::make_unique<TTableWidget>();
        mWidget->resize(kSize);
        mWidget->installEventFilter(&mRouter);
        mWidget->show();
        fnInstallTableMouseHooks();
    }

    void TearDown() override
    {
        mWidget.reset();
        gTableCompanionHooks = {};
        gGameSetupHooks.MeasureWindow = nullptr;
        fnSetFlag(kFlagGameInProgress, false);
        // Cleared here as well as checked in the tests, because a test that ends at a failed
        // assertion may leave a double click pending.
        fnSetFlag(kFlagDoubleClickPending, false);
        fnClearPileLists();
        fnClearUndoRedo();
        fnSetTableBufferSize(0, 0);
        CardSetFixture::TearDown();
    }

    // Deals by number without a window, then lays out and paints the result so that cards have
    // positions to click. A failed assertion leaves only this function, so the caller goes on
    // after it. A mode of 0 is used for dragging, 1 and 2 for moving by clicks.
    void deal(const std::string& number, int mode)
    {
        std::string reason;
        ASSERT_TRUE(fnDealGameHeadless(0, number, reason)) << reason;
        cards().ApplyCardSize();
        ASSERT_TRUE(cards().Load.LoadCardSet());
        // Client, form and screen all get the widget's size, so points taken from the layout can
        // be used as widget points. It has to be in place before the layout is recalculated below.
        gGameSetupHooks.MeasureWindow = [] {
            TLayoutWindow window;
            window.ClientWidth = window.FormWidth = window.ScreenWidth = kSize.width();
            window.ClientHeight = window.FormHeight = window.ScreenHeight = kSize.height();
            return window;
        };
        fnSetTableBufferSize(kSize.width(), kSize.height());
        fnRecalcTableLayout();
        C_TBackground background;
        background.PaintBackground(gBackgroundBitmap, 0, "", false, 0, 0);
        fnEraseTable(DrawSurface::BackBuffer);
        fnSetFlag(kFlagGameInProgress, true);
        bool outside = false;
        fnRedrawTable(DrawSurface::BackBuffer, false, true, outside);
        fnFlipBackBuffer();
        TMainGame& game = *gMainGame;
        game.MoveMode = static_cast<std::int16_t>(mode);
        game.HighlightEnabled = 1;
        // All four click preferences are turned on by every deal, so a test that wants them off
        // must clear them after dealing.
        game.DoubleClick_To_Foundations = game.DoubleClick_To_Tableaus = 1;
        game.RightClick_To_Foundations = game.RightClick_To_Tableaus = 1;
        game.FirstMoveMark = -1;
    }

    // Deals until a single-card move from a tableau pile to a pile of the kind (its name's word) exists.
    TPlayMove dealWithMove(const std::string& targetWord, int mode)
    {
        // Numbers are tried from 1 upwards, and the table is left on the deal that had the move,
        // ready for the caller to play it.
        for (int n = 1; n < 200; ++n) {
            deal(std::to_string(n), mode);
            fnPrepareHeadlessPlay();
            for (const TPlayMove& move : fnListPlayMoves()) {
                // rfind with position 0 tests for a prefix, so "Fila" matches "Fila7".
                if (move.Source.rfind("Fila", 0) == 0 && move.FromSlot == 0
                    && move.Target.rfind(targetWord, 0) == 0)
                    return move;
            }
        }
        // This records a failure without stopping the test; the caller receives an empty move.
        ADD_FAILURE() << "no deal with a move to " << targetWord;
        return {};
    }

    static StringList snapshotNow()
    {
        StringList lines;
        fnSnapshotTable(lines);
        return lines;
    }

    // Reads the tableau lines only, so it cannot be asked about a foundation.
    static int topCard(const std::string& pile)
    {
        return fnPileTopCode(gFilaPiles.line(TMainGame::PileIndex(pile)));
    }

    // A point well inside the card, or inside the place of an empty pile.
    static QPoint pointOn(const std::string& pile)
    {
        // Other piles get 0 here and so fall through to the place of their first card, which
        // exists even when the pile is empty.
        const int card = pile.rfind("Fila", 0) == 0 ? topCard(pile) : 0;
        int x = 0;
        int y = 0;
        int angle = 0;
        int index = 0;
        int kind = 0;
        // The top card is not covered by another, so a point near its corner hits it and not the
        // card below. Twelve pixels in is inside even a card of 25 by 32.
        if (card > 0 && fnFindCardPosition(card, x, y, angle, index, kind))
            return {x + 12, y + 12};
        const int pileIndex = TMainGame::PileIndex(pile);
        return {
            fnPileCardLeft(pile, pileIndex, 0, false) + 12, fnPileCardTop(pile, pileIndex, 0, false) + 12};
    }

    // Sends one mouse event to the widget as the window system delivers it, with a time stamp of its own:
    // events of one double click lie 10 ms apart, separate gestures a second.
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, ulong gap = 10)
    {
        // After a release no button is down. During a move the button counts as held, but the
        // event itself names none, as Qt does for moves.
        const Qt::MouseButtons held
            = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(at), QPointF(mWidget->mapToGlobal(at)),
            type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        mTime += gap;
        event.setTimestamp(mTime);
        // sendEvent returns after the event has been handled, so results can be checked at once.
        QApplication::sendEvent(mWidget.get(), &event);
    }

    void drag(QPoint from, QPoint to)
    {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, 1000);
        // Moves in quarters of the way: a drag 100 pixels to the right passes 25, 50 and 75. The
        // last step is exactly the end point, where the button is then released.
        for (int step = 1; step <= 4; ++step)
            send(QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton);
    }

    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, at, button, 1000);
        send(QEvent::MouseButtonRelease, at, button);
    }

    // The order a double click reaches a widget in: press, release, press, double click, release.
    void doubleClick(QPoint at)
    {
        click(at);
        send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        // Shares the time of the second press. From a clock at 0 the five events come at 1000,
        // 1010, 1020, 1020 and 1030.
        send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, 0);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }

    static constexpr QSize kSize {1024, 700};
    // Declared before the widget and so destroyed after it, which keeps the filter alive as long
    // as the widget can send it events.
    TRouter mRouter;
    ulong mTime = 0;
    std::unique_ptr<TTableWidget> mWidget;
};

TEST_F(TableMouse, ADraggedCardLandsOnALegalPileAndGoesBackFromAnIllegalOne)
{
    const TPlayMove move = dealWithMove("Fila", 0);
    const int card = topCard(move.Source);
    ASSERT_GT(card, 0);

    // An illegal target: a tableau pile that does not take the card.
    std::string illegal;
    // The source is left out because dropping a card on its own pile would not test a refusal.
    for (int i = 0; i < fnTableauPilesInPlay() && illegal.empty(); ++i) {
        const std::string name = TMainGame::PileName(4, i);
        if (name != move.Source && !fnCanDropOnPile(card, name))
            illegal = name;
    }
    ASSERT_FALSE(illegal.empty());
    const StringList dealt = snapshotNow();
    drag(pointOn(move.Source), pointOn(illegal));
    EXPECT_EQ(snapshotNow(), dealt);
    // A refused drop must leave no undo step, or the next undo would appear to do nothing.
    EXPECT_EQ(fnSnapshotStepCount(1), 0);
    EXPECT_EQ(gMainGame->HeldCard, 0);

    // Pressed and released in place: the card goes back even over a pile that would take it.
    click(pointOn(move.Source));
    EXPECT_EQ(snapshotNow(), dealt);

    // The two gestures before left the deal untouched, so the move found at the start is still
    // legal.
    drag(pointOn(move.Source), pointOn(move.Target));
    EXPECT_EQ(topCard(move.Target), card);
    EXPECT_EQ(fnSnapshotStepCount(1), 1);
    EXPECT_EQ(gMainGame->HeldCard, 0);
}

TEST_F(TableMouse, PointAndClickMovesWithTwoClicksInBothClickModes)
{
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
            // The card is selected again, since the click on the target needs a selection to move.
            click(pointOn(move.Source));
            ASSERT_EQ(gMainGame->SelectedCard, card);
        }
        click(pointOn(move.Target));
        EXPECT_EQ(topCard(move.Target), card);
        EXPECT_EQ(gMainGame->SelectedCard, 0);
        // Selecting and deselecting add no undo step; only the move counts.
        EXPECT_EQ(fnSnapshotStepCount(1), 1);
    }
}

TEST_F(TableMouse, ADoubleClickOnTheStockDealsOncePerClick)
{
    deal("1234567", 0);
    const int stock = fnPileCardCount(gMazzoPiles.line(kStockLine));
    const QPoint at(gMainGame->GetStockX(0) + 10, gMainGame->GetStockY(0) + 10);
    // Three button-down events arrive, two presses and the double click, yet only two cards may
    // leave the stock, each as an undo step of its own.
    doubleClick(at);
    EXPECT_EQ(fnPileCardCount(gMazzoPiles.line(kStockLine)), stock - 2);
    EXPECT_EQ(fnPileCardCount(gMazzoPiles.line(kWasteLine)), 2);
    EXPECT_EQ(fnSnapshotStepCount(1), 2);
    EXPECT_FALSE(fnGetFlag(kFlagDoubleClickPending));
}

TEST_F(TableMouse, RightAndDoubleClicksSendACardToTheFoundation)
{
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        const TPlayMove move = dealWithMove("Dest", 0);
        const int card = topCard(move.Source);
        if (button == Qt::RightButton)
            click(pointOn(move.Source), Qt::RightButton);
        else
            doubleClick(pointOn(move.Source));
        // Foundations are reported as negative numbers starting at -1: index 0 gives -1 and index
        // 3 gives -4.
        EXPECT_EQ(fnLocateCard(card), -(TMainGame::PileIndex(move.Target) + 1)) << button;
        EXPECT_EQ(fnSnapshotStepCount(1), 1) << button;
        EXPECT_FALSE(fnGetFlag(kFlagDoubleClickPending));

        // With the preferences off nothing moves.
        const TPlayMove again = dealWithMove("Dest", 0);
        // Cleared after dealing, which had turned them on. The tableau preferences go too, or the
        // card might move to another pile instead of the foundation.
        gMainGame->RightClick_To_Foundations = gMainGame->RightClick_To_Tableaus = 0;
        gMainGame->DoubleClick_To_Foundations = gMainGame->DoubleClick_To_Tableaus = 0;
        const StringList dealt = snapshotNow();
        if (button == Qt::RightButton)
            click(pointOn(again.Source), Qt::RightButton);
        else
            doubleClick(pointOn(again.Source));
        EXPECT_EQ(snapshotNow(), dealt) << button;
    }
}

} // namespace
