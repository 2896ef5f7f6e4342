#include "ui/ribbon_tabs.h"

#include "ui/command_actions.h"
#include "ui/ribbon.h"
#include "ui/ribbon_bars.h"
#include "ui/score_panel.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>

#include <cstdlib>

namespace {

struct TGroupSpec {
    const char* BarName;
    const char* Caption;
    std::vector<const char*> Buttons;
};

struct TTabSpec {
    const char* Caption;
    std::vector<TGroupSpec> Groups;
};

const std::vector<TTabSpec>& ribbonLayout()
{
    static const std::vector<TTabSpec> layout = {
        {"Game",
            {{"dxRibbonBar_SelectGame", "Start a Game", {"dxRibbonButtonNew", "dxRibbonButtonOpen"}},
                {"dxRibbonBar_CurrentGame", "Undo and Redo", {"dxRibbonButtonUndo", "dxRibbonButtonRedo"}},
                {"dxRibbonBar_Autoplay", "Autoplay", {"dxRibbonButtonAutoplay"}}}},
        {"Appearance",
            {{"dxRibbonBar_AppearanceSelects", "Select",
                 {"dxRibbonButtonCardSet", "dxRibbonButtonCardBack", "dxRibbonButtonBackground"}},
                {"dxRibbonBar_AppearanceMy", "My Graphics", {"dxRibbonButtonAddGraphics"}},
                {"dxRibbonBar_ColorScheme", "Color Scheme",
                    {"dxRibbonButtonColorBlue", "dxRibbonButtonColorBlack", "dxRibbonButtonColorSilver"}},
                {"dxRibbonBar_Toolbars", "Options", {"dxRibbonButtonShowRibbonTabs"}}}},
        {"Tools", {{"dxRibbonBar_Tools", "Tools", {"dxRibbonButtonOptions"}}}},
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

// A caption wider than its button goes on two lines, broken at the blank nearest its middle.
void wrapCaption(QToolButton& button)
{
    const QString caption = button.text();
    if (button.fontMetrics().horizontalAdvance(caption) <= button.width() - 6)
        return;
    qsizetype best = -1;
    for (qsizetype i = caption.indexOf(QLatin1Char(' ')); i >= 0;
         i = caption.indexOf(QLatin1Char(' '), i + 1))
        if (best < 0 || std::abs(i - caption.size() / 2) < std::abs(best - caption.size() / 2))
            best = i;
    if (best > 0)
        button.setText(caption.left(best) + QLatin1Char('\n') + caption.mid(best + 1));
}

} // namespace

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
        const int index = ribbon->AddTab(tab.Caption);
        for (const TGroupSpec& spec : tab.Groups) {
            TRibbonGroup* group = ribbon->AddGroup(index, spec.BarName, spec.Caption);
            for (const char* control : spec.Buttons) {
                TCommandButton* button = bars.MakeButton(control, group);
                button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                button->setIconSize(QSize(32, 32));
                // The colour-scheme buttons are narrower than the others.
                const bool scheme = std::string(control).rfind("dxRibbonButtonColor", 0) == 0;
                button->setFixedWidth(scheme ? 45 : 70);
                wrapCaption(*button);
                group->AddButton(button);
            }
        }
    }
    TCommandButton* info = bars.Button("dxBarSubItem1");
    info->setMenu(fnBuildOrvellaInfoMenu(bars, info));
    info->setPopupMode(QToolButton::InstantPopup);
    // The card-set command is never offered, and the "My Pictures" group is hidden at start-up.
    bars.Button("dxRibbonButtonCardSet")->hide();
    ribbon->Group("dxRibbonBar_AppearanceMy")->hide();

    auto* schemes = new QActionGroup(ribbon);
    for (const char* name :
        {"dxRibbonButtonColorBlue", "dxRibbonButtonColorBlack", "dxRibbonButtonColorSilver"})
        schemes->addAction(bars.Action(name));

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
