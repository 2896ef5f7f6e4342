#include "card_set_fixture.h"

#include "play/session/background.h"
#include "rendering/card_drawing.h"
#include "rendering/surfaces.h"

#include <QDir>

#include <array>
#include <cstdlib>
#include <string>

namespace {

// Every channel within a few levels of the table: a rim of the white card would stand out by far more.
bool closeTo(QRgb shown, QRgb table)
{
    constexpr int kTolerance = 32;
    return std::abs(qRed(shown) - qRed(table)) <= kTolerance
        && std::abs(qGreen(shown) - qGreen(table)) <= kTolerance
        && std::abs(qBlue(shown) - qBlue(table)) <= kTolerance;
}

using CardRowScreenshot = CardSetFixture;

// A row of faces and a back, and a short downward fan, drawn over the faded green table at sizes Z, B and
// N of the default set, saved as card_row_<letter>.png in the working folder. The extreme corner pixel of
// every card must show the table beneath it, up to the little of the card rim that the smallest sizes'
// anti-aliasing lets through there: a card's rounded corners blend into the table without a light halo.
TEST_F(CardRowScreenshot, FacesAndABackBlendIntoTheTableAtEverySize)
{
    for (const char* letter : {"Z", "B", "N"}) {
        SCOPED_TRACE(letter);
        fnSetSetting(TSettingsStore::CardSizeLetter, letter);
        cards().ApplyCardSize();
        ASSERT_TRUE(cards().Load.LoadCardSet());
        const int w = gCardWidth;
        const int h = gCardHeight;
        const int gap = w / 6;
        fnSetTableBufferSize(gap + 6 * (w + gap), 3 * gap + 2 * h + 2 * (h / 4));
        fnSetSetting(TSettingsStore::FadeBackground, "Y");
        C_TBackground background;
        background.PaintBackground(gBackBuffer, 0, "", false, 0, 0);
        const QImage felt = gBackBuffer;

        // Ace of hearts, queen of diamonds, ten of clubs, king of spades and the joker, then the back.
        const std::array<int, 5> faces = {1, 25, 36, 52, 209};
        std::vector<QPoint> corners;
        int x = gap;
        for (const int card : faces) {
            fnDrawCardFace(card, x, gap, TPileKind::None, -1, gBackBuffer, false, 0, -1);
            corners.push_back(QPoint(x, gap));
            x += w + gap;
        }
        fnDrawCardBack(x, gap, h, TPileKind::None, -1, gBackBuffer, false);
        corners.push_back(QPoint(x, gap));

        // A downward fan of three faces on the second row: the upper corners of a covering card show
        // the card beneath, its lower corners the table.
        gGameRules.Set(Rule::TableauFanStyle, 1);
        const int fanTop = 2 * gap + h;
        for (int i = 0; i < 3; ++i)
            fnDrawCardFace(
                40 - i * 13, gap, fanTop + i * (h / 4), TPileKind::Tableau, 0, gBackBuffer, false, 0, -1);
        gGameRules.Set(Rule::TableauFanStyle, 0);

        for (const QPoint p : corners) {
            for (const QPoint corner :
                {p, p + QPoint(w - 1, 0), p + QPoint(w - 1, h - 1), p + QPoint(0, h - 1)})
                EXPECT_TRUE(closeTo(gBackBuffer.pixel(corner), felt.pixel(corner)))
                    << corner.x() << "," << corner.y();
        }
        const QPoint lastFan(gap, fanTop + 2 * (h / 4));
        EXPECT_TRUE(
            closeTo(gBackBuffer.pixel(lastFan + QPoint(0, h - 1)), felt.pixel(lastFan + QPoint(0, h - 1))));

        const QString file = QDir::current().filePath(QStringLiteral("card_row_%1.png").arg(letter));
        EXPECT_TRUE(gBackBuffer.save(file)) << file.toStdString();
    }
}

} // namespace
