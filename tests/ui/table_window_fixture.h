#pragma once

#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "interaction/quit_game.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "platform/message_box.h"
#include "play/session/game_end.h"
#include "play/session/game_start.h"
#include "rendering/card_position.h"
#include "rendering/surfaces.h"
#include "ui/input_filter.h"
#include "ui/main_window.h"
#include "ui/program_entry.h"
#include "ui/table_widget.h"

#include "program_home.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <string>

// The whole program run inside the test process with its data in a temporary home and the player's
// preferences for following the table move by move. The test's body runs once the first start is over
// (its game chooser dismissed), from the main event loop; the window closes after it. The table is driven as
// the window system drives it: mouse and key events go to the main window's native window and reach the table
// widget through Qt's own delivery (double clicks, shortcuts, the application's input filter).
class TableWindowFixture : public ProgramHome {
protected:
    void SetUp() override
    {
        ProgramHome::SetUp();
        // The tests deal their own games over the game in progress, without the question of giving it up.
        if (!HasFatalFailure())
            writePreferences("ConfirmQuitGame=N\r\n");
    }

    // Runs the program; `body` gets the window once the start is over. The program's exit status.
    int run(const std::function<void()>& body)
    {
        QTimer poll;
        bool done = false;
        bool chooserClosed = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (done || frmMain == nullptr || !frmMain->isVisible())
                return;
            // The first start of a new home ends in the game chooser.
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                chooserClosed = chooserClosed || dialog->objectName() == QStringLiteral("frmOpenGame");
                dialog->reject();
                return;
            }
            if (!chooserClosed || fnGetFlag(kFlagFirstActivationPending))
                return;
            done = true;
            poll.stop();
            frmMain->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(frmMain));
            frmMain->Table()->setFocus();
            body();
            QTimer::singleShot(0, [] {
                if (frmMain)
                    frmMain->close();
            });
        });
        poll.start(10);
        return fnRunProgram();
    }

    // Deals Klondike with the game number (the game in progress given up first) and waits for the table.
    static void dealKlondike(const std::string& number)
    {
        TScopedMessageRecorder answerYes;
        if (fnGetFlag(kFlagGameInProgress) && (!fnConfirmQuitGame("") || fnEndGame()))
            return;
        fnSetSetting(TSettingsStore::GameNumber, number);
        fnSelectGame(0, "Klondike", fnGetSetting(TSettingsStore::PlayerName), TGameNumberMode::Keep, true);
        // The start's own follow-ups (sounds, the clock, the first repaints) come through the event loop.
        QTest::qWait(300);
        settle();
    }

    // Lets the event loop run until input is no longer blocked, and a little more.
    static void settle()
    {
        for (int i = 0; i < 200 && fnInputFilterMode() != TInputFilterMode::Normal; ++i)
            QTest::qWait(10);
        QTest::qWait(20);
    }

    static QWindow* window() { return frmMain->windowHandle(); }
    // A point of the table widget in the native window's coordinates.
    static QPoint onWindow(QPoint tablePoint) { return frmMain->Table()->mapTo(frmMain, tablePoint); }

    static void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(window(), button, {}, onWindow(at));
    }
    static void release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(window(), button, {}, onWindow(at));
    }
    static void moveTo(QPoint at) { QTest::mouseMove(window(), onWindow(at)); }
    static void click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(window(), button, {}, onWindow(at));
        settle();
    }
    // Two clicks within the double-click time: the window system's press, release, press, release.
    static void doubleClick(QPoint at)
    {
        QTest::mouseDClick(window(), Qt::LeftButton, {}, onWindow(at));
        settle();
    }
    static void drag(QPoint from, QPoint to)
    {
        press(from);
        for (int step = 1; step <= 4; ++step)
            moveTo(from + (to - from) * step / 4);
        release(to);
        settle();
    }
    static void key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window(), static_cast<Qt::Key>(key), modifiers);
        settle();
    }

    static StringList snapshotNow()
    {
        StringList lines;
        fnSnapshotTable(lines);
        return lines;
    }
    static int topCard(const std::string& pile)
    {
        return fnPileTopCode(gFilaPiles.line(TPileRef::Parse(pile).Index));
    }
    static int stockCount() { return fnPileCardCount(gMazzoPiles.line(kStockLine)); }
    static int wasteCount() { return fnPileCardCount(gMazzoPiles.line(kWasteLine)); }
    static QPoint stockPoint() { return {gMainGame->GetStockX(0) + 10, gMainGame->GetStockY(0) + 10}; }

    // A point well inside the top card of a tableau pile, or inside the place of an empty pile.
    static QPoint pointOn(const std::string& pile)
    {
        const int card = pile.rfind("Fila", 0) == 0 ? topCard(pile) : 0;
        int x = 0;
        int y = 0;
        int angle = 0;
        int index = 0;
        TPileKind kind = TPileKind::None;
        if (card > 0 && fnFindCardPosition(card, x, y, angle, index, kind))
            return {x + 12, y + 12 - fnTableScrollPosition()};
        const int pileIndex = TPileRef::Parse(pile).Index;
        return {fnPileCardLeft(pile, pileIndex, 0, false) + 12,
            fnPileCardTop(pile, pileIndex, 0, false) + 12 - fnTableScrollPosition()};
    }
};
