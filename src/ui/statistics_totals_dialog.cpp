/*
 * Builds one dialog for two different splits of the catalogue and fills it while it is
 * constructed. The kind selects a table of names and texts, a common layout is made from that
 * table, and the matching split is then worked out and written into the labels and bars. Labels,
 * row texts and figures are matched by position, so the order first share, second share, not
 * played, total has to be the same everywhere.
 */
#include "ui/statistics_totals_dialog.h"

#include "ui/hourglass.h"
#include "ui/stat_bar_chart.h"
#include "ui/statistics_controls.h"
#include "ui/statistics_details.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The names and texts of one kind of split.
struct TTotalsDesign {
    const char* Name;
    const char* Caption;
    const char* Group;
    const char* Rows[4];
    // Count and percentage names alternate for the three shares and the total comes last, so row r
    // has its count at 2r and its percentage at 2r + 1.
    const char* Labels[7];
};

const TTotalsDesign kWonDesign {"frmStatTotWon", "Statistics % Won", "Total Solitaires - Won / Lost ",
    {"Games Won:", "Games not Won:", "Not Played", "Total:"},
    {"lblTotGamesWon", "lblTotGamesWonPerc", "lblTotGamesLost", "lblTotGamesLostPerc", "lblTotGamesNotPlayed",
        "lblTotGamesNotPlayedPerc", "lblTotGamesTotal"}};
const TTotalsDesign kAverageDesign {"frmStatTotAverage", "Statistics % Average Won",
    "Total Solitaires - Chance of Winning ",
    {"Over the Average:", "Under the Average:", "Not Played:", "Total:"},
    {"lblTotAverageOver", "lblTotAverageOverPerc", "lblTotAverageUnder", "lblTotAverageUnderPerc",
        "lblTotAverageNotPlayed", "lblTotAverageNotPlayedPerc", "lblTotAverageTotal"}};

QString percentOrNothing(float percent)
{
    // A share of exactly 0 leaves its percentage blank; its count is still shown.
    return percent != 0 ? fnPercentLabel(percent) : QString();
}

} // namespace

TfrmStatTotals::TfrmStatTotals(QWidget* owner, TKind kind, const std::string& player, TTestedPairs& pairs)
    : C_TAdvancedForm(owner)
{
    const TTotalsDesign& design = kind == TKind::Won ? kWonDesign : kAverageDesign;
    setObjectName(QString::fromLatin1(design.Name));
    setWindowTitle(QString::fromLatin1(design.Caption));
    auto* group = new QGroupBox(QString::fromLatin1(design.Group), this);
    GraphSer = new TStatBarChart({false, false, false}, group);
    GraphSer->setObjectName(QStringLiteral("GraphSer"));
    GraphSer->setFixedSize(170, 130);
    // Holds the addresses of the members, so the loop below can store each new label in its field.
    // The order must match the Labels of the design.
    QLabel** labels[]
        = {&lblFirst, &lblFirstPerc, &lblSecond, &lblSecondPerc, &lblNotPlayed, &lblNotPlayedPerc, &lblTotal};
    for (int i = 0; i < 7; ++i)
        *labels[i] = fnNewLabel(group, design.Labels[i]);
    auto* figures = new QGridLayout;
    for (int row = 0; row < 4; ++row) {
        figures->addWidget(new QLabel(QString::fromLatin1(design.Rows[row]), group), row, 0);
        QLabel* count = *labels[row * 2];
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        figures->addWidget(count, row, 1);
        // The total has no percentage: row 3 finds its count at index 6, the last one, and index 7
        // would lie past the array.
        if (row < 3)
            figures->addWidget(*labels[row * 2 + 1], row, 2);
    }
    // The empty row below the figures takes the spare height, which keeps the four rows together
    // at the top.
    figures->setRowStretch(4, 1);
    btnOK = fnLayOutChartDialog(*this, group, GraphSer, figures);
    ApplyAdvancedFormStyle();

    THourglass hourglass;
    const TCatalogueSplit split = kind == TKind::Won ? fnWonSplit(player) : fnAverageSplit(player, pairs);
    // Without a readable file no figures or bars are set, but the layout and the OK button are
    // already in place, so the dialog can still be shown and closed.
    if (!split.Read)
        return;
    lblFirst->setText(QString::number(split.First));
    lblSecond->setText(QString::number(split.Second));
    lblNotPlayed->setText(QString::number(split.NotPlayed));
    // The total is summed from the shares, so the column adds up: 12, 30 and 58 give 100.
    lblTotal->setText(QString::number(split.First + split.Second + split.NotPlayed));
    lblFirstPerc->setText(percentOrNothing(split.FirstPercent));
    lblSecondPerc->setText(percentOrNothing(split.SecondPercent));
    lblNotPlayedPerc->setText(percentOrNothing(split.NotPlayedPercent));
    GraphSer->SetBars({{design.Rows[0], static_cast<double>(split.First), kWonColour},
        {design.Rows[1], static_cast<double>(split.Second), kLostColour},
        {design.Rows[2], static_cast<double>(split.NotPlayed), kNotPlayedColour}});
}
