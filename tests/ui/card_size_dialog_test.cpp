/*
 * Drives the card size dialog through its real controls and checks what each way of closing it
 * leaves in the card size file, the settings and the list of loads. A test hands its clicks to
 * show, which queues them and opens the dialog; once that call returns, the test compares the
 * stored entries and loads with the automatic size noted in SetUp.
 */
#include "ui/card_size_dialog.h"

#include "card_loads_fixture.h"
#include "foundation/card_sizes.h"
#include "modal_answer.h"
#include "rendering/card_size_file.h"
#include "rendering/rotated_piles.h"
#include "ui/card_size_choice.h"
#include "ui/card_size_list_dialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Klondike laid out at the size the automatic choice gives it.
class CardSizeDialog : public CardLoadsFixture {
protected:
    void SetUp() override
    {
        CardLoadsFixture::SetUp();
        ASSERT_TRUE(fnSetupGame());
        fnAutoSelectCardSizeForWindow();
        mAutomatic = fnGetSetting(TSettingsStore::CardSizeLetter);
        // The loads of the set-up are dropped, so a test counts only those its own steps cause.
        mLoads.clear();
    }
    void TearDown() override
    {
        expectEveryModalAnswerTaken();
        CardLoadsFixture::TearDown();
    }

    // Shows the dialog, answered by the test, and tells whether a card sticks out of the table.
    bool show(std::function<void(TfrmChooseCardsSize&)> answer)
    {
        // The answer has to be queued first, because the call below returns only once the dialog
        // is closed.
        answerNextModal<TfrmChooseCardsSize>(std::move(answer));
        return fnShowChooseCardsSize(nullptr);
    }

    static C_TIni sizes() { return C_TIni(fnCardSizeFilePath()); }
    // The default "-" tells a missing key from one that is present but empty, which reads as "".
    static std::string own(int gameId) { return sizes().ReadString("Games", fnCardSizeGameKey(gameId), "-"); }
    static std::string advice(int gameId)
    {
        return sizes().ReadString("Show_Reset_Card_Size", fnCardSizeGameKey(gameId), "-");
    }

    // A step other than the one of the size in force.
    int otherStep() const { return mAutomatic == "M" ? 1 : 2; }

    // Letter chosen in SetUp before a test stores an own size, so it is what a reset has to return
    // to.
    std::string mAutomatic;
};

} // namespace

TEST_F(CardSizeDialog, OpensAtTheGamesOwnSizeOrTheSizeInForce)
{
    // The first case below rests on this: with no own size the track bar stands at the step of the
    // size in force, and 4 is the step of S.
    ASSERT_EQ(mAutomatic, "S") << "Klondike fits the headless window at size S";
    // The game's own letter ("" none), the track bar's step, and whether "Reset" is offered.
    const struct {
        const char* Own;
        int Step;
        bool Reset;
    } cases[] = {
        {"", 4, false},
        {"Z", 7, true},
        {"N", 1, true},
        // The smallest size has no step of its own: it stands beyond the steps, at the largest end.
        {"L", 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Own);
        C_TIni file = sizes();
        // Each pass overwrites the same key, and cancelling stores nothing, so no case depends on
        // the one before it.
        file.WriteString("Games", fnCardSizeGameKey(0), c.Own);
        int step = 0;
        bool reset = false;
        show([&](TfrmChooseCardsSize& dialog) {
            step = dialog.TrackBar1->value();
            reset = dialog.btnResetToDefault->isEnabled();
            dialog.btnCancel->click();
        });
        EXPECT_EQ(step, c.Step);
        EXPECT_EQ(reset, c.Reset);
    }
}

TEST_F(CardSizeDialog, OkKeepsTheChosenStepAsTheGamesOwnSizeAndDrawsItOnce)
{
    // An entry is planted here so that the later check for "" proves OK emptied it; without it the
    // key would be missing and read as "-".
    sizes().WriteString("Show_Reset_Card_Size", fnCardSizeGameKey(0), "N");
    // Any angle other than zero will do: it stands for a cached rotation that the size change must
    // discard.
    gRotationCacheAngles[0] = 30.0f;
    std::vector<bool> okEnabled;
    show([&](TfrmChooseCardsSize& dialog) {
        okEnabled.push_back(dialog.btnOK->isEnabled());
        dialog.TrackBar1->setValue(otherStep());
        okEnabled.push_back(dialog.btnOK->isEnabled());
        dialog.btnOK->click();
    });
    const std::string chosen = TfrmChooseCardsSize::PositionToSizeLetter(otherStep());
    EXPECT_EQ(okEnabled, (std::vector<bool> {false, true})) << "OK waits for a step other than the size in force";
    EXPECT_EQ(own(0), chosen);
    EXPECT_EQ(advice(0), "");
    // One entry means that moving the track bar loads nothing and OK loads once. With S in force,
    // otherStep gives 2, and the letter of step 2 is the single load expected.
    EXPECT_EQ(mLoads, std::vector<std::string> {chosen});
    EXPECT_EQ(gCardWidth, fnFindCardSize(chosen.front())->Width);
    EXPECT_EQ(gRotationCacheAngles[0], 0.0f) << "no rotated card of the old size is reused";
}

TEST_F(CardSizeDialog, CancelAfterMovingTheTrackBarChangesNothing)
{
    show([&](TfrmChooseCardsSize& dialog) {
        dialog.TrackBar1->setValue(otherStep());
        dialog.btnCancel->click();
    });
    // The key was never written, so "-" is expected here, not the "" that a reset leaves behind.
    EXPECT_EQ(own(0), "-");
    EXPECT_TRUE(mLoads.empty());
    EXPECT_EQ(fnGetSetting(TSettingsStore::CardSizeLetter), mAutomatic);
}

TEST_F(CardSizeDialog, ResetEmptiesTheGamesEntriesAndTheAutomaticSizeChoosesAgain)
{
    {
        C_TIni file = sizes();
        fnWriteGameCardSize(file, 0, 'Z');
        file.WriteString("Show_Reset_Card_Size", fnCardSizeGameKey(0), "N");
    }
    // Puts the stored Z in force, so that returning to the automatic size is a visible change; the
    // load this causes is cleared below.
    fnAutoSelectCardSizeForWindow();
    ASSERT_EQ(fnGetSetting(TSettingsStore::CardSizeLetter), "Z");
    mLoads.clear();

    // "No" keeps everything; "Yes" empties both values (the keys stay) and the size is chosen anew.
    for (TMessageResult answer : {TMessageResult::No, TMessageResult::Yes}) {
        // A new recorder for each pass starts with no texts, so exactly one question is expected
        // per pass.
        TScopedMessageRecorder answers(answer);
        show([](TfrmChooseCardsSize& dialog) {
            dialog.btnResetToDefault->click();
            // A dialog still open after the answer must be cancelled or show would not return; one
            // closed by the reset needs no further click.
            if (dialog.isVisible())
                dialog.btnCancel->click();
        });
        ASSERT_EQ(answers.Texts(), std::vector<std::string> {"Reset Klondike to the default card size?"});
    }
    EXPECT_EQ(own(0), "");
    EXPECT_EQ(advice(0), "");
    EXPECT_EQ(fnGetSetting(TSettingsStore::CardSizeLetter), mAutomatic);
    // The list is not cleared between the two passes, so a single entry also proves that "No"
    // loaded nothing.
    EXPECT_EQ(mLoads, std::vector<std::string> {mAutomatic});
}

TEST_F(CardSizeDialog, AllGamesListsTheOwnSizesAndResettingThemClosesBothDialogs)
{
    {
        C_TIni file = sizes();
        fnWriteGameCardSize(file, 0, 'M');
        // A key with an empty value counts as no own size, so game 7 must not appear in the list.
        file.WriteString("Games", fnCardSizeGameKey(7), "");
        fnWriteGameCardSize(file, 6, 'Z');
        fnWriteGameCardSize(file, 7999, 'Z');
    }
    fnAutoSelectCardSizeForWindow();
    mLoads.clear();
    std::vector<std::string> listed;
    bool resetOffered = false;
    TScopedMessageRecorder answers(TMessageResult::Yes);
    show([&](TfrmChooseCardsSize& dialog) {
        // The answer for the list is queued from inside the first dialog, before the click that
        // opens the second one on top of it.
        answerNextModal<TfrmChooseCardsSize2>([&](TfrmChooseCardsSize2& list) {
            for (int row = 0; row < list.lsbGames->count(); ++row)
                listed.push_back(list.lsbGames->item(row)->text().toStdString());
            resetOffered = list.btnResetAll->isEnabled();
            // Neither dialog is closed by hand in this pass: confirming the reset has to close
            // both, or show would not return.
            list.btnResetAll->click();
        });
        dialog.btnAllGames->click();
    });
    // Game 7999 is not in the catalogue: it has no name to show.
    EXPECT_EQ(listed, (std::vector<std::string> {"Klondike", "FreeCell"}));
    EXPECT_TRUE(resetOffered);
    EXPECT_EQ(answers.Texts(), std::vector<std::string> {"Reset all games to default card size?"});
    // This covers game 7999 too, which the list could not show but the reset must still empty.
    EXPECT_TRUE(fnGamesWithOwnCardSize(sizes()).empty());
    EXPECT_EQ(mLoads, std::vector<std::string> {mAutomatic}) << "the current game returns to the automatic size";

    // With no game of its own size the list offers no reset.
    show([&](TfrmChooseCardsSize& dialog) {
        answerNextModal<TfrmChooseCardsSize2>([&](TfrmChooseCardsSize2& list) {
            // The variable still holds true from the first visit, so false can only come from this
            // reading.
            resetOffered = list.btnResetAll->isEnabled();
            list.btnClose->click();
        });
        dialog.btnAllGames->click();
        dialog.btnCancel->click();
    });
    EXPECT_FALSE(resetOffered);
}
