#include "built_catalogue_fixture.h"
#include "foundation/files.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "layouts/card_metrics.h"
#include "layouts/layout_input.h"
#include "layouts/layout_run.h"
#include "layouts/layouts.h"
#include "model/catalogue.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "platform/message_box.h"
#include "platform/one_based.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRect>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

// The layouts of the real catalogue, as the build compiles it into the program folder beside the
// tests: every game whose tableau layout is generic gets every pile it uses on the table, at every card
// size and in a small, a middle and a large window, and no two piles of a group on one spot. With the
// smallest cards, where every table has room, no card of the stock group lies over a foundation either: the
// two are drawn one after the other, so either order would hide part of the other.

namespace {

class CatalogueLayouts : public TBuiltCatalogueTest { };

TEST_F(CatalogueLayouts, EveryGenericGamePlacesItsPilesApart)
{
    const std::pair<int, int> windows[] = {{800, 600}, {1024, 768}, {1920, 1080}};
    int checked = 0;
    for (const std::string& row : *gMainGame->CatalogueRows) {
        int id = -1;
        ASSERT_TRUE(fnTryStrToInt(fnTrimRight(Copy(row, 5, 3)), id)) << row;
        fnSetSetting(TSettingsStore::GameId, std::to_string(id));
        gGameRules.Clear();
        ASSERT_TRUE(fnLoadGameParameters()) << row;
        for (const auto& [width, height] : windows) {
            const TLayoutInput game = fnGatherLayoutInput(fnHeadlessWindow(width, height));
            if (fnIsSpecialLayoutNumber(TLayoutCode::Parse(game.TableauCode).Number))
                break;
            for (const TCardSize& size : kCardSizes) {
                TLayoutInput in = game;
                ASSERT_TRUE(fnApplyCardSizeToLayoutInput(in, size.Letter));
                const TLayoutResult r = C_TLayouts().BuildLayout(in);
                const std::string what = row + " card " + size.Letter + " window " + std::to_string(width);
                EXPECT_EQ(r.Outcome, TLayoutOutcome::Generic) << what;
                for (const TPileGroup group :
                    {TPileGroup::Stock, TPileGroup::Foundation, TPileGroup::Tableau, TPileGroup::Reserve}) {
                    std::map<std::pair<int, int>, int> taken;
                    for (int i = 0; i < TPilePositions::Capacity(group); ++i) {
                        if (!fnIsPileInUse(in, group, i))
                            continue;
                        const int x = r.Positions.X(group, i);
                        const int y = r.Positions.Y(group, i);
                        EXPECT_TRUE(TPilePositions::IsPlaced(x) && TPilePositions::IsPlaced(y))
                            << what << " group " << static_cast<int>(group) << " pile " << i << " at " << x
                            << ", " << y;
                        const auto [at, fresh] = taken.try_emplace({x, y}, i);
                        EXPECT_TRUE(fresh) << what << " group " << static_cast<int>(group) << " piles "
                                           << at->second << " and " << i << " at " << x << ", " << y;
                    }
                }
                const auto cardAt = [&](TPileGroup group, int i) {
                    return QRect(
                        r.Positions.X(group, i), r.Positions.Y(group, i), in.CardWidth, in.CardHeight);
                };
                for (int s = 0; size.Letter == kCardSizes.back().Letter
                     && s < TPilePositions::Capacity(TPileGroup::Stock);
                     ++s) {
                    if (!fnIsPileInUse(in, TPileGroup::Stock, s))
                        continue;
                    for (int f = 0; f < TPilePositions::Capacity(TPileGroup::Foundation); ++f) {
                        if (!fnIsPileInUse(in, TPileGroup::Foundation, f))
                            continue;
                        EXPECT_FALSE(
                            cardAt(TPileGroup::Stock, s).intersects(cardAt(TPileGroup::Foundation, f)))
                            << what << " stock-group pile " << s << " over foundation " << f;
                    }
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(messages.Messages().empty());
}

} // namespace
