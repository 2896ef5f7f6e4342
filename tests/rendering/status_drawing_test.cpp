#include "rendering/status_drawing.h"

#include "model/score_caption.h"
#include "play/installed_game_fixture.h"
#include "play/session/startup.h"
#include "ui/ribbon_bars.h"

#include <QFont>
#include <QPainter>

namespace {

// The status panels drawn into an image with the installed graphics module's icons.
class StatusDrawing : public InstalledGameFixture {
protected:
    void SetUp() override
    {
        InstalledGameFixture::SetUp();
        gGraphicsModule = fnLoadLibrary(programFolder() + "QEL.RGF");
        ASSERT_NE(gGraphicsModule, 0);
        mImage = QImage(300, 20, QImage::Format_RGB32);
        mImage.fill(kBackground);
    }

    void TearDown() override
    {
        fnFreeLibrary(gGraphicsModule);
        gGraphicsModule = 0;
        InstalledGameFixture::TearDown();
    }

    static QFont panelFont()
    {
        QFont font(QStringLiteral("Tahoma"));
        font.setPointSize(8);
        return font;
    }

    static int advance(const char* text) { return QFontMetrics(panelFont()).horizontalAdvance(text); }

    // Pixels in the columns [left, right) that differ from the background, and those that are red.
    int changed(int left, int right) const
    {
        return count(left, right, [](QColor c) { return c != kBackground; });
    }
    int red(int left, int right) const
    {
        return count(
            left, right, [](QColor c) { return c.red() > 150 && c.green() < 100 && c.blue() < 100; });
    }

    template <typename Test> int count(int left, int right, Test test) const
    {
        int n = 0;
        for (int x = std::max(0, left); x < std::min(right, mImage.width()); ++x)
            for (int y = 0; y < mImage.height(); ++y)
                n += test(QColor(mImage.pixel(x, y))) ? 1 : 0;
        return n;
    }

    static inline const QColor kBackground {0, 128, 0};
    QImage mImage;
};

TEST_F(StatusDrawing, SuitMarksBecomeIconsBetweenTheTextRuns)
{
    {
        QPainter painter(&mImage);
        painter.setFont(panelFont());
        fnDrawTextWithSuits(
            "on [h] ok", painter, QRect(10, 0, 280, 20), Qt::SolidPattern, Qt::blue, Qt::black, 4, 2);
    }
    // The hearts image (12 pixels wide) follows "on " drawn from left + 3; nothing red before or after it.
    const int iconLeft = 10 + 3 + advance("on ");
    EXPECT_EQ(red(0, iconLeft), 0);
    EXPECT_GT(red(iconLeft, iconLeft + 12), 10);
    EXPECT_EQ(red(iconLeft + 12, 300), 0);
    // The text after the icon is drawn right after it; the brush colour passed in is not used.
    EXPECT_GT(changed(iconLeft + 12, iconLeft + 12 + advance(" ok")), 0);
    EXPECT_EQ(count(0, 300, [](QColor c) { return c == QColor(Qt::blue); }), 0);
    // Its image top is the icon line: the rows above it keep the background inside the icon's columns.
    for (int y = 0; y < 4; ++y)
        for (int x = iconLeft; x < iconLeft + 12; ++x)
            EXPECT_EQ(QColor(mImage.pixel(x, y)), kBackground) << x << "," << y;
}

TEST_F(StatusDrawing, PanelsStayInsideTheirRectangle)
{
    const std::string longText(200, 'W');
    {
        QPainter painter(&mImage);
        painter.setFont(panelFont());
        fnDrawTextWithSuits(
            longText + "[s]", painter, QRect(0, 0, 60, 20), Qt::SolidPattern, Qt::white, Qt::black, 4, 2);
        fnDrawPileStatusPanel("Tableau" + longText, painter, QRect(100, 0, 80, 20), Qt::SolidPattern,
            Qt::white, Qt::black, 2, 2);
    }
    EXPECT_GT(changed(0, 60), 0);
    EXPECT_EQ(changed(60, 100), 0);
    EXPECT_EQ(changed(180, 300), 0);
    // The pile-kind icon (16 pixels) sits at left + 3, the text starts 3 pixels after it.
    EXPECT_EQ(changed(100, 103), 0);
    EXPECT_GT(changed(103, 119), 20);
    EXPECT_EQ(changed(119, 121), 0);
    EXPECT_GT(changed(122, 180), 0);
}

TEST_F(StatusDrawing, SpadesAreWhiteOnlyOnTheShownBlackRibbon)
{
    std::string scheme = "Black";
    gStartUpHooks.RibbonColorScheme = [&scheme] { return scheme; };
    const auto whitePixels = [this](bool ribbonShown) {
        gStartUpHooks.RibbonVisible = [ribbonShown] { return ribbonShown; };
        mImage.fill(kBackground);
        {
            QPainter painter(&mImage);
            fnDrawTextWithSuits("[s]", painter, QRect(0, 0, 60, 20), Qt::NoBrush, Qt::white, Qt::black, 4, 2);
        }
        return count(0, 60, [](QColor c) { return c.lightness() > 200; });
    };
    EXPECT_GT(whitePixels(true), 10);
    EXPECT_EQ(whitePixels(false), 0);
    scheme = "Blue";
    EXPECT_EQ(whitePixels(true), 0);
    gStartUpHooks.RibbonVisible = nullptr;
    gStartUpHooks.RibbonColorScheme = nullptr;
}

TEST(ScoreCaption, BlankFillsTheScoreWithoutCuttingIt)
{
    const struct {
        const char* Score;
        const char* Caption;
    } cases[] = {
        {"7", "Score:  7   "}, {"-47", "Score:  -47 "}, {"1234", "Score:  1234"}, {"12345", "Score:  12345"}};
    for (const auto& c : cases) {
        fnShowScore(c.Score);
        EXPECT_EQ(gScoreCaption, c.Caption);
    }
    gScoreCaption.clear();
}

} // namespace
