#include "driven_session.h"

#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "model/main_game.h"
#include "platform/message_box.h"
#include "play/session/game_end.h"
#include "play/session/game_start.h"
#include "ui/chooser_form.h"
#include "ui/input_filter.h"
#include "ui/main_window.h"
#include "ui/program_entry.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <array>
#include <cstdio>
#include <random>
#include <string>

namespace {

constexpr std::array<const char*, 4> kGames = {"Klondike", "FreeCell", "Spider (One Suit)", "Yukon"};

void report(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// Answers every box at once as a player who goes ahead would: yes to questions, OK to the rest.
TMessageResult answer(const TMessageRequest& request)
{
    const bool question
        = request.Buttons == TMessageButtons::YesNo || request.Buttons == TMessageButtons::YesNoCancel;
    return question ? TMessageResult::Yes : TMessageResult::Ok;
}

class TDriver {
public:
    explicit TDriver(unsigned seed)
        : mRandom(seed)
        , mDealsLeft(pick(0, 3))
    {
    }

    // One look at the program; called by the timer while the program runs.
    void step()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* chooser = dynamic_cast<TfrmOpenGame*>(modal)) {
            reportStart("start: chooser");
            chooseGame(*chooser);
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
            return;
        }
        if (frmMain == nullptr || !frmMain->isVisible() || mClosing)
            return;
        if (!fnGetFlag(kFlagGameInProgress) || fnInputFilterMode() != TInputFilterMode::Normal)
            return;
        reportStart("start: resumed");
        if (mSinceAction.isValid() && mSinceAction.elapsed() < mPause)
            return;
        setMessagePresenter(answer);
        if (mDealsLeft > 0) {
            --mDealsLeft;
            newDeal();
        } else {
            mClosing = true;
            QTimer::singleShot(0, [] { frmMain->close(); });
        }
        mSinceAction.start();
        mPause = pick(0, 300);
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(mRandom); }

    const char* randomGame() { return kGames[static_cast<std::size_t>(pick(0, kGames.size() - 1))]; }

    void reportStart(const char* how)
    {
        if (!mStartReported)
            report(how);
        mStartReported = true;
    }

    void chooseGame(TfrmOpenGame& chooser)
    {
        chooser.tbAllGamesClick();
        QTreeWidget* all = chooser.Tree(TfrmOpenGame::ViewAllGames);
        const auto found = all->findItems(QString::fromLatin1(randomGame()), Qt::MatchExactly);
        if (found.isEmpty())
            return;
        all->setCurrentItem(found.front());
        chooser.btnOK->click();
    }

    // A new deal of a game, as the chooser starts one: the running game is given up (a lost game in
    // the statistics) and the choice written to the settings.
    void newDeal()
    {
        const std::string name = randomGame();
        const int id = gMainGame->GameIdByName(name);
        if (id < 0 || !fnConfirmQuitGame(""))
            return;
        // Told before the game ends: from then on the game saved at exit may go with it.
        report("end: game");
        if (!fnEndGame())
            fnSelectGame(id, name, fnGetSetting(TSettingsStore::PlayerName), TGameNumberMode::Draw, true);
    }

    std::mt19937 mRandom;
    int mDealsLeft = 0;
    bool mStartReported = false;
    bool mClosing = false;
    QElapsedTimer mSinceAction;
    int mPause = 0;
};

} // namespace

int fnRunDrivenSession(unsigned seed)
{
    TDriver driver(seed);
    QTimer poll;
    bool busy = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // A box shown by a step runs its own event loop; the step is not entered twice.
        if (busy)
            return;
        busy = true;
        driver.step();
        busy = false;
    });
    poll.start(10);
    return fnRunProgram();
}
