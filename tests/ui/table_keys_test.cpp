#include "table_window_fixture.h"

#include "platform/file_dialogs.h"
#include "platform/window/help_window.h"
#include "play/moves/autoplay.h"
#include "rendering/status_bar.h"
#include "ui/clock_timer.h"
#include "ui/command_actions.h"
#include "ui/commands.h"
#include "ui/status_bars.h"
#include "ui/table_key_commands.h"

#include <QAction>
#include <QPaintEvent>
#include <QRegion>

#include <set>
#include <string>
#include <vector>

// The table's key table as the player uses it: each key pressed on the table of the program's main window,
// and what it visibly does.

namespace {

// What a key may change, taken before and after it.
struct TTableState {
    StringList Table;
    std::string Number;
    int Waste = 0;
    bool InProgress = false;
    bool Autoplay = false;
};

TTableState tableState()
{
    TTableState state;
    fnSnapshotTable(state.Table);
    state.Number = fnGetSetting(TSettingsStore::GameNumber);
    state.Waste = fnPileCardCount(gMazzoPiles.line(kWasteLine));
    state.InProgress = fnGetFlag(kFlagGameInProgress);
    state.Autoplay = gAutoplaySwitch.Down;
    return state;
}

bool helpWindowShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<C_THelpWindow*>(widget) != nullptr && widget->isVisible())
            return true;
    return false;
}

void hideHelpWindows()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<C_THelpWindow*>(widget) != nullptr)
            widget->hide();
}

// What a key did: the states around it, the message boxes and the modal windows it brought up.
struct TKeyEffect {
    TTableState Before;
    TTableState After;
    std::vector<std::string> Messages;
    std::vector<QString> Modals;
    bool Help = false;

    bool Nothing() const
    {
        return After.Table == Before.Table && After.Number == Before.Number
            && After.Autoplay == Before.Autoplay && Messages.empty() && Modals.empty() && !Help;
    }
    bool OnlyMessage(const std::string& text) const
    {
        return After.Table == Before.Table && Messages == std::vector<std::string> {text} && Modals.empty();
    }
    // A new deal (the question whether to quit the game in progress may come first).
    bool NewDeal() const
    {
        for (const std::string& text : Messages)
            if (text != "Quit this game?")
                return false;
        return After.InProgress && After.Number != Before.Number && Modals.empty();
    }
};

struct TKeyCase {
    const char* Name;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    bool (*Expected)(const TKeyEffect&);
};

const TKeyCase kKeyCases[] = {
    {"Space clicks the stock", Qt::Key_Space, {},
        [](const TKeyEffect& e) { return e.After.Waste == e.Before.Waste + 1 && e.Messages.empty(); }},
    {"Ctrl+Z undoes", Qt::Key_Z, Qt::ControlModifier,
        [](const TKeyEffect& e) { return e.After.Waste == e.Before.Waste - 1; }},
    {"Ctrl+Y redoes", Qt::Key_Y, Qt::ControlModifier,
        [](const TKeyEffect& e) { return e.After.Waste == e.Before.Waste + 1; }},
    {"Ctrl+F2 restarts the deal", Qt::Key_F2, Qt::ControlModifier,
        [](const TKeyEffect& e) {
            return e.After.Waste == 0 && e.After.Number == e.Before.Number && e.Modals.empty();
        }},
    {"Ctrl+Z with nothing to undo does nothing", Qt::Key_Z, Qt::ControlModifier,
        [](const TKeyEffect& e) { return e.Nothing(); }},
    {"F7 turns Autoplay over", Qt::Key_F7, {},
        [](const TKeyEffect& e) { return e.After.Autoplay != e.Before.Autoplay; }},
    {"Ctrl+F7 turns it back", Qt::Key_F7, Qt::ControlModifier,
        [](const TKeyEffect& e) { return e.After.Autoplay != e.Before.Autoplay; }},
    {"F4 shows the statistics", Qt::Key_F4, {},
        [](const TKeyEffect& e) {
            return e.Messages.empty() && e.Modals == std::vector<QString> {QStringLiteral("frmStatistics")};
        }},
    {"F5 shows the game information", Qt::Key_F5, {},
        [](const TKeyEffect& e) {
            return e.Messages.empty() && e.Modals == std::vector<QString> {QStringLiteral("frmAboutGame")};
        }},
    {"Ctrl+U shows the options", Qt::Key_U, Qt::ControlModifier,
        [](const TKeyEffect& e) {
            return e.After.Table == e.Before.Table && e.Messages.empty()
                && e.Modals == std::vector<QString> {QStringLiteral("frmOptions")};
        }},
    {"Ctrl+P pauses nothing", Qt::Key_P, Qt::ControlModifier,
        [](const TKeyEffect& e) { return e.Nothing(); }},
    {"F8 only repaints", Qt::Key_F8, {}, [](const TKeyEffect& e) { return e.Nothing(); }},
    {"F9 does nothing", Qt::Key_F9, {}, [](const TKeyEffect& e) { return e.Nothing(); }},
    {"Ctrl+F11 does nothing", Qt::Key_F11, Qt::ControlModifier,
        [](const TKeyEffect& e) { return e.Nothing(); }},
    {"Page Down does nothing", Qt::Key_PageDown, {}, [](const TKeyEffect& e) { return e.Nothing(); }},
    {"Ctrl+F1 shows the rules", Qt::Key_F1, Qt::ControlModifier,
        [](const TKeyEffect& e) { return e.Help && e.Messages.empty(); }},
    {"Ctrl+Shift+F picks a favourite", Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier,
        [](const TKeyEffect& e) {
            return e.OnlyMessage("There are no games in your list of favorite games.");
        }},
    {"F2 deals a new game", Qt::Key_F2, {}, [](const TKeyEffect& e) { return e.NewDeal(); }},
    {"Shift+F2 deals a new game", Qt::Key_F2, Qt::ShiftModifier,
        [](const TKeyEffect& e) { return e.NewDeal(); }},
    {"Ctrl+Shift+A deals a random game", Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier,
        [](const TKeyEffect& e) { return e.NewDeal(); }},
    {"Ctrl+F12 opens the chooser (the window's own shortcut)", Qt::Key_F12, Qt::ControlModifier,
        [](const TKeyEffect& e) { return e.Modals == std::vector<QString> {QStringLiteral("frmOpenGame")}; }},
    {"Ctrl+Q quits the game and opens the chooser", Qt::Key_Q, Qt::ControlModifier,
        [](const TKeyEffect& e) {
            return !e.After.InProgress && e.Modals == std::vector<QString> {QStringLiteral("frmOpenGame")};
        }},
};

class TableKeysInTheWindow : public TableWindowFixture {
protected:
    // Presses the key on the table with every modal window it opens closed again.
    static TKeyEffect pressKey(int keyCode, Qt::KeyboardModifiers modifiers)
    {
        TKeyEffect effect;
        effect.Before = tableState();
        hideHelpWindows();
        TScopedMessageRecorder messages;
        QTimer modalWatch;
        QObject::connect(&modalWatch, &QTimer::timeout, [&effect] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                effect.Modals.push_back(dialog->objectName());
                dialog->reject();
            }
        });
        modalWatch.start(20);
        key(keyCode, modifiers);
        modalWatch.stop();
        effect.Messages = messages.Texts();
        effect.After = tableState();
        effect.Help = helpWindowShown();
        hideHelpWindows();
        // The player comes back to the main window before the next key.
        frmMain->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frmMain));
        return effect;
    }
};

TEST_F(TableKeysInTheWindow, EveryKeyOfTheKeyTableDoesWhatItsCommandDoes)
{
    EXPECT_EQ(run([] {
        dealKlondike("1234567");
        for (const TKeyCase& c : kKeyCases) {
            const TKeyEffect effect = pressKey(c.Key, c.Modifiers);
            EXPECT_TRUE(c.Expected(effect))
                << c.Name << ": messages " << effect.Messages.size() << ", modals " << effect.Modals.size()
                << ", number " << effect.Before.Number << " -> " << effect.After.Number;
        }
    }),
        0);
}

TEST_F(TableKeysInTheWindow, SaveAndKeysDuringADrag)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string saved = folder.filePath(QStringLiteral("keys.gam")).toStdString();
    EXPECT_EQ(run([&saved] {
        dealKlondike("1234567");
        key(Qt::Key_Space);
        {
            // Ctrl+Shift+F12 saves through the save dialog; Ctrl+F12 without Shift is the chooser's.
            TScopedFileDialogAnswers answers({saved});
            key(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(answers.Requests().size(), 1u);
        }
        EXPECT_TRUE(QFile::exists(QString::fromStdString(saved)));

        // While a card is held the keyboard does nothing: neither the table's keys nor the window's.
        gMainGame->MoveMode = 0;
        const TTableState before = tableState();
        for (const auto& [code, modifiers] : std::vector<std::pair<int, Qt::KeyboardModifiers>> {
                 {Qt::Key_F2, {}}, {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Space, {}}}) {
            const QPoint card = pointOn("Fila6");
            press(card);
            moveTo(card + QPoint(30, 40));
            ASSERT_NE(gMainGame->HeldCard, 0);
            QTest::keyClick(window(), static_cast<Qt::Key>(code), modifiers);
            release(card);
            settle();
            const TTableState after = tableState();
            EXPECT_EQ(after.Number, before.Number) << code;
            EXPECT_EQ(after.Table, before.Table) << code;
        }
    }),
        0);
}

TEST(TableKeyCommands, EveryCommandOfTheKeyTableIsOneActionOfTheWindow)
{
    // The actions are those of the command table; no window is needed to read it. A command named twice
    // would make two actions, and a key would reach only one of them.
    std::set<std::string> names;
    for (const TCommandInfo& info : fnCommandTable())
        EXPECT_TRUE(names.insert(info.Name).second) << info.Name;
    for (int i = 0; i < static_cast<int>(TTableCommand::None); ++i) {
        const std::string name = fnTableKeyAction(static_cast<TTableCommand>(i));
        bool found = false;
        for (const TCommandInfo& info : fnCommandTable())
            found = found || name == info.Name;
        EXPECT_TRUE(found) << i << " " << name;
    }
}

} // namespace

// While the player does nothing, the one-second clock is the only thing the window repaints: its tick
// paints the time where it is shown, not the table and not the status bar, which shows no time.

namespace {

// The paints a widget gets, and the area they cover together.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    int Count = 0;
    QRegion Painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++Count;
            Painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

class IdleRepaints : public TableWindowFixture {};

} // namespace

TEST_F(IdleRepaints, AClockTickRepaintsNeitherTableNorStatusBarAndAPanelTextOnlyItsPanel)
{
    EXPECT_EQ(run([] {
        dealKlondike("1234567");
        fnSetFlag(kFlagClockRunning, true);
        fnSetTime(kTimeClockStart, fnTimeOfDayNow());
        int seconds = 0;
        gClockHooks.Now = [&seconds] { return fnGetTime(kTimeClockStart) + seconds / 86400.0; };
        // The first tick may still bring the hint under the pointer up to date.
        frmMain->UpdateClock(true);
        QTest::qWait(30);

        PaintWatch table(frmMain->Table());
        PaintWatch bar(frmMain->StatusBar());
        for (seconds = 1; seconds <= 3; ++seconds) {
            frmMain->UpdateClock(true);
            QTest::qWait(30);
        }
        gClockHooks.Now = nullptr;
        EXPECT_NE(gCaptionTexts.Time.find("0:00:03"), std::string::npos) << gCaptionTexts.Time;
        EXPECT_EQ(table.Count, 0);
        EXPECT_EQ(bar.Count, 0);

        gStatusPanelTexts[1] = gStatusPanelTexts[1] == "9" ? "8" : "9";
        frmMain->StatusBar()->RepaintChangedPanels();
        QTest::qWait(30);
        EXPECT_EQ(table.Count, 0);
        EXPECT_GE(bar.Count, 1);
        EXPECT_TRUE(frmMain->StatusBar()->PanelRect(1).contains(bar.Painted.boundingRect()))
            << bar.Painted.boundingRect().x() << "," << bar.Painted.boundingRect().width();
    }),
        0);
}
