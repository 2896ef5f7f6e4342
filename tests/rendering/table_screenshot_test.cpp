/*
 * Deals three games at two window sizes, draws each table on the back buffer and measures how much
 * of every placed pile differs from the bare background. The order matters: the deal sets the
 * rules and the layout sets the positions read here, and the redraw supplies the pixels that are
 * measured.
 */
#include "table_window_fixture.h"

#include "model/pile_geometry.h"
#include "model/pile_model.h"

#include <QDir>

#include <string>

namespace {

class TableScreenshot : public TableWindowFixture {
protected:
    void TearDown() override
    {
        fnSetProgramFolder("");
        TableWindowFixture::TearDown();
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
            // The failure message of a pile gives only its coordinates, so the trace adds the game
            // and the width.
            SCOPED_TRACE(std::string(game.name) + " " + std::to_string(size.width()));
            dealAndLayOut(game.id, "1234567", size, game.letter);
            redrawTable();

            std::vector<QRect> piles;
            for (int i = 0; i < gGameRules[Rule::TableauCount]; ++i)
                piles.push_back(QRect(fnTableauX(i), fnTableauY(i), gCardWidth, gCardHeight));
            // Unscrolled rows are used because the back buffer holds the table itself, not the
            // part seen through the window.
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
                // A pile that is not on the table lies outside the back buffer and would count as
                // 0 covered, failing the check below.
                if (pile.x() <= -10000 || pile.y() <= -10000)
                    continue;
                // For a card of 71 by 96 pixels, 5 percent means at least 341 differing pixels.
                EXPECT_GT(fnTableCoveredShare(pile), 0.05) << pile.x() << "," << pile.y();
            }
            const QString file = QDir::current().filePath(
                QStringLiteral("table_%1_%2.png").arg(QString::fromLatin1(game.name)).arg(size.width()));
            // Game and width in the name keep the six pictures from overwriting each other.
            EXPECT_TRUE(gBackBuffer.save(file)) << file.toStdString();
        }
    }
}

} // namespace
