#include "card_set_fixture.h"

#include "engine/background.h"
#include "engine/catalogue.h"
#include "engine/game_setup.h"
#include "engine/headless_game.h"
#include "engine/pile_geometry.h"
#include "engine/pile_model.h"
#include "layouts/layout_input.h"
#include "rendering/surfaces.h"
#include "rendering/table_erase.h"

#include <QDir>

#include <string>

namespace {

// The share of pixels of a card rectangle where the back buffer differs from the bare table.
double drawnShare(const QRect& rect)
{
    const QRect area = rect.intersected(gBackBuffer.rect());
    if (area.isEmpty())
        return 0;
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            differing += gBackBuffer.pixel(x, y) != gBackgroundBitmap.pixel(x, y) ? 1 : 0;
    return static_cast<double>(differing) / (area.width() * area.height());
}

class TableScreenshot : public CardSetFixture {
protected:
    void TearDown() override
    {
        gGameSetupHooks.MeasureWindow = nullptr;
        fnSetFlag(kFlagGameInProgress, false);
        fnClearPileLists();
        fnResizeWindowSurface(0, 0);
        fnSetTableBufferSize(0, 0);
        fnSetProgramFolder("");
        CardSetFixture::TearDown();
    }
};

// Klondike, FreeCell and Spider dealt and drawn at two window sizes: every pile the layout placed shows
// a card, a back or its empty-pile marker. The pictures are saved as table_<game>_<width>.png.
TEST_F(TableScreenshot, EveryPlacedPileShowsSomethingAfterADeal)
{
    ASSERT_TRUE(fnBuildCatalogueRows());
    struct Game {
        int id;
        const char* name;
        const char* letter;
    };
    for (const Game game : {Game {0, "klondike", "B"}, Game {6, "freecell", "B"}, Game {13, "spider", "M"}}) {
        for (const QSize size : {QSize(1024, 700), QSize(1600, 900)}) {
            SCOPED_TRACE(std::string(game.name) + " " + std::to_string(size.width()));
            std::string reason;
            ASSERT_TRUE(fnDealGameHeadless(game.id, "1234567", reason)) << reason;
            fnSetSetting(TSettingsStore::CardSizeLetter, game.letter);
            cards().ApplyCardSize();
            ASSERT_TRUE(cards().Load.LoadCardSet());
            gGameSetupHooks.MeasureWindow = [size] {
                TLayoutWindow window;
                window.ClientWidth = window.FormWidth = window.ScreenWidth = size.width();
                window.ClientHeight = window.FormHeight = window.ScreenHeight = size.height();
                return window;
            };
            fnResizeWindowSurface(size.width(), size.height());
            fnSetTableBufferSize(size.width(), size.height());
            fnRecalcTableLayout();
            C_TBackground background;
            background.PaintBackground(gBackgroundBitmap, 0, "", false, 0, 0);
            fnEraseTable(DrawSurface::BackBuffer);
            fnSetFlag(kFlagGameInProgress, true);
            bool outside = false;
            fnRedrawTable(DrawSurface::BackBuffer, false, true, outside);

            std::vector<QRect> piles;
            for (int i = 0; i < gGameRules[Rule::TableauCount]; ++i)
                piles.push_back(QRect(fnTableauX(i), fnTableauY(i), gCardWidth, gCardHeight));
            for (int i = 0; i < gGameRules[Rule::FoundationCount]; ++i)
                piles.push_back(QRect(gMainGame->StockFaceX.size()
                        ? gMainGame->FoundationFaceX[static_cast<std::size_t>(i)]
                        : 0,
                    gMainGame->FoundationFaceYUnscrolled[static_cast<std::size_t>(i)], gCardWidth,
                    gCardHeight));
            for (int i = 0; i < 2; ++i) {
                if (gMainGame->StockFaceX[static_cast<std::size_t>(i)] > -10000)
                    piles.push_back(QRect(gMainGame->StockFaceX[static_cast<std::size_t>(i)],
                        gMainGame->StockFaceYUnscrolled[static_cast<std::size_t>(i)], gCardWidth,
                        gCardHeight));
            }
            for (const QRect& pile : piles) {
                if (pile.x() <= -10000 || pile.y() <= -10000)
                    continue;
                EXPECT_GT(drawnShare(pile), 0.05) << pile.x() << "," << pile.y();
            }
            const QString file = QDir::current().filePath(
                QStringLiteral("table_%1_%2.png").arg(QString::fromLatin1(game.name)).arg(size.width()));
            EXPECT_TRUE(gBackBuffer.save(file)) << file.toStdString();
        }
    }
}

} // namespace
