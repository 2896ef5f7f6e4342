/*
 * Builds the ribbon from a static table: fnBuildRibbon walks the tabs, groups and button names,
 * asks the bars object for each button and hands it to its group. Each of these large buttons gets
 * a TCaptionFitter, which from then on sets the button's text and width. What the table cannot
 * express comes after the loop: one button's drop-down menu, the group hidden at start-up, the
 * colour-scheme action group, the quick-access bar and the score panel. The menu and the hidden
 * group are found by name, so those steps must follow the loop that creates them.
 */
#include "ui/ribbon_tabs.h"

#include "ui/command_actions.h"
#include "ui/ribbon.h"
#include "ui/ribbon_bars.h"
#include "ui/score_panel.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>

namespace {

// BarName is the key by which a group is found again, as fnBuildRibbon does to hide one, so
// renaming it here means renaming it there too. The entries of Buttons are control names passed to
// MakeButton, not captions.
struct TGroupSpec {
    const char* BarName;
    const char* Caption;
    std::vector<const char*> Buttons;
};

struct TTabSpec {
    const char* Caption;
    std::vector<TGroupSpec> Groups;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Tabs, groups and buttons are added to the ribbon in the order they are listed.
const std::vector<TTabSpec>& ribbonLayout()
{
    static const std::vector<TTabSpec> layout = {
        {"Game",
            {{"dxRibbonBar_SelectGame", "Start a Game",
                 {"dxRibbonButtonNew", "dxRibbonButtonOpen", "dxRibbonButtonRandomGame"}},
                {"dxRibbonBar_GameFile", "Current Game",
                    {"dxRibbonButtonRestart", "dxRibbonButtonSave", "dxRibbonButtonOpenSaved"}},
                {"dxRibbonBar_CurrentGame", "Undo and Redo", {"dxRibbonButtonUndo", "dxRibbonButtonRedo"}},
                {"dxRibbonBar_Bookmark", "Bookmark", {"dxRibbonButtonBookmark", "dxRibbonButtonGoToBookmark"}},
                {"dxRibbonBar_Autoplay", "Autoplay", {"dxRibbonButtonAutoplay"}}}},
        {"Appearance",
            {{"dxRibbonBar_AppearanceSelects", "Select",
                 {"dxRibbonButtonCardSet", "dxRibbonButtonCardBack", "dxRibbonButtonBackground"}},
                {"dxRibbonBar_AppearanceMy", "My Graphics", {"dxRibbonButtonAddGraphics"}},
                {"dxRibbonBar_ColorScheme", "Color Scheme",
                    {"dxRibbonButtonColorBlue", "dxRibbonButtonColorBlack", "dxRibbonButtonColorSilver"}},
                {"dxRibbonBar_Toolbars", "Options", {"dxRibbonButtonShowRibbonTabs", "dxRibbonButtonFullScreen"}}}},
        {"Tools",
            {{"dxRibbonBar_Tools", "Tools", {"dxRibbonButtonOptions"}},
                {"dxRibbonBar_Statistics", "Statistics",
                    {"dxRibbonButtonStatistics", "dxRibbonButtonGameInformation", "dxRibbonButtonHiScores",
                        "dxRibbonButtonLog"}}}},
        {"Upgrade",
            {{"dxRibbonBar_OrvellaInfo", "Orvella Information",
                 {"dxRibbonButtonOrvellaInfo", "dxBarSubItem1"}},
                {"dxRibbonBar_OrvellaDownload", "Download", {"dxRibbonButtonOrvellaDownload"}}}},
        {"Help",
            {{"dxRibbonBar_Help", "Help", {"dxRibbonButtonRules"}},
                {"dxRibbonBar_Web", "Website", {"dxRibbonButtonNewsletter", "dxRibbonButtonWebsite"}},
                {"dxRibbonBar_About", "About", {"dxRibbonButtonAbout"}}}},
    };
    return layout;
}

// Keeps a large ribbon button's caption whole: a caption wider than the button goes on two lines, broken
// at the blank nearest its middle, and the button widens to its longest line. The caption is measured
// again whenever the button's font changes, since the font it is shown in is settled only when the
// window's fonts reach it.
class TCaptionFitter : public QObject {
public:
    // The button is the parent, so the fitter is deleted with it. The caption is copied here once:
    // the button must already have its text, and a text set later is replaced by this copy at the
    // next fit.
    TCaptionFitter(QToolButton& button, int baseWidth)
        : QObject(&button)
        , mButton(button)
        , mCaption(button.text())
        , mBaseWidth(baseWidth)
    {
        button.installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &mButton && (event->type() == QEvent::FontChange || event->type() == QEvent::Polish))
            fit();
        // False lets the button handle the event itself; the fitter only listens.
        return false;
    }

private:
    void fit()
    {
        const QFontMetrics metrics = mButton.fontMetrics();
        // Each fit starts from the unbroken caption, so a break made for a wide font disappears
        // when a narrower one fits on one line.
        QString text = mCaption;
        if (metrics.horizontalAdvance(mCaption) > mBaseWidth - kPadding) {
            // For "Select Card Back" (16 characters, middle 8) the blanks are at 6 and 11, at
            // distances 2 and 3, so the lines become "Select" and "Card Back". At equal distances
            // the earlier blank stays, because the comparison is strict.
            qsizetype best = -1;
            for (qsizetype i = mCaption.indexOf(QLatin1Char(' ')); i >= 0;
                 i = mCaption.indexOf(QLatin1Char(' '), i + 1))
                if (best < 0 || std::abs(i - mCaption.size() / 2) < std::abs(best - mCaption.size() / 2))
                    best = i;
            // Without a blank best stays -1 and the caption remains on one line; a blank at
            // position 0 is no use either, as it would leave an empty first line.
            if (best > 0)
                text = mCaption.left(best) + QLatin1Char('\n') + mCaption.mid(best + 1);
        }
        int widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        if (mButton.text() != text)
            mButton.setText(text);
        // A button that opens a menu draws the menu's arrow beside its caption.
        const int arrow = mButton.menu() != nullptr ? kMenuArrow : 0;
        // The base width is a minimum. With a base of 70, a longest line of 60 pixels gives 68 and
        // the button stays at 70, while 75 pixels give 83, or 95 with a menu arrow.
        mButton.setFixedWidth(std::max(mBaseWidth, widest + kPadding + arrow));
    }

    static constexpr int kPadding = 8;
    static constexpr int kMenuArrow = 12;
    QToolButton& mButton;
    QString mCaption;
    int mBaseWidth;
};

} // namespace

// Each call makes a new menu owned by the parent, but the actions come from the bars object and
// are not owned by the menu. Menus built here therefore share the state of their items, such as
// enabled or disabled.
QMenu* fnBuildOrvellaInfoMenu(TMainCommandBars& bars, QWidget* parent)
{
    auto* menu = new QMenu(QStringLiteral("Orvella Info"), parent);
    menu->setObjectName(QStringLiteral("dxBarSubItem1"));
    menu->setToolTip(QStringLiteral("Information about Orvella"));
    for (const char* name :
        {"mnuUpgrade_Solitaires", "mnuUpgrade_CardSets", "mnuUpgrade_CardBacks", "mnuUpgrade_Backgrounds"})
        menu->addAction(bars.Action(name));
    return menu;
}

void fnBuildRibbon(TMainCommandBars& bars)
{
    auto* ribbon = new TRibbonWidget(bars.Window());
    ribbon->setObjectName(QStringLiteral("dxRibbon"));
    bars.Ribbon = ribbon;
    for (const TTabSpec& tab : ribbonLayout()) {
        // The index returned for the tab is what ties the groups below to it.
        const int index = ribbon->AddTab(tab.Caption);
        for (const TGroupSpec& spec : tab.Groups) {
            TRibbonGroup* group = ribbon->AddGroup(index, spec.BarName, spec.Caption);
            for (const char* control : spec.Buttons) {
                TCommandButton* button = bars.MakeButton(control, group);
                button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                button->setIconSize(QSize(32, 32));
                // The colour-scheme buttons are narrower than the others.
                const bool scheme = std::string(control).rfind("dxRibbonButtonColor", 0) == 0;
                // The fitter needs no variable, since the button owns it. With the padding of 8,
                // captions wrap beyond 37 pixels on a scheme button and beyond 62 on the others.
                new TCaptionFitter(*button, scheme ? 45 : 70);
                group->AddButton(button);
            }
        }
    }
    // The fitter of this button ran before the menu was attached, so the room for the arrow is
    // added at its next fit, on a polish or font change event.
    TCommandButton* info = bars.Button("dxBarSubItem1");
    // A tool button does not take ownership of its menu; passing the button as the parent is what
    // gets the menu deleted.
    info->setMenu(fnBuildOrvellaInfoMenu(bars, info));
    info->setPopupMode(QToolButton::InstantPopup);
    // The "My Pictures" group is hidden at start-up.
    ribbon->Group("dxRibbonBar_AppearanceMy")->hide();

    // An action group is exclusive by default, so checking one scheme's action unchecks the other
    // two.
    auto* schemes = new QActionGroup(ribbon);
    for (const char* name :
        {"dxRibbonButtonColorBlue", "dxRibbonButtonColorBlack", "dxRibbonButtonColorSilver"})
        schemes->addAction(bars.Action(name));

    // These small buttons show only an icon and get no caption fitter, which would override their
    // fixed width of 22 pixels.
    for (const char* control : {"QAT_New", "QAT_Open", "QAT_Undo", "QAT_Redo", "QAT_Autoplay", "QAT_Rules"}) {
        TCommandButton* button = bars.MakeButton(control, ribbon->QuickAccessBar());
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIconSize(QSize(16, 16));
        button->setFixedSize(22, 22);
        ribbon->AddQuickAccess(button);
    }
    bars.ScorePanel = new TScoreTimePanel(ribbon);
    bars.ScorePanel->setObjectName(QStringLiteral("pnlRibbonTimeScore"));
    ribbon->SetCornerWidget(bars.ScorePanel);
    ribbon->SetMinimizedByClickHandler(dxRibbonHideMinimizedByClick);
}
