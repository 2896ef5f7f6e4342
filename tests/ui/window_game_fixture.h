#pragma once

#include "foundation/files.h"
#include "foundation/program_state.h"
#include "model/game_rules.h"
#include "model/grid_slots.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"
#include "platform/message_box.h"
#include "rendering/card_position.h"
#include "rendering/surfaces.h"
#include "ui/main_window.h"
#include "ui/program_entry.h"
#include "ui/table_widget.h"

#include "program_home.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The whole program run inside a test process and driven as a player drives it: the start in an empty
// home folder, the recorded winning lines of the catalogue, and mouse events sent to the table widget.

// Lets the event loop run for that many milliseconds.
inline void pumpEvents(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A recorded winning line: the game id, its 13-digit game number and one move a line.
struct TRecordedGame {
    int Id = -1;
    std::string Number;
    std::vector<std::string> Moves;
};

// The recorded winning lines among the catalogue's sources.
inline std::filesystem::path catalogueWinsFolder()
{
    return std::filesystem::path(KESTROW_SOURCE_DIR) / "data" / "catalogue" / "wins";
}

inline bool readRecordedGame(const std::filesystem::path& file, TRecordedGame& game)
{
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line))
        return false;
    std::istringstream head(line);
    if (!(head >> game.Id >> game.Number))
        return false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            game.Moves.push_back(line);
    }
    return !game.Moves.empty();
}

// A pile's name and the 1-based slot of a card in it, as the recorded lines write them ("Fila3:4"); slot
// 0 is the top card.
struct TPileSpot {
    std::string Pile;
    int Slot = 0;
};

inline TPileSpot parseSpot(std::string text)
{
    while (!text.empty() && text.front() == ' ')
        text.erase(text.begin());
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    TPileSpot spot;
    const std::size_t colon = text.find(':');
    spot.Pile = text.substr(0, colon);
    if (colon != std::string::npos)
        spot.Slot = std::stoi(text.substr(colon + 1));
    return spot;
}

inline const std::string& pileLineByName(const std::string& pile)
{
    if (pile == "Mazzo_Vis")
        return gMazzoPiles.line(kWasteLine);
    if (pile == "Mazzo")
        return gMazzoPiles.line(kStockLine);
    const int index = TPileRef::Parse(pile).Index;
    if (pile.rfind("Dest", 0) == 0)
        return gDestPiles.line(index);
    if (pile.rfind("Appogg", 0) == 0)
        return gAppoggPiles.line(index);
    return gFilaPiles.line(index);
}

// The whole program run inside the test process with its data in a temporary home, driven by a step
// routine that the event loop calls every 10 ms until it answers true.
class TWindowGameFixture : public ProgramHome {
protected:
    int run(const std::function<bool()>& step)
    {
        QTimer poll;
        bool busy = false;
        bool finished = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (busy || finished || frmMain == nullptr || !frmMain->isVisible())
                return;
            busy = true;
            finished = step();
            busy = false;
        });
        poll.start(10);
        return fnRunProgram();
    }

    TTableWidget* table() const { return frmMain ? frmMain->findChild<TTableWidget*>() : nullptr; }

    // Sends one mouse event to the table widget as the window system delivers it.
    void send(QEvent::Type type, QPoint at, ulong gap = 10, Qt::MouseButton button = Qt::LeftButton,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        TTableWidget* widget = table();
        const Qt::MouseButtons held
            = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)),
            type == QEvent::MouseMove ? Qt::NoButton : button, held, modifiers);
        mTime += gap;
        event.setTimestamp(mTime);
        QApplication::sendEvent(widget, &event);
    }

    void drag(QPoint from, QPoint to)
    {
        send(QEvent::MouseButtonPress, from, 1000);
        for (int step = 1; step <= 4; ++step)
            send(QEvent::MouseMove, from + (to - from) * step / 4);
        send(QEvent::MouseButtonRelease, to);
    }

    void click(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseButtonPress, at, 1000, Qt::LeftButton, modifiers);
        send(QEvent::MouseButtonRelease, at, 10, Qt::LeftButton, modifiers);
    }

    // The table's point (widget coordinates) of the card at a slot of a pile: the middle of the part of
    // it that shows. For an empty pile, the middle of its place.
    static QPoint spotPoint(const TPileSpot& spot, QPoint& cardCorner)
    {
        const std::string& line = pileLineByName(spot.Pile);
        const int slots = fnPileSlotCount(line);
        const int skip = spot.Slot == 0 || slots == 0 ? 0 : slots - spot.Slot;
        const int index = spot.Pile.rfind("Mazzo", 0) == 0 ? 0 : TPileRef::Parse(spot.Pile).Index;
        int left = fnPileCardLeft(spot.Pile, index, skip, false);
        int top = fnPileCardTop(spot.Pile, index, skip, false);
        int shown = gCardHeight;
        if (skip > 0)
            shown = fnPileCardTop(spot.Pile, index, skip - 1, false) - top;
        // A row of slots (the memory, gap and board games) names a card by its slot from the left, gaps
        // counted.
        constexpr int kRowOfSlotsStyle = 9;
        if (spot.Slot > 0 && spot.Pile.rfind("Fila", 0) == 0
            && gGameRules[Rule::TableauFanStyle] == kRowOfSlotsStyle) {
            left = fnTableauSlotX(spot.Slot - 1, index);
            top = fnTableauY(index);
            shown = gCardHeight;
        }
        const int scroll = fnTableScrollPosition();
        cardCorner = QPoint(left, top - scroll);
        return {left + gCardWidth / 2, top - scroll + std::max(1, shown / 2)};
    }

    ulong mTime = 0;
};
