#include "model/game_ids.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "ui/memory_end_dialog.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

// The result dialog of the memory games, filled from a finished table and shown offscreen: the page of the
// game, the counts with their points, the score to win, the total and the colour of the picture.

namespace {

class MemoryEndDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!gMainGame) {
            gMainGame = std::make_unique<TMainGame>();
            mOwnGame = true;
        }
        fnClearPileLists();
        gGameRules.Clear();
        fnSetFlag(kFlagGameInProgress, true);
    }

    void TearDown() override
    {
        fnSetMemoryEndPresenter({});
        fnClearPileLists();
        gGameRules.Clear();
        fnSetFlag(kFlagGameInProgress, false);
        if (mOwnGame)
            gMainGame.reset();
    }

    bool mOwnGame = false;
};

struct TPageCase {
    const char* What;
    int Game;
    int Misses;
    bool Won;
    int Page;
    // Matches, misses, their products, the score to win and the total as the dialog shows them.
    const char* Texts[6];
};

// The colour at the middle of a label's picture as the dialog shows it.
QRgb pictureColour(QLabel* picture)
{
    const QImage image = picture->grab().toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
}

TEST_F(MemoryEndDialog, ShowsTheFiguresOfEachGame)
{
    const TPageCase cases[] = {
        {"pairs, lost: five pairs and three misses", GameId::Pairs, 3, false, TfrmMemoryEnd::PagePairs,
            {"5", "3", "50", "-6", "40)", "-8"}},
        {"sequence, won: a run of three", GameId::AceToKing, 0, true, TfrmMemoryEnd::PageAceToKing,
            {"3", "0", "45", "0", "40)", "-8"}},
        {"twins: two twins, eight piles without", GameId::ForgetMeNot, 0, false,
            TfrmMemoryEnd::PageForgetMeNot, {"2", "8", "20", "0", "40)", "-8"}},
        {"concentration, won: five pairs and seven misses", GameId::Concentration, 7, true,
            TfrmMemoryEnd::PageConcentration, {"5", "7", "35", "-7", "40)", "-8"}},
    };
    for (const TPageCase& c : cases) {
        SCOPED_TRACE(c.What);
        fnClearPileLists();
        gGameRules.Set(Rule::GameId, c.Game);
        gGameRules.Set(Rule::TargetScore, 40);
        gGameRules.Set(Rule::TableauCount, 4);
        gMainGame->FaceDownTurns = static_cast<std::int16_t>(c.Misses);
        fnSetSetting(TSettingsStore::Score, "    -8");
        // Five pairs discarded, a run of ace, two, three on reserve 1, and ten piles of which 1 and 2 hold
        // the twins of their foundations.
        gMazzoPiles.setLine(kThirdStockLine, "001053002054003055004056005057");
        gAppoggPiles.setLine(0, "001002003");
        for (int j = 0; j < 10; ++j) {
            gDestPiles.setLine(j, fnZeroPad(1 + j, 3));
            gFilaPiles.setLine(j, fnZeroPad(j < 2 ? 53 + j : 20 + j, 3));
        }

        bool shown = false;
        fnSetMemoryEndPresenter([&](TfrmMemoryEnd& form) {
            shown = true;
            form.show();
            EXPECT_EQ(form.windowTitle(), c.Won ? "Game Won" : "Game Lost");
            EXPECT_EQ(form.Notebook1->currentIndex(), c.Page);
            const TfrmMemoryEnd::TPageLabels& page = form.Pages[static_cast<std::size_t>(c.Page)];
            QLabel* const labels[]
                = {page.Matches, page.Misses, page.TotMatches, page.TotMisses, page.ScoreToWin, page.Total};
            for (int k = 0; k < 6; ++k) {
                EXPECT_EQ(labels[k]->text().toStdString(), c.Texts[k])
                    << labels[k]->objectName().toStdString();
            }
            if (c.Page == TfrmMemoryEnd::PagePairs) {
                EXPECT_EQ(page.Upper->title().toStdString(), "Grid: 6 x 4");
            }
            const QRgb colour = pictureColour(page.Picture);
            EXPECT_EQ(qGreen(colour) > qRed(colour), c.Won);
            // The total lies over its picture.
            EXPECT_TRUE(page.Picture->geometry().intersects(page.Total->geometry()));
            form.close();
        });
        fnShowMemoryEndDialog(nullptr, c.Won);
        EXPECT_TRUE(shown);
    }
}

// The legend shows the points of each game on its page, in both places.
TEST_F(MemoryEndDialog, LegendShowsThePointsOfEachPage)
{
    const TfrmMemoryEnd form;
    const char* const points[TfrmMemoryEnd::PageCount][2]
        = {{"10", "-2"}, {"15", "-1"}, {"10", "0"}, {"7", "-1"}};
    for (int p = 0; p < TfrmMemoryEnd::PageCount; ++p) {
        const TfrmMemoryEnd::TPageLabels& page = form.Pages[static_cast<std::size_t>(p)];
        EXPECT_EQ(page.EachMatch->text().toStdString(), points[p][0]);
        EXPECT_EQ(page.EachMatch2->text().toStdString(), points[p][0]);
        EXPECT_EQ(page.EachMiss->text().toStdString(), points[p][1]);
        EXPECT_EQ(page.EachMiss2->text().toStdString(), points[p][1]);
        EXPECT_EQ(page.StartScore->text().toStdString(), "-52");
    }
}

// Any other game shows no result dialog.
TEST_F(MemoryEndDialog, OtherGamesShowNothing)
{
    gGameRules.Set(Rule::GameId, GameId::FourteenOut);
    bool shown = false;
    fnSetMemoryEndPresenter([&](TfrmMemoryEnd&) { shown = true; });
    fnShowMemoryEndDialog(nullptr, true);
    EXPECT_FALSE(shown);
}

} // namespace
