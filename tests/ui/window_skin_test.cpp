/*
 * Checks that applying a skin recolours the bars and the application's style sheet, and that
 * turning it off or failing to load it takes the colour away again. Two tests build the bars on a
 * bare window and read back the colours and flags the program keeps; the last runs the whole
 * program and measures the pixels its widgets draw. Skin data, program folder and style sheet are
 * shared by the whole process, so the fixture puts them back after a test.
 */
#include "ui/window_skin.h"

#include "chooser_fixture.h"
#include "foundation/window_skins.h"
#include "program_run.h"
#include "rendering/status_drawing.h"
#include "ui/command_actions.h"
#include "ui/commands.h"
#include "ui/ribbon_bars.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

#include <map>

namespace {

// The face colours of the program's own skins, as the art sources give them.
const QColor kGraphite(0x30, 0x34, 0x3a);
const QColor kHarvest(0xe6, 0xcf, 0xa4);

QColor buttonFace()
{
    // Read from the palette at the moment of the call, so the result follows the palette in force
    // then.
    return QGuiApplication::palette().color(QPalette::Button);
}

std::vector<QWidget*> everyBar()
{
    std::vector<QWidget*> bars {gMainCommandBars->MenuBar};
    // Bars is used from index 1 here; index 2 is the Time and Score bar that the last test
    // measures.
    for (int i = 1; i <= 4; ++i)
        bars.push_back(gMainCommandBars->Bars[i]);
    return bars;
}

// The colour most of the widget shows, as the screen would show it.
QColor mostShown(QWidget* widget)
{
    // Draws the widget into an image and counts its pixels by colour, so the background outweighs
    // text and icons. The widget must be at least one pixel in size, since the largest count is
    // taken from the map without asking whether it is empty.
    const QImage shot = widget->grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000];
    return QColor::fromRgb(std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
        return a.second < b.second;
    })->first);
}

bool near(const QColor& a, const QColor& b)
{
    // Allows 8 steps in each channel: a red of 48 accepts 40 to 56. Graphite and Harvest, with
    // reds of 48 and 230, stay far apart.
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8
        && std::abs(a.blue() - b.blue()) <= 8;
}

// The bars built on a bare main window with the build's skins; the classic bars are preferred.
class WindowSkin : public ChooserFixture {
protected:
    void SetUp() override
    {
        ChooserFixture::SetUp();
        // Stored before the bars are built, so that they are built with the classic style already
        // preferred.
        settings().WriteString("Preference", "Rib_ToolBar", "N");
        fnBuildMainCommands(mWindow);
        mWindow.setCentralWidget(new QLabel(QStringLiteral("table")));
    }

    void TearDown() override
    {
        // The skin is switched off while the bars it colours still exist; only then are they
        // freed. Clearing SkinData1 and restoring the program folder keep a later test from
        // inheriting this one's skin or temporary folder.
        fnApplySkin(false, "");
        fnFreeMainCommands();
        SkinData1 = {};
        fnSetProgramFolder(fnBuildProgramFolder());
        ChooserFixture::TearDown();
    }

    // A member, so it is destroyed after TearDown has freed the bars.
    QMainWindow mWindow;
};

} // namespace

TEST_F(WindowSkin, BarsFollowTheSkinAndTheToolbarStyle)
{
    // The rows run in order on the same window, so a row also tests the change from the one
    // before: the second goes from Graphite straight to Harvest. The calls of buttonFace() in the
    // rows are made once, before the first skin is applied.
    const struct {
        const char* Step;
        const char* RibbonPreferred;
        const char* ToolbarStyle; // nullptr: not stored
        bool Use;
        const char* Name;
        // UseSkins and ApplyingSkin differ for a blank name, which leaves 1 and 0; the unknown
        // "Summer" leaves both at 1 yet gets no sheet. With skins off, the style follows
        // Toolbar_style: XP when it is not stored, Office 2003 for "0", enhanced for "1". A
        // preferred ribbon overrules both skin and style.
        int UseSkins, ApplyingSkin, ManagerStyle;
        QColor Bars; // invalid: the bars' own colour
        bool Sheet;
    } cases[] = {
        {"Graphite on", "N", nullptr, true, "Graphite", 1, 1, kBarManagerEnhanced, kGraphite, true},
        {"switched, a trailing blank", "N", nullptr, true, "Harvest ", 1, 1, kBarManagerEnhanced, kHarvest,
            true},
        {"off: the family's XP look", "N", nullptr, false, "Harvest", 0, 0, kBarManagerXP, QColor(), false},
        {"ribbon preferred", "Y", "1", true, "Graphite", 0, 0, kBarManagerOffice2003, QColor(), false},
        {"enhanced look", "N", "1", false, "", 0, 0, kBarManagerEnhanced, buttonFace(), false},
        {"unknown skin", "N", nullptr, true, "Summer", 1, 1, kBarManagerEnhanced, buttonFace(), false},
        {"blank name", "N", "0", true, "  ", 1, 0, kBarManagerEnhanced, buttonFace(), false},
        {"off: the Office 2003 look", "N", "0", false, "Graphite", 0, 0, kBarManagerOffice2003, QColor(),
            false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Step);
        settings().WriteString("Preference", "Rib_ToolBar", c.RibbonPreferred);
        // Deleting the key matters as much as writing it: the "unknown skin" row would otherwise
        // still see the "1" stored by the row before.
        if (c.ToolbarStyle != nullptr)
            settings().WriteString("Settings", "Toolbar_style", c.ToolbarStyle);
        else
            settings().DeleteKey("Settings", "Toolbar_style");
        fnApplySkin(c.Use, c.Name);
        EXPECT_EQ(gMainGame->Use_Skins, c.UseSkins);
        EXPECT_EQ(gMainGame->ApplyingSkin, c.ApplyingSkin);
        EXPECT_EQ(gMainCommandBars->ManagerStyle, c.ManagerStyle);
        EXPECT_EQ(gMainCommandBars->DefaultBarColour, c.Bars);
        for (QWidget* bar : everyBar())
            EXPECT_EQ(fnBarColour(bar), c.Bars) << bar->objectName().toStdString();
        // Without a sheet the face colour is the button face, even in rows where the bars' own
        // colour is expected to be invalid.
        EXPECT_EQ(fnSkinFaceColour(), c.Sheet ? c.Bars : buttonFace());
        EXPECT_EQ(qApp->styleSheet().isEmpty(), !c.Sheet);
    }
    // Not even an unknown or blank skin name brings up a message.
    EXPECT_TRUE(mMessages.Texts().empty());
}

TEST_F(WindowSkin, AMissingOrDamagedBundleSaysSoAndLeavesTheSkinOff)
{
    QTemporaryDir folder;
    // Joined to the file name without a separator, so the folder string has to end with one.
    const QString program = QString::fromStdString(fnBuildProgramFolder());
    ASSERT_TRUE(QFile::copy(program + "qelk.dat", folder.filePath("qelk.dat")));
    settings().WriteString("Preference", "Skin_name", "Graphite");
    // The temporary folder holds qelk.dat but no qelk.rgf, which makes the second file the one
    // reported. TearDown sets the folder back.
    fnSetProgramFolder(folder.path().toStdString());

    fnApplySkin(true, "Graphite");
    ASSERT_EQ(mMessages.Texts().size(), 1U);
    EXPECT_EQ(mMessages.Texts().front(), "File not found: " + folder.filePath("qelk.rgf").toStdString());

    QFile damaged(folder.filePath("qelk.rgf"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Begins like a Qt binary resource file and goes on with 40 filler bytes, so the file is found
    // and has a plausible start but no usable content.
    damaged.write(QByteArray("qres") + QByteArray(40, '\x7f'));
    // Closed first, so that all 44 bytes are on disk when the skin is loaded.
    damaged.close();
    mMessages.Clear();
    fnApplySkin(true, "Graphite");
    ASSERT_EQ(mMessages.Texts().size(), 1U);
    EXPECT_NE(mMessages.Texts().front().find("is damaged"), std::string::npos);

    EXPECT_FALSE(SkinData1.Active);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    for (QWidget* bar : everyBar())
        EXPECT_EQ(fnBarColour(bar), buttonFace());
    EXPECT_EQ(settings().ReadString("Preference", "Skin_name", ""), "Graphite") << "the choice is kept";
}

// The whole program started with a skin chosen: the window shows it, then another, then none.
TEST_F(ProgramRun, TheWindowShowsTheSkinFromTheStartAndFollowsEachSwitch)
{
    writePreferences("Rib_ToolBar=N\r\nUse_Skins=Y\r\nSkin_name=Graphite\r\n");
    std::vector<std::string> problems;
    // Collects mismatches as text instead of failing on the spot, so all three steps are measured
    // and the program still closes normally.
    const auto check = [&](const char* step, const QColor& face) {
        QWidget* status = frmMain->findChild<QWidget*>(QStringLiteral("sbStatusBar"));
        QWidget* timeScore = gMainCommandBars->Bars[2];
        const struct {
            const char* Name;
            QWidget* Widget;
        } shown[] = {
            {"status bar", status}, {"menu bar", gMainCommandBars->MenuBar}, {"Time and Score", timeScore}};
        for (const auto& part : shown) {
            // A missing widget gives an invalid colour with channels of 0; against Graphite's red
            // of 48 that is beyond the tolerance, so it is reported as a mismatch.
            const QColor seen = part.Widget != nullptr ? mostShown(part.Widget) : QColor();
            if (!near(seen, face))
                problems.push_back(std::string(step) + ": the " + part.Name + " shows "
                    + seen.name().toStdString() + ", not " + face.name().toStdString());
        }
    };
    const int status = run([&] {
        if (QDialog* chooser = waitForModal())
            chooser->reject();
        // Gives the window time to settle after the chooser is gone, before its pixels are
        // measured.
        fnWait(20);
        check("at the start", kGraphite);
        fnApplySkin(true, "Harvest");
        check("switched", kHarvest);
        fnApplySkin(false, "Harvest");
        check("off", buttonFace());
        // The window may be gone by the time the queued call runs, hence the test of frmMain
        // inside it.
        QTimer::singleShot(0, [] {
            if (frmMain)
                frmMain->close();
        });
    });
    EXPECT_EQ(status, 0);
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
    // The sheet belongs to the application, so one left behind would colour the tests that follow
    // in this process.
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
}
