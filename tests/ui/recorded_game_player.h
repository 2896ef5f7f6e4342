#pragma once

#include "window_game_fixture.h"

#include "foundation/settings_store.h"
#include "interaction/bookmarks.h"
#include "model/pile_reading.h"
#include "model/undo_snapshots.h"
#include "platform/file_dialogs.h"
#include "play/commands/play_moves.h"
#include "play/session/game_end.h"
#include "play/session/game_start.h"
#include "rendering/pile_drawing.h"
#include "rendering/pile_overlays.h"
#include "rendering/table_erase.h"
#include "rendering/table_renderer.h"
#include "ui/chooser_form.h"
#include "ui/commands.h"
#include "ui/input_filter.h"

#include <QDialog>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// The invariant of the table on screen: whatever the player does, the picture the window shows is the
// picture a full redraw of the game as it stands gives. Recorded winning lines are played through the real
// main window, and after every kind of action (drag, click, double and right click, stock, undo, redo,
// restart, new game, save and open, bookmark, resize, with the pointer resting on a card or gone from the
// table) the table widget's own image is compared with a fresh redraw.

// A game played and how many of its lines (the last line, which wins and ends the game, is never played,
// so the table stays in play).
struct TPlayedGame {
    const char* File;
    int Lines;
};

class TRecordedGamePlayer : public TWindowGameFixture {
protected:
    // Plays the games one after the other in one run of the program; every action is compared.
    void playGames(std::initializer_list<TPlayedGame> played)
    {
        // The test deals the recorded games over the game in progress without the question of giving it up.
        writePreferences("HighLights_Valid_Tableau_Mark=1\r\nHighLights_Mouse_Over_Card=1\r\nConfirmQuitGame=N\r\n");
        std::vector<TPlayedGame> plays(played);
        std::vector<TRecordedGame> games;
        for (const TPlayedGame& play : plays) {
            TRecordedGame recorded;
            ASSERT_TRUE(readRecordedGame(catalogueWinsFolder() / play.File, recorded)) << play.File;
            games.push_back(recorded);
        }

        // Whatever modal window comes up on its own (the chooser at the first start) is closed.
        QTimer modalWatch;
        QObject::connect(&modalWatch, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        modalWatch.start(20);
        bool started = false;
        int linesPlayed = 0;
        const int status = run([&]() -> bool {
            if (QApplication::activeModalWidget() != nullptr || fnInputFilterMode() != TInputFilterMode::Normal)
                return false;
            if (!started) {
                started = true;
                return false;
            }
            for (std::size_t i = 0; i < games.size(); ++i) {
                mGame = plays[i].File;
                mGameMismatches = 0;
                // A file of each game's own: saving over another would first ask whether to replace it.
                playGame(games[i], plays[i].Lines, mHome.path().toStdString() + "/screen" + std::to_string(i) + ".gam");
                linesPlayed += plays[i].Lines;
            }
            QTimer::singleShot(0, [] { frmMain->close(); });
            return true;
        });
        EXPECT_EQ(status, 0);
        // A deal, a line, a new game: at least a check for each.
        EXPECT_GT(mChecks, linesPlayed);
        EXPECT_EQ(mMismatches, 0);
    }

private:
    // At which line of a game the occasional actions come.
    static constexpr int kSaveAt = 3;
    static constexpr int kBookmarkAt = 6;
    static constexpr int kGoToBookmarkAfter = 9;
    static constexpr int kOpenAfter = 12;
    static constexpr int kRestartAfter = 15;
    static constexpr int kShrinkAfter = 20;
    static constexpr int kGrowAfter = 24;
    // The first mismatches of each game are reported; a game's later ones are only counted.
    static constexpr int kMismatchesReported = 2;
    // A card's rounded corners may show the table or the edge of the pile under it, depending on the order
    // it was drawn in: up to four or five pixels a card, and a stock click redraws three cards; a stale
    // picture differs by hundreds (the thinnest stale strip seen, a card edge beside a pile, by 266).
    static constexpr int kCornerPixels = 48;

    // The table widget's picture as the window system would show it.
    QImage shownTable() { return table()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The picture of a full redraw of the game as it stands, made on the back buffer, which is then
    // given back as it was.
    static QImage redrawnTable()
    {
        const QImage kept = gBackBuffer.copy();
        fnEraseTable(DrawSurface::BackBuffer);
        bool outside = false;
        fnRedrawTable(DrawSurface::BackBuffer, false, true, outside);
        // The cards a click game holds selected are marked over the table, as after the program's own
        // redraws.
        fnDrawSelectedCards(DrawSurface::BackBuffer, false);
        QImage shown(gWindowSurface.size(), QImage::Format_RGB32);
        shown.fill(Qt::black);
        {
            QPainter painter(&shown);
            painter.drawImage(QPoint(0, 0), gBackBuffer,
                QRect(0, fnTableScrollPosition(), gWindowSurface.width(), gWindowSurface.height()));
        }
        gBackBuffer = kept;
        return shown;
    }

    // Two pixels differ visibly when a colour channel differs by more than a little: the rounded corners
    // of a card are blended with what lay under them when the card was drawn, which a redraw in another
    // order gives a few steps lighter or darker. A stale picture differs by far more.
    static bool visiblyDifferent(QRgb a, QRgb b)
    {
        constexpr int kBlendSteps = 40;
        return std::abs(qRed(a) - qRed(b)) > kBlendSteps || std::abs(qGreen(a) - qGreen(b)) > kBlendSteps
            || std::abs(qBlue(a) - qBlue(b)) > kBlendSteps;
    }

    // The pointer leaves the table, then the picture is compared; a difference is reported with the
    // action, the game and the line, and the first few pairs of pictures are kept beside the tests.
    void expectScreenShowsTable(const std::string& action)
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(table(), &leave);
        pumpEvents(1);
        ++mChecks;
        const QImage shown = shownTable();
        const QImage redrawn = redrawnTable();
        if (shown.size() != redrawn.size()) {
            ADD_FAILURE() << where(action) << ": the window shows " << shown.width() << "x" << shown.height()
                          << ", the table is " << redrawn.width() << "x" << redrawn.height();
            return;
        }
        int differing = 0;
        QRect area;
        for (int y = 0; y < shown.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(redrawn.constScanLine(y));
            for (int x = 0; x < shown.width(); ++x) {
                if (visiblyDifferent(a[x], b[x])) {
                    ++differing;
                    area = area.united(QRect(x, y, 1, 1));
                }
            }
        }
        if (differing <= kCornerPixels)
            return;
        ++mMismatches;
        if (++mGameMismatches > kMismatchesReported)
            return;
        // Named by the test, as several tests of this kind run side by side in one folder.
        const QString stem = QCoreApplication::applicationDirPath() + QStringLiteral("/screen_mismatch_")
            + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())
            + QStringLiteral("_") + QString::number(mMismatches);
        shown.save(stem + QStringLiteral("_shown.png"));
        redrawn.save(stem + QStringLiteral("_redrawn.png"));
        ADD_FAILURE() << where(action) << ": " << differing << " pixels differ within (" << area.x() << ", "
                      << area.y() << ", " << area.width() << " x " << area.height() << "); pictures at "
                      << stem.toStdString() << "_*.png";
    }

    std::string where(const std::string& action) const
    {
        return action + " (" + mGame + ", line " + std::to_string(mLine + 1) + ")";
    }

    // The pointer rests on a point of the table with no button held.
    void hover(QPoint at)
    {
        QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(table()->mapToGlobal(at)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(table(), &event);
    }

    void rightClick(QPoint at)
    {
        send(QEvent::MouseButtonPress, at, 1000, Qt::RightButton);
        send(QEvent::MouseButtonRelease, at, 10, Qt::RightButton);
    }

    // Two clicks within the double-click time, as the window system delivers them.
    void doubleClick(QPoint at)
    {
        send(QEvent::MouseButtonPress, at, 1000);
        send(QEvent::MouseButtonRelease, at);
        send(QEvent::MouseButtonDblClick, at);
        send(QEvent::MouseButtonRelease, at);
    }

    // The middle of the top card of the first non-empty tableau pile from `from` on, or of the first pile.
    static QPoint someTopCard(int from)
    {
        for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
            const int pile = (from + i) % std::max(1, fnTableauPilesInPlay());
            const std::string name = fnTableauPile(pile).Name();
            if (!gFilaPiles.line(pile).empty()) {
                QPoint corner;
                return spotPoint({name, 0}, corner);
            }
        }
        QPoint corner;
        return spotPoint({fnTableauPile(0).Name(), 0}, corner);
    }

    static std::string tableNow()
    {
        StringList snapshot;
        fnSnapshotTable(snapshot);
        std::string text;
        for (int i = 0; i < snapshot.count(); ++i)
            text += snapshot.at(i) + "\n";
        return text;
    }

    void waitForInput()
    {
        for (int i = 0; i < 200
             && (fnInputFilterMode() != TInputFilterMode::Normal
                 || QApplication::activeModalWidget() != nullptr);
             ++i)
            pumpEvents(10);
    }

    // A click on a card that may or may not move something is compared, and a move it made is taken back;
    // a card it chose for a group is let go by a click on it, as the player lets it go (an undo would not).
    void probe(const std::string& action, QPoint at, const std::function<void(QPoint)>& act)
    {
        const std::string before = tableNow();
        act(at);
        waitForInput();
        expectScreenShowsTable(action);
        if (fnSelectionPending()) {
            click(at);
            waitForInput();
            expectScreenShowsTable("click again after " + action);
        }
        for (int undo = 0; undo < 3 && tableNow() != before; ++undo) {
            mnuUndoClick();
            expectScreenShowsTable("undo after " + action);
        }
        EXPECT_EQ(tableNow(), before) << where("undo after " + action);
    }

    // A pick in an operator box or a press of the game's own button, through the window's own controls.
    bool useControl(const TPlayMove& move, std::string& why)
    {
        if (move.Button) {
            auto* button = frmMain->findChild<QPushButton*>(QStringLiteral("btn_during_Game"));
            if (button == nullptr || !button->isVisible()) {
                why = "the game's button is not shown";
                return false;
            }
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
        auto* box = frmMain->findChild<QListWidget*>(QStringLiteral("lbListBox%1").arg(move.Pick->Box));
        if (box == nullptr || !box->isVisible() || box->item(move.Pick->Item) == nullptr) {
            why = "the operator box is not shown";
            return false;
        }
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier,
            box->visualItemRect(box->item(move.Pick->Item)).center());
        return true;
    }

    // Plays one recorded line as the player would: the stock and the clicks by clicks on their cards, a move
    // by a drag, an operator or the game's button through its control.
    bool playLine(const std::string& line, std::string& why)
    {
        TPlayMove move;
        if (!fnParsePlayMove(line, move, why))
            return false;
        const std::string before = tableNow();
        QPoint corner;
        if (move.Stock) {
            click(spotPoint({"Mazzo", 0}, corner));
        } else if (move.Pick || move.Button) {
            if (!useControl(move, why))
                return false;
        } else if (move.Click) {
            const QPoint at = spotPoint({move.Source, move.FromSlot}, corner);
            switch (*move.Click) {
            case TTableClick::Left:
                click(at);
                break;
            case TTableClick::Right:
                rightClick(at);
                break;
            case TTableClick::Double:
                doubleClick(at);
                break;
            case TTableClick::Ctrl:
                click(at, Qt::ControlModifier);
                break;
            }
        } else {
            QPoint targetCorner;
            const QPoint from = spotPoint({move.Source, move.FromSlot}, corner);
            spotPoint({move.Target, move.ToSlot}, targetCorner);
            drag(from, targetCorner + (from - corner));
        }
        waitForInput();
        if (tableNow() == before) {
            why = "the table did not take it";
            return false;
        }
        return true;
    }

    // Deals the recorded game (giving up the one in progress) and plays its lines with the occasional
    // actions between them.
    void playGame(const TRecordedGame& recorded, int lines, const std::string& savedFile)
    {
        {
            TScopedMessageRecorder answers;
            if (fnConfirmQuitGame("") && !fnEndGame()) {
                fnSetSetting(TSettingsStore::GameNumber, recorded.Number);
                fnSelectGame(recorded.Id, gMainGame->GameNameById(recorded.Id),
                    fnGetSetting(TSettingsStore::PlayerName), TGameNumberMode::Keep, true);
            }
        }
        waitForInput();
        mLine = -1;
        expectScreenShowsTable("the deal");
        const QSize size = frmMain->size();
        bool opened = false;
        bool restarted = false;
        bool bookmarked = false;
        bool wentBack = false;
        const int last = std::min<int>(lines, static_cast<int>(recorded.Moves.size()) - 1);
        for (mLine = 0; mLine < last; ++mLine) {
            if (mLine == kSaveAt) {
                TScopedFileDialogAnswers file({savedFile});
                mnuSaveClick();
                expectScreenShowsTable("save");
            }
            if (mLine == kBookmarkAt && !bookmarked) {
                TScopedMessageRecorder answers;
                fnInsertBookmark();
                waitForInput();
                expectScreenShowsTable("bookmark");
                bookmarked = true;
            }
            // The pointer rests on a card while the next line is played.
            if (mLine % 7 == 2)
                hover(someTopCard(mLine));
            const std::string& line = recorded.Moves[static_cast<std::size_t>(mLine)];
            std::string why;
            if (!playLine(line, why)) {
                ADD_FAILURE() << where(line) << ": " << why;
                return;
            }
            expectScreenShowsTable(line);
            // While cards are chosen for a group, undo, redo and the probing clicks wait: an undo lets the
            // choice go and a probing click could complete the group, so the recorded line after would not be
            // taken.
            const bool choosing = fnSelectionPending();
            if (mLine % 5 == 4 && !choosing) {
                hover(someTopCard(mLine + 1));
                mnuUndoClick();
                expectScreenShowsTable("undo");
                hover(someTopCard(mLine + 2));
                mnuRedoClick();
                expectScreenShowsTable("redo");
            }
            if (mLine % 6 == 3 && !choosing)
                probe("right click", someTopCard(mLine + 3), [&](QPoint at) { rightClick(at); });
            if (mLine % 9 == 7 && !choosing)
                probe("double click", someTopCard(mLine + 4), [&](QPoint at) { doubleClick(at); });
            if (mLine % 8 == 5 && !choosing)
                // A click may select the card for a move by clicks; a second click on it lets it go.
                probe("click", someTopCard(mLine + 1), [&](QPoint at) {
                    click(at);
                    click(at);
                });

            if (mLine == kGoToBookmarkAfter && bookmarked && !wentBack) {
                TScopedMessageRecorder answers;
                fnGoToBookmark();
                waitForInput();
                expectScreenShowsTable("go to bookmark");
                wentBack = true;
                mLine = kBookmarkAt - 1;
            } else if (mLine == kOpenAfter && !opened) {
                TScopedMessageRecorder answers;
                TScopedFileDialogAnswers file({savedFile});
                mnuOpenSavedGameClick();
                waitForInput();
                expectScreenShowsTable("open");
                opened = true;
                mLine = kSaveAt - 1;
            } else if (mLine == kRestartAfter && !restarted) {
                TScopedMessageRecorder answers;
                mnuRestartGameClick();
                waitForInput();
                expectScreenShowsTable("restart");
                restarted = true;
                mLine = -1;
            } else if (mLine == kShrinkAfter || mLine == kGrowAfter) {
                frmMain->resize(mLine == kShrinkAfter ? size - QSize(60, 40) : size);
                for (int i = 0; i < 300 && (gMainGame->RelayoutPending != 0); ++i)
                    pumpEvents(10);
                expectScreenShowsTable("resize");
            }
        }
        TScopedMessageRecorder answers;
        mnuNewClick();
        waitForInput();
        expectScreenShowsTable("new game");
    }

    std::string mGame;
    int mLine = -1;
    int mChecks = 0;
    int mMismatches = 0;
    int mGameMismatches = 0;
};
