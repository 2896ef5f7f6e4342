/*
 * Builds a dialog with a pie chart and five figures for the current session, then fills them once
 * from the game's record. One set of label pointers serves both the layout helper and the final
 * call that shows the numbers, so both work on the same controls.
 */
#include "ui/session_statistics_dialog.h"

#include "foundation/files.h"
#include "foundation/raw_ini.h"
#include "model/stat_records.h"
#include "ui/pie_chart.h"
#include "ui/statistics_controls.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmStatSession::TfrmStatSession(QWidget* owner, int gameId, const std::string& player)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmStatSession"));
    setWindowTitle(QStringLiteral("Session statistics"));
    pieWonLost = new C_TPieChart(this);
    pieWonLost->setObjectName(QStringLiteral("pieWonLost"));
    // The labels are listed in the order of the structure's fields; swapping two would put figures
    // in the wrong places without a compile error.
    const TWonLostLabels labels {fnNewLabel(this, "lblGraphSesWon"), fnNewLabel(this, "lblGraphSesLost"),
        fnNewLabel(this, "lblGraphSesTotal"), fnNewLabel(this, "lblGraphSesPercWon"),
        fnNewLabel(this, "lblGraphSesPercLost")};
    lblGraphSesWon = labels.Won;
    lblGraphSesLost = labels.Lost;
    lblGraphSesTotal = labels.Total;
    lblGraphSesPercWon = labels.PercWon;
    lblGraphSesPercLost = labels.PercLost;
    QGroupBox* group = fnWonLostGroup(this, QStringLiteral("Current session "), pieWonLost, labels);
    btnOK = fnNewButton(this, "btnOK", "Close");
    // As the default button it also answers the Enter key.
    btnOK->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(bottom);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    ApplyAdvancedFormStyle();

    TGameStatRecord record;
    // Only a file that cannot be opened is handled here, with a message, after which the
    // constructor goes on. Any other exception leaves the constructor and no dialog is created.
    try {
        record = fnReadGameStatRecord(nullptr, gameId, player);
    } catch (const TFileOpenError& error) {
        fnShowInfoMessage(error.what());
    }
    fnShowWonLost(record.SessionWon, record.SessionLost, *pieWonLost, labels);
}
