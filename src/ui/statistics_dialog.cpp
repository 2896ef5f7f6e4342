/*
 * Builds and runs the statistics dialog with its Game, Total and List tabs. The constructor builds
 * the tabs, fills the two combo boxes and only then connects their signals, so fnShowStatistics
 * has to call ShowGameSummary itself before the dialog appears. That method turns the chosen game
 * name into mSelectedGameId, which several buttons use later. The other two tabs are worked out
 * when first opened, and a flag for each remembers that it is filled; a change of player or a
 * visit to the clear dialog resets both flags. When the dialog closes, its destructor stores the
 * progression choice and the main form is refreshed.
 */
#include "ui/statistics_dialog.h"

#include "foundation/app_config.h"
#include "foundation/files.h"
#include "foundation/ini_file.h"
#include "foundation/raw_ini.h"
#include "foundation/settings_store.h"
#include "foundation/stat_files.h"
#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "model/main_game.h"
#include "model/stat_records.h"
#include "play/session/form_updates.h"
#include "play/session/game_end.h"
#include "play/session/game_start.h"
#include "ui/chance_bars.h"
#include "ui/clear_values_dialog.h"
#include "ui/dialog_presenter.h"
#include "ui/game_information_dialog.h"
#include "ui/high_score_dialog.h"
#include "ui/hourglass.h"
#include "ui/log_statistics_dialog.h"
#include "ui/pie_chart.h"
#include "ui/players_statistics_dialog.h"
#include "ui/progression_chart.h"
#include "ui/progression_zoom_dialog.h"
#include "ui/sequences_statistics_dialog.h"
#include "ui/session_statistics_dialog.h"
#include "ui/small_controls.h"
#include "ui/sort_grid.h"
#include "ui/statistics_controls.h"
#include "ui/statistics_totals_dialog.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// While this is set, fnShowStatistics hands the finished dialog to it instead of calling exec.
TStatisticsPresenter gStatisticsPresenter;

// "Yours" is bold when the player does better than the average.
void showYoursAndAverage(QLabel& yoursLabel, QLabel& averageLabel, float yours, float average)
{
    yoursLabel.setText(fnPercentText(yours) + " %");
    averageLabel.setText(fnPercentText(average) + " %");
    QFont font = yoursLabel.font();
    // Bold is set or taken away on every call, because the label keeps its font from the game
    // shown before. Equal figures are not bold.
    font.setBold(yours > average);
    yoursLabel.setFont(font);
}

// A group with the two bars on the left and "Yours:" / "Average:" on the right, plus optional lines
// above them.
QGroupBox* chanceGroup(
    QWidget* parent, const QString& title, TChanceBars* bars, QLabel* yours, QLabel* average, QLayout* above)
{
    auto* group = new QGroupBox(title, parent);
    auto* figures = new QGridLayout;
    // The optional lines take row 0 across both columns and push the captions down one row;
    // without them "Yours:" starts at row 0. After the last figure, row points at the empty row
    // below, which takes the spare height.
    int row = 0;
    if (above != nullptr)
        figures->addLayout(above, row++, 0, 1, 2);
    auto* yoursCaption = new QLabel(QStringLiteral("Yours:"), group);
    auto* averageCaption = new QLabel(QStringLiteral("Average:"), group);
    figures->addWidget(yoursCaption, row, 0);
    figures->addWidget(yours, row++, 1);
    figures->addWidget(averageCaption, row, 0);
    figures->addWidget(average, row++, 1);
    figures->setRowStretch(row, 1);
    figures->setColumnStretch(2, 1);
    bars->setFixedSize(150, 110);
    // Installing this layout makes the group the parent of the bars and figure labels, although
    // the callers created them on the page.
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(bars);
    layout->addSpacing(12);
    layout->addLayout(figures);
    return group;
}

// A group holding a progression chart.
QGroupBox* progressionGroup(
    QWidget* parent, const QString& title, TProgressionChartView* chart, const char* name)
{
    // The group becomes the chart's parent widget through the layout below. progressionSwitched
    // relies on that: it hides the chart's parent, and so the frame and title go with it. Another
    // container between the two would break this.
    auto* group = new QGroupBox(title, parent);
    chart->setObjectName(QString::fromLatin1(name));
    chart->setMinimumHeight(130);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(chart);
    return group;
}

// The won / lost group and the chance group share a row, so that the dialog fits the smallest screen.
QHBoxLayout* sideBySide(QGroupBox* left, QGroupBox* right)
{
    // Equal stretch factors share the width evenly. The row has no owner yet, so the caller must
    // add it to the layout of its page.
    auto* row = new QHBoxLayout;
    row->addWidget(left, 1);
    row->addWidget(right, 1);
    return row;
}

constexpr const char* kShowProgressionKey = "Show_Stat_Progression";

// The list filters in the order of their buttons.
constexpr std::array<const char*, 6> kFilterCaptions {
    "All games", "Won", "Not Won", "Over Average", "Under Average", "Not Played"};

} // namespace

TfrmStatistics::TfrmStatistics(QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmStatistics"));
    setWindowTitle(QStringLiteral("Game statistics"));
    // Statistics that cannot be made or read would show as a player who never played: the player is
    // told once why, rather than shown zeros without a word.
    std::string problem;
    try {
        fnEnsureStatFiles();
    } catch (const TFileOpenError& error) {
        problem = error.what();
    }
    // The read check runs only when the files could be made, so a single message gives the first
    // problem found. The dialog is still built afterwards.
    if (problem.empty())
        problem = fnStatFileReadProblem();
    if (!problem.empty())
        fnShowInfoMessage(problem + "\rThe statistics cannot be shown.");
    mCurrentPlayer = fnGetSetting(TSettingsStore::PlayerName);
    int currentGame = -1;
    fnTryStrToInt(fnTrimLeft(fnGetSetting(TSettingsStore::GameId)), currentGame);

    // The pages come before the lists and settings below, since they create cboGames, cboPlayers
    // and chkProgression. The order of the tabs matters too: pageChanged knows Total as index 1
    // and List as index 2.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(buildGamePage(), QStringLiteral("Game  "));
    PageControl1->addTab(buildTotalPage(), QStringLiteral("Total  "));
    PageControl1->addTab(buildListPage(), QStringLiteral("List  "));

    StringList games;
    // Without a main game the list stays empty and -1 selects nothing.
    int selected = -1;
    if (gMainGame != nullptr)
        gMainGame->FillGameComboBox(games, selected, currentGame);
    for (const std::string& name : games.lines())
        cboGames->addItem(QString::fromLatin1(fnTrimRight(name)));
    cboGames->setCurrentIndex(selected);
    StringList players;
    if (gApplicationConfig != nullptr)
        gApplicationConfig->GetPlayerNames(players);
    for (const std::string& name : players.lines())
        cboPlayers->addItem(QString::fromLatin1(name));
    // A player missing from the list gives -1, which leaves no player selected, and player() then
    // returns an empty name.
    cboPlayers->setCurrentIndex(cboPlayers->findText(QString::fromLatin1(mCurrentPlayer), Qt::MatchExactly));

    linklabelClearValues = new C_TLabel_Link(QStringLiteral("Clear values..."), this);
    linklabelClearValues->setObjectName(QStringLiteral("linklabelClearValues"));
    btnOK = fnNewButton(this, "btnOK", "OK");
    btnOK->setDefault(true);
    btnHiScore = fnNewButton(this, "btnHiScore", "  Hi-Scores...");
    // The id is read at the click, not when the button is made, so it is the one that
    // ShowGameSummary found last.
    connect(btnHiScore, &QPushButton::clicked, this,
        [this] { fnShowHiScores(this, false, 0, "", mSelectedGameId); });
    btnPlayers = fnNewButton(this, "btnPlayers", "Players...");
    connect(btnPlayers, &QPushButton::clicked, this, [this] {
        std::vector<std::string> listed;
        // The names are taken from the combo box, so the comparison gets the same players in the
        // same order as the user sees here.
        for (int i = 0; i < cboPlayers->count(); ++i)
            listed.push_back(cboPlayers->itemText(i).toLatin1().toStdString());
        TfrmStatisOperat view(this, listed, cboGames->currentText().toLatin1().toStdString());
        fnPresentDialog(view);
    });
    auto* mnuClearstatistics = new QAction(QStringLiteral("Clear values..."), this);
    mnuClearstatistics->setObjectName(QStringLiteral("mnuClearstatistics"));
    addAction(mnuClearstatistics);
    // With this policy Qt builds the context menu from the dialog's own actions, so adding the
    // action above is enough to offer it on a right click.
    setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(linklabelClearValues);
    bottom->addStretch();
    bottom->addWidget(btnPlayers);
    bottom->addWidget(btnHiScore);
    bottom->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(bottom);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(linklabelClearValues, &C_TLabel_Link::Clicked, this, [this] { clearValues(); });
    connect(mnuClearstatistics, &QAction::triggered, this, [this] { clearValues(); });
    // Connected only after both lists are filled and their selections made; otherwise filling them
    // would already read the statistics files, once for each change of index.
    connect(cboGames, &QComboBox::currentIndexChanged, this, [this] { ShowGameSummary(); });
    connect(cboPlayers, &QComboBox::currentIndexChanged, this, [this] { playersChanged(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) { pageChanged(page); });
    chkProgression->setChecked(fnSettingsFile().ReadString("Preference", kShowProgressionKey, "Y") == "Y");
    // Called directly because setChecked emits nothing when the box already has the wanted state.
    // The signal is connected afterwards, so the state is applied once in either case.
    progressionSwitched();
    connect(chkProgression, &QCheckBox::toggled, this, [this] { progressionSwitched(); });
    ApplyAdvancedFormStyle();
    // Wide enough for the list's five columns beside its filters.
    resize(std::max(sizeHint().width(), 540), sizeHint().height());
}

TfrmStatistics::~TfrmStatistics()
{
    // The check box can still be read here, since Qt deletes child widgets only after this body
    // has run. The choice is saved whichever way the dialog was closed, in the same Y or N form
    // that the constructor reads.
    fnSettingsFile().WriteString("Preference", kShowProgressionKey, chkProgression->isChecked() ? "Y" : "N");
}

QWidget* TfrmStatistics::buildGamePage()
{
    // The page starts without a parent; the tab widget takes ownership when the constructor adds
    // it.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    cboPlayers = new QComboBox(page);
    cboPlayers->setObjectName(QStringLiteral("cboPlayers"));
    cboGames = new QComboBox(page);
    cboGames->setObjectName(QStringLiteral("cboGames"));
    cboGames->setMaxVisibleItems(18);
    auto* choice = new QGridLayout;
    choice->addWidget(new QLabel(QStringLiteral("Player:"), page), 0, 0);
    choice->addWidget(new QLabel(QStringLiteral("Game:"), page), 0, 1);
    choice->addWidget(cboPlayers, 1, 0);
    choice->addWidget(cboGames, 1, 1);
    choice->setColumnStretch(0, 2);
    choice->setColumnStretch(1, 3);

    pieGameWonLost = new C_TPieChart(page);
    pieGameWonLost->setObjectName(QStringLiteral("pieGameWonLost"));
    lblGameTotWon = fnNewLabel(page, "lblGameTotWon");
    lblGameTotLost = fnNewLabel(page, "lblGameTotLost");
    lblGameTotTotal = fnNewLabel(page, "lblGameTotTotal");
    lblGameTotPercWon = fnNewLabel(page, "lblGameTotPercWon");
    lblGameTotPercLost = fnNewLabel(page, "lblGameTotPercLost");
    // The braces fill TWonLostLabels by position: won, lost, total, percentage won, percentage
    // lost. All five are label pointers, so a swapped pair would compile and show figures in the
    // wrong place. ShowGameSummary repeats the same order.
    QGroupBox* wonLost = fnWonLostGroup(page, QStringLiteral("Won / Lost "), pieGameWonLost,
        {lblGameTotWon, lblGameTotLost, lblGameTotTotal, lblGameTotPercWon, lblGameTotPercLost});

    GraphSer = new TChanceBars(page);
    GraphSer->setObjectName(QStringLiteral("GraphSer"));
    lblWonChanceOfWinning = fnNewLabel(page, "lblWonChanceOfWinning");
    lblGameChanceOfWinning = fnNewLabel(page, "lblGameChanceOfWinning");
    lblAverageGameYours = fnNewLabel(page, "lblAverageGameYours");
    lblAverageGame = fnNewLabel(page, "lblAverageGame");
    // This line stands above the bars. ShowGameSummary writes the tested chance into it, or the
    // note that the game is customized.
    auto* chanceLine = new QHBoxLayout;
    chanceLine->addWidget(lblWonChanceOfWinning);
    chanceLine->addWidget(lblGameChanceOfWinning, 1);
    QGroupBox* chance = chanceGroup(page, QStringLiteral("Chance of Winning "), GraphSer, lblAverageGameYours,
        lblAverageGame, chanceLine);

    auto* buttons = new QHBoxLayout;
    QPushButton* session = fnNewButton(page, "btnSession", "Session...");
    connect(session, &QPushButton::clicked, this, [this] {
        // The view lives on the stack of the handler and is destroyed when the handler returns. It
        // gets the game and player as they are at the click.
        TfrmStatSession view(this, mSelectedGameId, player());
        fnPresentDialog(view);
    });
    buttons->addWidget(session);
    QPushButton* sequences = fnNewButton(page, "btnSequences", "Sequences...");
    connect(sequences, &QPushButton::clicked, this, [this] {
        TfrmStatSequences view(this, mSelectedGameId, player());
        fnPresentDialog(view);
    });
    buttons->addWidget(sequences);
    QPushButton* listPlayed = fnNewButton(page, "btnListPlayed", "List played...");
    connect(listPlayed, &QPushButton::clicked, this,
        [this] { showLog(cboGames->currentText().toLatin1().toStdString(), player()); });
    buttons->addWidget(listPlayed);
    QPushButton* gameInfo = fnNewButton(page, "btnGameInfo", "Game Info...");
    connect(gameInfo, &QPushButton::clicked, this, [this] {
        TfrmAboutGame view(this);
        fnPresentDialog(view);
    });
    buttons->addWidget(gameInfo);
    buttons->addStretch();
    chkProgression = new QCheckBox(QStringLiteral("Show Progression"), page);
    chkProgression->setObjectName(QStringLiteral("chkProgression"));
    btnProgWonZoom = fnNewButton(page, "btnProgWonZoom", "Zoom...");
    connect(btnProgWonZoom, &QPushButton::clicked, this, [this] { showProgressionZoom(false); });
    auto* progressionLine = new QHBoxLayout;
    progressionLine->addWidget(chkProgression);
    progressionLine->addStretch();
    progressionLine->addWidget(btnProgWonZoom);
    GraphProgressionGame = new TProgressionChartView(page);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(choice);
    layout->addLayout(sideBySide(wonLost, chance));
    layout->addWidget(progressionGroup(
        page, QStringLiteral("Progression % Won "), GraphProgressionGame, "GraphProgressionGame"));
    layout->addLayout(progressionLine);
    layout->addStretch();
    layout->addLayout(buttons);
    return page;
}

QWidget* TfrmStatistics::buildTotalPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet2"));
    pieTotalWonLost = new C_TPieChart(page);
    pieTotalWonLost->setObjectName(QStringLiteral("pieTotalWonLost"));
    lblTotalTotWon = fnNewLabel(page, "lblTotalTotWon");
    lblTotalTotLost = fnNewLabel(page, "lblTotalTotLost");
    lblTotalTotTotal = fnNewLabel(page, "lblTotalTotTotal");
    lblTotalTotPercWon = fnNewLabel(page, "lblTotalTotPercWon");
    lblTotalTotPercLost = fnNewLabel(page, "lblTotalTotPercLost");
    QGroupBox* wonLost
        = fnWonLostGroup(page, QStringLiteral("Total played Games - Won / Lost "), pieTotalWonLost,
            {lblTotalTotWon, lblTotalTotLost, lblTotalTotTotal, lblTotalTotPercWon, lblTotalTotPercLost});
    Chart1 = new TChanceBars(page);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    lblAverageTotalYours = fnNewLabel(page, "lblAverageTotalYours");
    lblAverageTotalAverage = fnNewLabel(page, "lblAverageTotalAverage");
    // The totals have no single tested chance to quote, so no line is passed to go above the
    // figures.
    QGroupBox* chance = chanceGroup(page, QStringLiteral("Total played Games - Chance of Winning "), Chart1,
        lblAverageTotalYours, lblAverageTotalAverage, nullptr);
    auto* buttons = new QHBoxLayout;
    QPushButton* log = fnNewButton(page, "btnLog", "Log...");
    // Both names are empty here, where the Game tab passes its chosen game and player.
    connect(log, &QPushButton::clicked, this, [this] { showLog({}, {}); });
    buttons->addWidget(log);
    buttons->addStretch();
    btnProgTotalZoom = fnNewButton(page, "btnProgTotalZoom", "Zoom...");
    connect(btnProgTotalZoom, &QPushButton::clicked, this, [this] { showProgressionZoom(true); });
    buttons->addWidget(btnProgTotalZoom);
    GraphProgressionTotal = new TProgressionChartView(page);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(sideBySide(wonLost, chance));
    layout->addWidget(progressionGroup(page, QStringLiteral("Total played Games - Progression % Won "),
        GraphProgressionTotal, "GraphProgressionTotal"));
    layout->addStretch();
    layout->addLayout(buttons);
    return page;
}

QWidget* TfrmStatistics::buildListPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet3"));
    stgGames = new TSortGrid(page);
    stgGames->setObjectName(QStringLiteral("stgGames"));
    stgGames->SetColCount(5);
    stgGames->SetColumnWidths({127, 52, 51, 42, 34});
    stgGames->verticalHeader()->setDefaultSectionSize(20);
    // One letter for each of the five columns, in the same order as the widths above and the
    // header texts in FillGamesGrid.
    stgGames->SetCellsAlignment(QStringLiteral("LRRRR"));
    stgGames->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stgGames->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblTotGames = fnNewLabel(page, "lblTotGames", QStringLiteral("Tot. solitaires:"));

    auto* filters = new QGroupBox(QStringLiteral("Show: "), page);
    filters->setObjectName(QStringLiteral("rgbType"));
    rgbType = new QButtonGroup(page);
    auto* filterLayout = new QVBoxLayout(filters);
    for (std::size_t i = 0; i < kFilterCaptions.size(); ++i) {
        auto* button = new QRadioButton(QString::fromLatin1(kFilterCaptions[i]), filters);
        // The button's id is its index in kFilterCaptions, and FillGamesGrid casts that id
        // straight to TGameListFilter. The captions and the enumerators must therefore keep the
        // same order; moving only one of them would make a button show another filter's games.
        rgbType->addButton(button, static_cast<int>(i));
        filterLayout->addWidget(button);
    }
    rgbType->button(0)->setChecked(true);
    btnPlay = fnNewButton(page, "btnPlay", "Play this game");
    auto* side = new QVBoxLayout;
    side->addWidget(filters);
    for (const auto& [name, caption, kind] :
        {std::tuple {"btnTotWon", "% Won...", TfrmStatTotals::TKind::Won},
            std::tuple {"btnTotAverage", "% Average...", TfrmStatTotals::TKind::Average}}) {
        QPushButton* totals = fnNewButton(page, name, caption);
        // The kind is copied into the handler, because the list of tuples that the loop runs over
        // is gone long before a click.
        connect(totals, &QPushButton::clicked, this, [this, kind = kind] {
            TfrmStatTotals view(this, kind, player(), mTestedPairs);
            fnPresentDialog(view);
        });
        side->addWidget(totals);
    }
    side->addStretch();
    side->addWidget(btnPlay);
    auto* grid = new QVBoxLayout;
    grid->addWidget(stgGames, 1);
    grid->addWidget(lblTotGames);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(grid, 1);
    layout->addLayout(side);

    connect(rgbType, &QButtonGroup::idClicked, this, [this] { FillGamesGrid(); });
    connect(btnPlay, &QPushButton::clicked, this, [this] { playSelectedGame(); });
    return page;
}

// The player chosen on the Game tab, for whom all three tabs show figures. This can differ from
// mCurrentPlayer, the player from the settings, for whom playSelectedGame starts a game.
std::string TfrmStatistics::player() const
{
    return cboPlayers->currentText().toLatin1().toStdString();
}

void TfrmStatistics::ShowGameSummary()
{
    THourglass hourglass;
    // Comes first because the rest of this method and the dialogs opened from the buttons work
    // with this id. Without a main game it is -1.
    mSelectedGameId = gMainGame != nullptr
        ? gMainGame->GameIdByName(cboGames->currentText().toLatin1().toStdString())
        : -1;
    TGameStatRecord record;
    // A file that cannot be opened is reported, and the page is then filled from the record as it
    // was declared, so that no figures of the previous game stay on view.
    try {
        record = fnReadGameStatRecord(nullptr, mSelectedGameId, player());
    } catch (const TFileOpenError& error) {
        fnShowInfoMessage(error.what());
    }
    const long long won = record.Record[kStatWon];
    const long long lost = record.Record[kStatLost];
    fnShowWonLost(won, lost, *pieGameWonLost,
        {lblGameTotWon, lblGameTotLost, lblGameTotTotal, lblGameTotPercWon, lblGameTotPercLost});

    // The tested chance of winning; a customized game has none.
    std::array<int, 9> tested {};
    tested.fill(0);
    // A game outside the catalogue skips the reading and keeps zeros, which leads to the
    // "Customized game" text further down. Of the values read, only the first two are used, as the
    // games won and played in the test; negative ones are raised to 0.
    if (gMainGame != nullptr && gMainGame->CatalogueIndex(mSelectedGameId) >= 0) {
        fnReadGameParameters(mSelectedGameId, {521, 522, -1, -1, -1, -1, -1, -1, -1}, tested);
        for (int& value : tested)
            value = std::max(value, 0);
    }
    const int testWon = tested[0];
    const int testPlayed = tested[1];
    // The function wants won and lost, so the losses are worked out first: a test of 1 won in 3
    // played is passed as 1 and 2, about 33.3 percent.
    const float average = fnWinPercent(testWon, testPlayed - testWon);
    // The stored counts are wider than int. Cutting them off at the largest int keeps a huge count
    // from turning negative in the cast.
    const float yours
        = fnWinPercent(static_cast<int>(std::min<long long>(won, std::numeric_limits<int>::max())),
            static_cast<int>(std::min<long long>(lost, std::numeric_limits<int>::max())));
    GraphSer->SetValues(yours, average);
    showYoursAndAverage(*lblAverageGameYours, *lblAverageGame, yours, average);
    // Tests the number played, not the number won, so a catalogue game that was tested but never
    // won still shows "About 0 in" its number of tests.
    if (testPlayed != 0) {
        lblWonChanceOfWinning->setText(QStringLiteral("Won:"));
        lblGameChanceOfWinning->setText(QStringLiteral("About %1 in %2").arg(testWon).arg(testPlayed));
    } else {
        lblWonChanceOfWinning->clear();
        lblGameChanceOfWinning->setText(QStringLiteral("Customized game"));
    }
    // The chart is worked out only while it is visible, which spares the reading when progression
    // is switched off.
    if (chkProgression->isChecked())
        GraphProgressionGame->Fill(true, false, cboGames->currentText().toLatin1().toStdString(), player());
}

// Works out the Total tab for the chosen player and marks it filled, so that pageChanged does not
// repeat the work at every visit. Without a main game the figures keep their defaults.
void TfrmStatistics::ShowTotalSummary()
{
    THourglass hourglass;
    TTotalFigures figures;
    if (gMainGame != nullptr)
        figures = fnTotalFigures(player(), mTestedPairs);
    fnShowWonLost(figures.Won, figures.Lost, *pieTotalWonLost,
        {lblTotalTotWon, lblTotalTotLost, lblTotalTotTotal, lblTotalTotPercWon, lblTotalTotPercLost});
    Chart1->SetValues(figures.Yours, figures.Average);
    showYoursAndAverage(*lblAverageTotalYours, *lblAverageTotalAverage, figures.Yours, figures.Average);
    if (chkProgression->isChecked())
        GraphProgressionTotal->Fill(true, true, {}, player());
    mTotalPageFilled = true;
}

// Fills the list for the chosen player and filter. It runs when the tab is first opened or has
// become stale, and again at each click on a filter, where the flag is not consulted.
void TfrmStatistics::FillGamesGrid()
{
    THourglass hourglass;
    std::vector<TGameListRow> rows;
    // With no button checked, checkedId gives -1; the lower limit of 0 turns that into the first
    // filter.
    if (gMainGame != nullptr)
        rows = fnGameListRows(
            player(), static_cast<TGameListFilter>(std::max(rgbType->checkedId(), 0)), mTestedPairs);
    // One header row plus at least one row under it: 3 games give 4 rows and an empty list gives
    // 2. Cell (0, 1), read below for the play button, therefore exists in both cases.
    stgGames->SetRowCount(std::max<int>(static_cast<int>(rows.size()), 1) + 1);
    const std::array<const char*, 5> header {"Game", "Won", "Lost", "%Won", "%Av"};
    for (int c = 0; c < 5; ++c)
        stgGames->SetCell(c, 0, QString::fromLatin1(header[static_cast<std::size_t>(c)]));
    // A zero is left blank, so what was played stands out.
    const auto count = [](long long value) { return value != 0 ? QString::number(value) : QString(); };
    const auto percent = [](float value) { return value != 0 ? fnPercentText(value) : QString(); };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Row 0 holds the header, so the first game goes to row 1.
        const int r = static_cast<int>(i) + 1;
        stgGames->SetCell(0, r, QString::fromLatin1(rows[i].Name));
        stgGames->SetCell(1, r, count(rows[i].Won));
        stgGames->SetCell(2, r, count(rows[i].Lost));
        stgGames->SetCell(3, r, percent(rows[i].PercentWon));
        stgGames->SetCell(4, r, percent(rows[i].Average));
    }
    stgGames->SortOptions.SortCol = 0;
    stgGames->SortOptions.SortDirection = TSortDirection::sdAscending;
    if (!rows.empty())
        stgGames->setCurrentIndex(stgGames->model()->index(0, 0));
    // Counts the games that passed the current filter, not the whole catalogue.
    lblTotGames->setText(QStringLiteral("Tot. solitaires: %1").arg(rows.size()));
    btnPlay->setEnabled(!stgGames->Cell(0, 1).isEmpty());
    mListPageFilled = true;
}

void TfrmStatistics::playersChanged()
{
    // The Total and List tabs cannot be in view now, because the player is chosen on the Game tab.
    // Marking them stale is enough: pageChanged works them out when they are next opened. The
    // tested pairs are emptied with them.
    mTotalPageFilled = false;
    mListPageFilled = false;
    mTestedPairs.Lines.clear();
    ShowGameSummary();
}

// Fills a tab at its first visit or after its flag was reset. The Game tab, index 0, is left out
// because ShowGameSummary keeps it up to date.
void TfrmStatistics::pageChanged(int page)
{
    if (page == 1 && !mTotalPageFilled)
        ShowTotalSummary();
    else if (page == 2 && !mListPageFilled)
        FillGamesGrid();
}

void TfrmStatistics::clearValues()
{
    fnShowClearValuesDialog(this);
    // Whatever was cleared shows at once on the page in view, and on the others when they are next shown.
    mTotalPageFilled = false;
    mListPageFilled = false;
    ShowGameSummary();
    // Has to follow the resetting of the flags, since pageChanged passes over a tab that is still
    // marked as filled. On the Game tab it does nothing, and the summary above has already
    // refreshed that one.
    pageChanged(PageControl1->currentIndex());
}

void TfrmStatistics::progressionSwitched()
{
    // A chart switched on shows what it last showed until its page is worked out again.
    const bool shown = chkProgression->isChecked();
    // The parent is the group box made by progressionGroup, so its title disappears together with
    // the chart. The zoom buttons are disabled too.
    GraphProgressionGame->parentWidget()->setVisible(shown);
    GraphProgressionTotal->parentWidget()->setVisible(shown);
    btnProgWonZoom->setEnabled(shown);
    btnProgTotalZoom->setEnabled(shown);
}

void TfrmStatistics::showProgressionZoom(bool allGames)
{
    TfrmStatisProgression zoom(this);
    zoom.GameName = cboGames->currentText().toLatin1().toStdString();
    zoom.PlayerName = player();
    zoom.AllGames = allGames;
    // The zoom dialog's own chart is filled here, and the first and last period it reports are
    // handed to the dialog before it is presented. For all games the game name is still passed,
    // and the flag tells the two cases apart.
    const TProgressionChartView::TPeriods periods
        = zoom.GraphProgressionGame->Fill(true, allGames, zoom.GameName, zoom.PlayerName);
    zoom.FirstPeriod = periods.First;
    zoom.LastPeriod = periods.Last;
    fnPresentDialog(zoom);
}

void TfrmStatistics::showLog(const std::string& game, const std::string& playerName)
{
    const bool played = fnShowLogStatistics(this, game, playerName);
    // The main form is refreshed even when no game was dealt from the log.
    fnUpdateMainForm();
    // A game dealt again from the log is played at once.
    if (played)
        accept();
}

void TfrmStatistics::playSelectedGame()
{
    const int row = stgGames->Row();
    const std::string name = stgGames->Cell(0, row).toLatin1().toStdString();
    // Row 0 is the header, and a name can be empty when the filter found no games. Both are turned
    // down before the dialog is hidden or the current game is touched.
    if (row <= 0 || name.empty() || gMainGame == nullptr)
        return;
    const int id = gMainGame->GameIdByName(name);
    hide();
    // The dialog is out of the way while the user is asked about the game in progress. A refusal
    // brings it back with nothing changed.
    if (!fnConfirmQuitGame("")) {
        show();
        return;
    }
    // A won game's end opens the game chooser by itself, where the next game is chosen.
    if (!fnEndGame())
        fnSelectGame(id, name, mCurrentPlayer, TGameNumberMode::Draw, true);
    // Reached whether the new game was started here or is left to the chooser, so the statistics
    // close in both cases.
    accept();
}

void fnSetStatisticsPresenter(TStatisticsPresenter presenter)
{
    // Handing over an empty presenter brings back the plain exec.
    gStatisticsPresenter = std::move(presenter);
}

void fnShowStatistics(QWidget* owner, const std::string& gameName)
{
    std::unique_ptr<TfrmStatistics> dialog;
    {
        // The inner block ends the hourglass before the dialog runs; the pointer is declared
        // outside it so that the dialog outlives the block.
        THourglass hourglass;
        dialog = std::make_unique<TfrmStatistics>(owner);
        if (!gameName.empty()) {
            const int index = dialog->cboGames->findText(QString::fromLatin1(fnTrimRight(gameName)));
            // A name that is not in the list keeps the game which the constructor selected.
            if (index >= 0)
                dialog->cboGames->setCurrentIndex(index);
        }
        // Needed even after a selection above: choosing the index that is already current emits no
        // signal, and without a given name nothing has filled the Game tab yet.
        dialog->ShowGameSummary();
    }
    if (gStatisticsPresenter)
        gStatisticsPresenter(*dialog);
    else
        dialog->exec();
    // Destroyed before the main form is refreshed, so the progression choice is already written by
    // then.
    dialog.reset();
    fnUpdateMainForm();
}
