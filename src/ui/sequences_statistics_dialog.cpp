/*
 * Builds a dialog with a bar chart and figures for the longest winning and losing runs, then fills
 * it from the player's stored record for the game. All the work is done once in the constructor:
 * the controls are created and laid out first, then the record is read and shown, so an open
 * dialog does not follow later games.
 */
#include "ui/sequences_statistics_dialog.h"

#include "foundation/files.h"
#include "foundation/raw_ini.h"
#include "model/stat_records.h"
#include "ui/stat_bar_chart.h"
#include "ui/statistics_controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TfrmStatSequences::TfrmStatSequences(QWidget* owner, int gameId, const std::string& player)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmStatSequences"));
    setWindowTitle(QStringLiteral("Sequences statistics"));
    auto* group = new QGroupBox(QStringLiteral("Sequences "), this);
    GraphSer = new TStatBarChart({true, false, false}, group);
    GraphSer->setObjectName(QStringLiteral("GraphSer"));
    GraphSer->setFixedSize(220, 110);
    lblGraphSerWon = fnNewLabel(group, "lblGraphSerWon");
    lblGraphSerLost = fnNewLabel(group, "lblGraphSerLost");
    lblSerCur = fnNewLabel(group, "lblSerCur", QStringLiteral("Current:"));
    auto* figures = new QGridLayout;
    figures->addWidget(new QLabel(QStringLiteral("Won:"), group), 0, 0);
    figures->addWidget(lblGraphSerWon, 0, 1);
    figures->addWidget(new QLabel(QStringLiteral("Lost:"), group), 1, 0);
    figures->addWidget(lblGraphSerLost, 1, 1);
    figures->addWidget(lblSerCur, 2, 0, 1, 2);
    // The empty row below the figures takes the spare height and keeps the lines together at the
    // top.
    figures->setRowStretch(3, 1);
    btnOK = fnLayOutChartDialog(*this, group, GraphSer, figures);
    ApplyAdvancedFormStyle();

    // Value-initialised, so that the chart and the labels have defined numbers to show when the
    // read below throws. A file that cannot be opened gives a message, and the dialog is still
    // completed.
    TStatRecord record {};
    try {
        record = fnReadGameStatRecord(nullptr, gameId, player).Record;
    } catch (const TFileOpenError& error) {
        fnShowInfoMessage(error.what());
    }
    GraphSer->SetBars({{"Lost", static_cast<double>(record[kStatLongestLost]), kLostColour},
        {"Won", static_cast<double>(record[kStatLongestWon]), kWonColour}});
    lblGraphSerWon->setText(QString::number(record[kStatLongestWon]));
    lblGraphSerLost->setText(QString::number(record[kStatLongestLost]));
    // A winning run is tested first. With 3 in the won counter the label reads "Current: 3 Won";
    // when neither counter is above zero it keeps the bare "Current:" set at its creation.
    if (record[kStatCurrentWon] > 0)
        lblSerCur->setText(QStringLiteral("Current: %1 Won").arg(record[kStatCurrentWon]));
    else if (record[kStatCurrentLost] > 0)
        lblSerCur->setText(QStringLiteral("Current: %1 Lost").arg(record[kStatCurrentLost]));
}
