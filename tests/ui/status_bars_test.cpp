/*
 * Renders a real status bar widget off screen and judges it by counting pixels, then checks the
 * arithmetic that sizes its panels. The panel texts live in the global gStatusPanelTexts, so a
 * test sets them first, grabs the bar as an image and examines one panel rectangle at a time. The
 * width tests call the scaling functions on the same widget and read the resulting widths back.
 * Message boxes raised on the way are collected by a recorder that lives as long as the fixture.
 */
#include "ui/status_bars.h"

#include "chooser_fixture.h"
#include "platform/message_box.h"
#include "play/session/startup.h"
#include "rendering/status_bar.h"

namespace {

// A status bar on its own, with the installed graphics module's icons.
class StatusBars : public ChooserFixture {
protected:
    void SetUp() override
    {
        ChooserFixture::SetUp();
        gGraphicsModule = fnLoadLibrary("QEL.RGF");
        // A fatal failure here keeps the test body from running, so no pixel count is taken
        // without the icons.
        ASSERT_NE(gGraphicsModule, 0);
        mBar.resize(700, 20);
    }

    void TearDown() override
    {
        // The texts are global and would otherwise carry over into the next test.
        gStatusPanelTexts.fill("");
        fnFreeLibrary(gGraphicsModule);
        gGraphicsModule = 0;
        ChooserFixture::TearDown();
    }

    // The pixels of a panel that are red, and those that differ from the bar's face.
    int red(const QImage& image, int panel) const
    {
        return count(
            image, panel, [](QColor c) { return c.red() > 150 && c.green() < 100 && c.blue() < 100; });
    }
    int drawn(const QImage& image, int panel) const
    {
        // The face colour is sampled near the bottom left corner of the panel, so that pixel must
        // stay free of text and icon.
        const QColor face = image.pixelColor(mBar.PanelRect(panel).left() + 1, mBar.height() - 2);
        return count(image, panel, [face](QColor c) { return c != face; });
    }
    template <typename Test> int count(const QImage& image, int panel, Test test) const
    {
        // Leaves out the top two rows, the last column and the last row, so nothing painted there
        // is counted.
        const QRect rect = mBar.PanelRect(panel).adjusted(0, 2, -1, -1);
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                n += test(image.pixelColor(x, y)) ? 1 : 0;
        return n;
    }

    TStatusBarWidget mBar;
    TScopedMessageRecorder mMessages;
};

TEST_F(StatusBars, PanelsAreDrawnWithTheirIconsAndSuitImages)
{
    gStatusPanelTexts = {"Stock", "1", "24 cards", "Build up in suit (ex. 2 [h] on Ace [h])", "No redeal"};
    const QImage image = mBar.grab().toImage();
    EXPECT_GT(red(image, 3), 20);
    EXPECT_EQ(red(image, 2), 0);
    // The stock icon is drawn before the word.
    const QRect icon(mBar.PanelRect(0).left() + 3, 2, 16, mBar.height() - 3);
    int iconPixels = 0;
    for (int y = icon.top(); y <= icon.bottom(); ++y)
        for (int x = icon.left(); x <= icon.right(); ++x)
            iconPixels += image.pixelColor(x, y) != image.pixelColor(1, mBar.height() - 2) ? 1 : 0;
    EXPECT_GT(iconPixels, 30);
    EXPECT_GT(drawn(image, 4), 0);
    EXPECT_EQ(drawn(image, 5), 0);

    // A rule too long for its panel stops at the panel's edge.
    gStatusPanelTexts = {"", "", "", std::string(300, 'W'), ""};
    const QImage clipped = mBar.grab().toImage();
    EXPECT_GT(drawn(clipped, 3), 0);
    EXPECT_EQ(drawn(clipped, 4), 0);
}

TEST_F(StatusBars, RibbonPanelsAreFittedToTheBarFont)
{
    // Text width 78 gives the design widths back. The last row has a zero in panel 6 and comes
    // back unchanged, although its text width of 90 is above 78.
    const struct {
        TRibbonPanelWidths Widths;
        int TextWidth;
        TRibbonPanelWidths Scaled;
    } cases[] = {
        {kRibbonStatusPanelWidths, 78, kRibbonStatusPanelWidths},
        {kRibbonStatusPanelWidths, 156, {160, 46, 108, 740, 196, 196, 184, 100}},
        {{10, 10, 10, 10, 10, 10, 0, 10}, 90, {10, 10, 10, 10, 10, 10, 0, 10}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fnScaledRibbonPanelWidths(c.Widths, c.TextWidth), c.Scaled) << c.TextWidth;

    fnScaleRibbonStatusPanels(mBar, 1024);
    EXPECT_TRUE(mMessages.Texts().empty());
    EXPECT_GT(gMainGame->StatusTextHeight, 0);
    const TRibbonPanelWidths once = mBar.RibbonPanelWidths();
    EXPECT_GT(once[3], once[0]);

    // A reference panel that is not of its design width is reported, and the scaling goes on with it.
    TRibbonPanelWidths odd = kRibbonStatusPanelWidths;
    odd[kRibbonReferencePanel] = 184;
    mBar.SetRibbonPanelWidths(odd);
    fnScaleRibbonStatusPanels(mBar, 1024);
    EXPECT_EQ(mMessages.Texts(), std::vector<std::string> {"Error SBC92"});
    // Starting from 184 ends within one pixel of the width reached from the design value.
    EXPECT_NEAR(mBar.RibbonPanelWidths()[kRibbonReferencePanel], once[kRibbonReferencePanel], 1);
}

TEST_F(StatusBars, ClassicPanelsGrowOnDenseScreensAndPanelFiveShrinksOnNarrowWindows)
{
    fnScaleStatusPanels(mBar, 96, 600);
    EXPECT_EQ(mBar.PanelWidths(), kStatusPanelWidths);
    fnScaleStatusPanels(mBar, 120, 600);
    EXPECT_EQ(mBar.PanelWidths()[0], 100);
    EXPECT_EQ(mBar.PanelWidths()[5], 117);

    // The order matters: panel five still holds 117 from the classic scaling, which 801 keeps. At
    // 800, the inclusive limit, it drops to 90.
    mBar.SetRibbonPanelWidths(kRibbonStatusPanelWidths);
    fnScaleRibbonStatusPanels(mBar, 801);
    EXPECT_EQ(mBar.PanelWidths()[5], 117);
    mBar.SetRibbonPanelWidths(kRibbonStatusPanelWidths);
    fnScaleRibbonStatusPanels(mBar, 800);
    EXPECT_EQ(mBar.PanelWidths()[5], 90);
}

} // namespace
