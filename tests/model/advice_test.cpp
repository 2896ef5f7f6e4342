/*
 * Checks how advice messages are shown, silenced and filled in. A recording function stands in for
 * the dialog: it stores each request in gShown and replies with gAnswer, so a test chooses the
 * player's reply beforehand and then counts what was presented. Both variables are shared by the
 * tests, so SetUp empties them before it installs the recorder, and TearDown takes the recorder
 * out before the base fixture goes.
 */
#include "model/advice.h"

#include "foundation/app_config.h"
#include "foundation/ini_file.h"
#include "play/game_flow_fixture.h"

namespace {

std::vector<TAdviceRequest> gShown;
TAdviceAnswer gAnswer;

TAdviceAnswer recordAdvice(const TAdviceRequest& request)
{
    gShown.push_back(request);
    return gAnswer;
}

class AdviceTest : public GameFlowFixture {
protected:
    void SetUp() override
    {
        GameFlowFixture::SetUp();
        gShown.clear();
        gAnswer = {};
        fnSetAdvicePresenter(recordAdvice);
    }
    void TearDown() override
    {
        fnSetAdvicePresenter(nullptr);
        GameFlowFixture::TearDown();
    }
};

TEST_F(AdviceTest, TickingTheBoxSilencesItsKeyUntilTheKeyIsDeleted)
{
    fnShowAdvice("Scroll down.", "Tower_Of_Pisa_Scrollbars");
    fnShowAdvice("Scroll down.", "Tower_Of_Pisa_Scrollbars");
    EXPECT_EQ(gShown.size(), 2U) << "not ticked: shown every time";

    // The third message still appears, because the tick arrives with its answer; only then is N
    // stored under the key. The next call with that key leaves the count at 3.
    gAnswer.DontShowAgain = true;
    fnShowAdvice2("Scroll down.", "Tower_Of_Pisa_Scrollbars");
    EXPECT_EQ(fnSettingsFile().ReadString("Show_Messages", "Tower_Of_Pisa_Scrollbars", ""), "N");
    fnShowAdvice("Scroll down.", "Tower_Of_Pisa_Scrollbars");
    EXPECT_EQ(gShown.size(), 3U);
    fnShowAdvice("Other.", "Screen_Under_256_Colors");
    EXPECT_EQ(gShown.size(), 4U) << "another key still shows";

    fnSettingsFile().DeleteKey("Show_Messages", "Tower_Of_Pisa_Scrollbars");
    fnShowAdvice("Scroll down.", "Tower_Of_Pisa_Scrollbars");
    EXPECT_EQ(gShown.size(), 5U);
}

TEST_F(AdviceTest, SilencedQuestionCountsAsYesButNotAnswered)
{
    const std::string ini = gDataFolder + "Crd_sz.dat";
    bool answered = true;
    // Accepts and silences the question in one answer. The second call is not presented, yet
    // returns true and sets answered to false, which lets a caller tell a stored yes from a fresh
    // one.
    gAnswer = {true, true};
    EXPECT_TRUE(fnShowAdviceOKCancel("Card size", "Change?", ini, answered, 2, "Ask", "Cards"));
    EXPECT_TRUE(answered);
    ASSERT_EQ(gShown.size(), 1U);
    EXPECT_EQ(gShown[0].Caption, "Card size");
    EXPECT_TRUE(fnShowAdviceOKCancel("Card size", "Change?", ini, answered, 2, "Ask", "Cards"));
    EXPECT_FALSE(answered);
    EXPECT_EQ(gShown.size(), 1U);
}

TEST_F(AdviceTest, OnlyTheFirstOccurrenceOfEachPlaceholderIsExpanded)
{
    std::string text = "[Program] and [Program]; [Program_qel] [GameNum_sw]/[GameNum_fw]";
    fnExpandProgramPlaceholders(text);
    EXPECT_EQ(text, "Kestrow Card Games 2010 and [Program]; Orvella 500/11");
}

} // namespace
