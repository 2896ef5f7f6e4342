#include "model/pile_geometry.h"
#include "play/play_fixture.h"
#include "rendering/status_bar.h"

#include <string>

// The status bar's rule text for a tableau pile of the catalogue's games, as the player reads it while
// pointing at the pile.

namespace {

using PileHintWording = PlayFixture;

// The example of the rule shows only the suits that the game's card faces show.
TEST_F(PileHintWording, TheRuleExampleShowsTheSuitsOfTheFaces)
{
    struct Case {
        const char* Game;
        const char* SuitsShown;
    };
    const Case cases[] = {
        {"Spider (One Suit)", "s"},
        {"Spider (Two Suits)", "hs"},
        {"Spider (Four Suits)", "hdcs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Game);
        const int id = gMainGame->GameIdByName(c.Game);
        ASSERT_GE(id, 0);
        deal(id);
        fnLayOutHeadlessTable();
        gMainGame->LoadPileHints(id);
        fnUpdatePileHint(false, fnTableauX(0) + 5, fnTableauY(0) + 5);
        const std::string& text = gStatusPanelTexts[3];
        EXPECT_TRUE(text.starts_with("Build down regardless of suit")) << text;
        for (std::size_t at = text.find('['); at != std::string::npos; at = text.find('[', at + 1)) {
            ASSERT_LT(at + 1, text.size());
            EXPECT_NE(std::string(c.SuitsShown).find(text[at + 1]), std::string::npos) << text;
        }
    }
}

} // namespace
