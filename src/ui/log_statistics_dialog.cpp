/*
 * Shows logged games in a grid and can start one of them again. LoadLog is the centre: the first
 * show, a change in one of the three lists and the clear-values command all lead to it, and it
 * turns the lists into a query, reads the log, refills the grid and refreshes the play button.
 * Playing takes the game's name and number back out of the grid cells, so header, widths,
 * alignment, row cells and the two column constants must keep the same column order. The signals
 * are connected only after the lists are filled.
 */
#include "ui/log_statistics_dialog.h"

#include "foundation/app_config.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/game_log.h"
#include "model/main_game.h"
#include "model/stat_clearing.h"
#include "play/session/game_end.h"
#include "play/session/game_start.h"
#include "ui/chooser_form.h"
#include "ui/clear_values_dialog.h"
#include "ui/dialog_presenter.h"
#include "ui/hourglass.h"
#include "ui/sort_grid.h"
#include "ui/statistics_controls.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// Both texts are only shown: LoadLog recognises them by their place at index 0, not by their
// wording.
constexpr const char* kAllPlayers = "[All players]";
constexpr const char* kAllGames = "[All games]";
// Columns count from 0: Date is 0, Game is 3 and Game number is 8.
constexpr int kGameColumn = 3;
constexpr int kNumberColumn = 8;

// Fills a filter list with "every one" first, then the names; the preset name is chosen when it is
// there, else "every one".
void fillFilter(QComboBox& box, const char* everyOne, const StringList& names, const std::string& preset)
{
    box.addItem(QString::fromLatin1(everyOne));
    for (const std::string& name : names.lines())
        box.addItem(fnLatin1Text(fnTrimRight(name)));
    const int index
        = preset.empty() ? 0 : box.findText(fnLatin1Text(preset), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // findText gives -1 for a name that is not listed, which falls back to entry 0. With the names
    // A and B the entries are 0 to 2, so the preset B selects 2 and the preset C selects 0.
    box.setCurrentIndex(index > 0 ? index : 0);
}

} // namespace

TfrmStatisLog::TfrmStatisLog(QWidget* owner, const std::string& presetGame, const std::string& presetPlayer)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmStatisLog"));
    setWindowTitle(QStringLiteral("Log Statistics"));
    setSizeGripEnabled(true);

    cboPlayers = new QComboBox(this);
    cboPlayers->setObjectName(QStringLiteral("cboPlayers"));
    cboGames = new QComboBox(this);
    cboGames->setObjectName(QStringLiteral("cboGames"));
    cboGames->setMaxVisibleItems(23);
    lblBrowse = new QLabel(QStringLiteral("&Browse:"), this);
    lblBrowse->setObjectName(QStringLiteral("lblBrowse"));
    cboBrowse = new QComboBox(this);
    cboBrowse->setObjectName(QStringLiteral("cboBrowse"));
    // The order matters: LoadLog takes index 0 as the request to read only part of the log.
    cboBrowse->addItems({QStringLiteral("Last records (fast)"), QStringLiteral("All records")});
    lblBrowse->setBuddy(cboBrowse);
    auto* playerLabel = new QLabel(QStringLiteral("&Player:"), this);
    playerLabel->setBuddy(cboPlayers);
    auto* gameLabel = new QLabel(QStringLiteral("&Game:"), this);
    gameLabel->setBuddy(cboGames);

    StringList players;
    if (gApplicationConfig != nullptr)
        gApplicationConfig->GetPlayerNames(players);
    fillFilter(*cboPlayers, kAllPlayers, players, presetPlayer);
    StringList games;
    int unused = -1;
    if (gMainGame != nullptr)
        gMainGame->FillGameComboBox(games, unused, -1);
    fillFilter(*cboGames, kAllGames, games, presetGame);

    stgLog = new TSortGrid(this);
    stgLog->setObjectName(QStringLiteral("stgLog"));
    stgLog->SetColCount(9);
    // One width for each of the nine columns, 642 pixels together, which fits the 720 the dialog
    // opens with.
    stgLog->SetColumnWidths({78, 49, 59, 125, 39, 45, 51, 93, 103});
    stgLog->SetCellsAlignment(QStringLiteral("CCCLCRRLC"));
    stgLog->verticalHeader()->setDefaultSectionSize(20);
    const char* const header[]
        = {"Date", "Start", "Time", "Game", "W/L", "Score", "Moves", "Player", "Game number"};
    // The titles fill row 0 of the grid itself, so the row numbers of records start at 1.
    for (int c = 0; c < 9; ++c)
        stgLog->SetCell(c, 0, QString::fromLatin1(header[c]));

    // The record count and the progress bar take turns in one place.
    lblRecCount = new QLabel(QStringLiteral("Records:"), this);
    lblRecCount->setObjectName(QStringLiteral("lblRecCount"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    auto* countPlace = new QStackedWidget(this);
    countPlace->addWidget(lblRecCount);
    countPlace->addWidget(ProgressBar1);
    // The height comes from the label alone, so the bottom row keeps its height whichever of the
    // two is shown.
    countPlace->setFixedHeight(lblRecCount->sizeHint().height() + 4);
    btnPlay = new QPushButton(QStringLiteral("Play the &selected game"), this);
    btnPlay->setObjectName(QStringLiteral("btnPlay"));
    btnOK = new QPushButton(QStringLiteral("Close"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    mnuClearstatistics = new QAction(QStringLiteral("Clear values..."), this);
    mnuClearstatistics->setObjectName(QStringLiteral("mnuClearstatistics"));
    addAction(mnuClearstatistics);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* top = new QHBoxLayout;
    top->addWidget(playerLabel);
    top->addWidget(cboPlayers, 2);
    top->addSpacing(8);
    top->addWidget(gameLabel);
    top->addWidget(cboGames, 3);
    top->addSpacing(8);
    top->addWidget(lblBrowse);
    top->addWidget(cboBrowse, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(countPlace, 1);
    bottom->addWidget(btnPlay);
    bottom->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(stgLog, 1);
    layout->addLayout(bottom);
    ApplyAdvancedFormStyle();
    resize(720, 420);

    // Connected last, because filling the lists above changes their index and would otherwise read
    // the log several times before the dialog is even shown.
    connect(cboPlayers, &QComboBox::currentIndexChanged, this, [this] { LoadLog(); });
    connect(cboGames, &QComboBox::currentIndexChanged, this, [this] { LoadLog(); });
    connect(cboBrowse, &QComboBox::currentIndexChanged, this, [this] { LoadLog(); });
    // This listens to the selection model the grid has now. Giving the grid another model would
    // replace it and leave the button without these updates.
    connect(
        stgLog->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { updatePlayButton(); });
    connect(mnuClearstatistics, &QAction::triggered, this, [this] {
        fnShowClearValuesDialog(this);
        LoadLog();
    });
    connect(btnPlay, &QPushButton::clicked, this, [this] { playSelectedGame(); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmStatisLog::showEvent(QShowEvent* event)
{
    C_TAdvancedForm::showEvent(event);
    // Show events can come again for the same dialog; only the first one reads the log, so a later
    // one keeps the list and the selected row.
    if (!mShownOnce) {
        mShownOnce = true;
        LoadLog();
    }
}

void TfrmStatisLog::LoadLog()
{
    THourglass hourglass;
    TGameLogQuery query;
    if (cboGames->currentIndex() > 0)
        query.Game = fnLatin1Text(cboGames->currentText());
    if (cboPlayers->currentIndex() > 0)
        query.Player = fnLatin1Text(cboPlayers->currentText());
    // A hidden browse list still counts: it keeps the index it had when it was hidden.
    query.Part = cboBrowse->currentIndex() == 0;

    // Adding the bar to the stack made the stack its parent. The cast is unchecked, so the bar
    // must stay a direct page of a QStackedWidget.
    auto* place = static_cast<QStackedWidget*>(ProgressBar1->parentWidget());
    ProgressBar1->setValue(0);
    place->setCurrentWidget(ProgressBar1);
    const auto showProgress = [this](int percent) {
        ProgressBar1->setValue(percent);
        // The event loop does not run during the load, so the bar has to be drawn at once instead
        // of waiting for a paint event.
        ProgressBar1->repaint();
    };
    const TGameLogLines read = fnReadGameLog(gDataFolder + kGameLogFileName, query, showProgress);
    if (!read.Large || mBrowseHidden) {
        mBrowseHidden = true;
        lblBrowse->hide();
        cboBrowse->hide();
    }

    std::vector<QStringList> rows;
    rows.reserve(read.Lines.size());
    // Listing the lines fills the second half of the bar.
    const std::size_t count = read.Lines.size();
    for (auto line = read.Lines.rbegin(); line != read.Lines.rend(); ++line) {
        // rows.size() is the number listed so far. With 200 lines, the 101st gives 50 + 100 * 50 /
        // 200 = 75 and the last gives 99; the full 100 is set after the loop. An empty log never
        // enters the loop, so count is not 0 here.
        const int percent = 50 + static_cast<int>(rows.size() * 50 / count);
        // Drawing only when the whole percentage changes keeps it to 50 repaints at most, however
        // long the log is.
        if (percent != ProgressBar1->value())
            showProgress(percent);
        const TGameLogCells cells = fnGameLogCells(*line);
        rows.push_back({fnLatin1Text(cells.Date), fnLatin1Text(cells.Start), fnLatin1Text(cells.Time),
            fnLatin1Text(cells.Game), fnLatin1Text(cells.Result), fnLatin1Text(cells.Score),
            fnLatin1Text(cells.Moves), fnLatin1Text(cells.Player), fnLatin1Text(cells.Number)});
    }
    // An empty list shows the header alone: a blank row would look like a record, and a selected one
    // like a record to play.
    const bool listed = !rows.empty();
    // The rows are moved away here, which is why their emptiness was noted beforehand.
    stgLog->SetRows(std::move(rows));
    if (listed)
        stgLog->setCurrentIndex(stgLog->model()->index(0, 0));
    ProgressBar1->setValue(100);
    place->setCurrentWidget(lblRecCount);
    lblRecCount->setText(QStringLiteral("Records: %1").arg(read.Lines.size()));
    // Called directly because currentChanged is not sent when the current index stays the same,
    // though the record under it may be another one.
    updatePlayButton();
}

void TfrmStatisLog::updatePlayButton()
{
    // Row 0 is the header: no row is current.
    const int row = stgLog->Row();
    btnPlay->setEnabled(row > 0 && !stgLog->Cell(kGameColumn, row).trimmed().isEmpty());
}

void TfrmStatisLog::playSelectedGame()
{
    const int row = stgLog->Row();
    const std::string name = fnTrimRight(fnLatin1Text(stgLog->Cell(kGameColumn, row)));
    const std::string number = fnTrimRight(fnTrimLeft(fnLatin1Text(stgLog->Cell(kNumberColumn, row))));
    if (row <= 0 || name.empty() || gMainGame == nullptr)
        return;
    // A damaged record must not reach the deal.
    if (!fnIsLoggedGameNumber(number)) {
        fnShowInfoMessage(
            "The game number of this record cannot be read, so the game cannot be played again.");
        return;
    }
    // The grid holds only the game's name, so the id is looked up again; a negative id means no
    // game of that name is known.
    const int id = gMainGame->GameIdByName(name);
    if (id < 0) {
        fnShowInfoMessage("The game \"" + name + "\" is not in the list of games.");
        return;
    }
    // Asked after the checks and before anything is changed: a refusal leaves the running game and
    // this dialog as they were.
    if (!fnConfirmQuitGame(""))
        return;
    mPlayRequested = true;
    // A won game's end opens the game chooser by itself, where the next game is chosen.
    if (!fnEndGame()) {
        // The number has to be stored before the game is selected: Keep asks for the stored
        // number, where the normal way through the chooser passes Draw.
        fnSetSetting(TSettingsStore::GameNumber, number);
        fnSelectGame(id, name, fnGetSetting(TSettingsStore::PlayerName), TGameNumberMode::Keep, true);
    }
    // A chooser still open beneath this dialog would go on offering a choice over the game just
    // started.
    if (frmOpenGame != nullptr && frmOpenGame->isVisible())
        frmOpenGame->reject();
    accept();
}

bool fnShowLogStatistics(QWidget* owner, const std::string& presetGame, const std::string& presetPlayer)
{
    // Declared outside the block so that the hourglass ends once the dialog is built, while the
    // dialog lives on until its answer has been read.
    std::unique_ptr<TfrmStatisLog> dialog;
    {
        THourglass hourglass;
        dialog = std::make_unique<TfrmStatisLog>(owner, presetGame, presetPlayer);
    }
    fnPresentDialog(*dialog);
    // The answer comes from the dialog object, not from its result code, so it must be read before
    // the pointer deletes the dialog on return.
    return dialog->PlayRequested();
}
