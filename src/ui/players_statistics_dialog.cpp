/*
 * Builds a dialog with a game list, three radio buttons for the value compared and a bar chart of
 * the given players. The constructor fills the list, connects the controls and draws the first
 * chart. After that, a change of game or value reads the players' records again and hands the
 * chart a new set of bars; no records are kept between two fills.
 */
#include "ui/players_statistics_dialog.h"

#include "foundation/files.h"
#include "foundation/raw_ini.h"
#include "foundation/text_routines.h"
#include "model/main_game.h"
#include "model/stat_records.h"
#include "ui/hourglass.h"
#include "ui/stat_bar_chart.h"
#include "ui/statistics_controls.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

TfrmStatisOperat::TfrmStatisOperat(
    QWidget* owner, std::vector<std::string> players, const std::string& gameName)
    : C_TAdvancedForm(owner)
    , mPlayers(std::move(players))
{
    setObjectName(QStringLiteral("frmStatisOperat"));
    setWindowTitle(QStringLiteral("Players' statistics"));
    lsbGames = new QListWidget(this);
    lsbGames->setObjectName(QStringLiteral("lsbGames"));
    StringList names;
    int selected = -1;
    if (gMainGame != nullptr)
        gMainGame->FillGameListBox(names, selected, gMainGame->GameIdByName(gameName));
    for (const std::string& name : names.lines())
        lsbGames->addItem(QString::fromLatin1(fnTrimRight(name)));
    // Without a main game, selected is still -1 and max gives row 0. The list is then empty and
    // has no current item, so FillPlayersChart works with the id -1.
    lsbGames->setCurrentRow(std::max(selected, 0));

    auto* values = new QGroupBox(QStringLiteral("Series values "), this);
    values->setObjectName(QStringLiteral("rgbTypeVal"));
    rgbTypeVal = new QButtonGroup(this);
    auto* valuesLayout = new QVBoxLayout(values);
    // The position in this array becomes the button's id and later the TPlayerValue, so the order
    // must match that enumeration.
    const char* const captions[] = {"% Games &won", "&Num. Games Won", "&Average score"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(QString::fromLatin1(captions[i]), values);
        rgbTypeVal->addButton(button, i);
        valuesLayout->addWidget(button);
    }
    rgbTypeVal->button(0)->setChecked(true);
    grafPlayer = new TStatBarChart({false, true, true}, this);
    grafPlayer->setObjectName(QStringLiteral("grafPlayer"));
    grafPlayer->setMinimumSize(320, 200);
    btnOK = fnNewButton(this, "btnOK", "OK");
    btnOK->setDefault(true);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Game:"), this));
    left->addWidget(lsbGames, 1);
    left->addWidget(values);
    auto* right = new QVBoxLayout;
    right->addWidget(grafPlayer, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnOK);
    right->addLayout(bottom);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    ApplyAdvancedFormStyle();

    // Connected only after the first row and button are set: the setup draws nothing, and the call
    // at the end makes the single first fill.
    connect(lsbGames, &QListWidget::currentRowChanged, this, [this] { FillPlayersChart(); });
    connect(rgbTypeVal, &QButtonGroup::idClicked, this, [this] { FillPlayersChart(); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    FillPlayersChart();
}

void TfrmStatisOperat::FillPlayersChart()
{
    THourglass hourglass;
    const int id = gMainGame != nullptr && lsbGames->currentItem() != nullptr
        ? gMainGame->GameIdByName(lsbGames->currentItem()->text().toLatin1().toStdString())
        : -1;
    std::vector<std::pair<std::string, TStatRecord>> records;
    // One try surrounds the whole loop, so the first file that fails to open ends the reading with
    // one message. The players read before it are still charted.
    try {
        for (const std::string& player : mPlayers)
            records.emplace_back(player, fnReadGameStatRecord(nullptr, id, player).Record);
    } catch (const TFileOpenError& error) {
        fnShowInfoMessage(error.what());
    }
    grafPlayer->SetBars(
        fnPlayerBars(records, static_cast<TPlayerValue>(std::max(rgbTypeVal->checkedId(), 0))));
}
