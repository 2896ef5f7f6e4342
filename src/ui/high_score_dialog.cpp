/*
 * Shows the high-score table of the game selected in a list. The constructor builds the widgets,
 * the first show event fills the list, and FillScores loads the table then and again whenever the
 * selection changes. An opener must set GameId and CaptionOverride between construction and
 * showing, as fnShowHiScores does, because the first show uses both.
 */
#include "ui/high_score_dialog.h"

#include "foundation/app_config.h"
#include "foundation/files.h"
#include "foundation/ini_file.h"
#include "foundation/raw_ini.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "model/high_score_rows.h"
#include "model/main_game.h"
#include "platform/message_box.h"
#include "ui/clear_values_dialog.h"
#include "ui/dialog_presenter.h"
#include "ui/hourglass.h"
#include "ui/sort_grid.h"
#include "ui/statistics_controls.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

TfrmHiScore::TfrmHiScore(QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmHiScore"));
    setWindowTitle(QStringLiteral("Hi-Scores"));
    fnTryStrToInt(fnTrimLeft(fnGetSetting(TSettingsStore::GameId)), GameId);

    lsbGames = new QListWidget(this);
    lsbGames->setObjectName(QStringLiteral("lsbGames"));
    auto* gameLabel = new QLabel(QStringLiteral("Game:"), this);
    gameLabel->setBuddy(lsbGames);
    slScores = new TSortGrid(this);
    slScores->setObjectName(QStringLiteral("slScores"));
    // The seven columns must agree with the widths, the alignment letters and the header texts in
    // FillScores. Row 0 holds the headers, hence one row more than there are scores.
    slScores->SetColCount(7);
    slScores->SetRowCount(kHiScoreRows + 1);
    slScores->SetColumnWidths({23, 107, 43, 58, 39, 70, 97});
    slScores->SetCellsAlignment(QStringLiteral("CLRCCCC"));
    slScores->verticalHeader()->setDefaultSectionSize(20);
    slScores->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    slScores->setStyleSheet(QStringLiteral("QTableView { background: white; }"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);

    // The popup menu opens with a right click on the dialog or its grid.
    mnuDontShow = new QAction(QStringLiteral("&Don't show Hi-Scores dialog box again..."), this);
    mnuDontShow->setObjectName(QStringLiteral("mnuDontShow"));
    mnuSepDontShow = new QAction(this);
    mnuSepDontShow->setSeparator(true);
    mnuClearScores = new QAction(QStringLiteral("Clear values..."), this);
    mnuClearScores->setObjectName(QStringLiteral("mnuClearScores"));
    // Hidden by default; fnShowHiScores reveals both for a new entry. The dialog and the grid
    // share the same actions, so one call changes both menus.
    mnuDontShow->setVisible(false);
    mnuSepDontShow->setVisible(false);
    for (QWidget* target : {static_cast<QWidget*>(this), static_cast<QWidget*>(slScores)}) {
        target->addActions({mnuDontShow, mnuSepDontShow, mnuClearScores});
        target->setContextMenuPolicy(Qt::ActionsContextMenu);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(gameLabel);
    left->addWidget(lsbGames, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnOK);
    auto* right = new QVBoxLayout;
    right->addWidget(slScores, 1);
    right->addLayout(bottom);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 2);
    layout->addLayout(right, 5);
    ApplyAdvancedFormStyle();
    resize(672, 430);

    connect(lsbGames, &QListWidget::currentRowChanged, this, [this] { FillScores(); });
    connect(mnuClearScores, &QAction::triggered, this, [this] {
        // The table is loaded again however the clearing dialog was closed, since its scores may
        // be gone.
        fnShowClearValuesDialog(this);
        FillScores();
    });
    connect(mnuDontShow, &QAction::triggered, this, [] { fnDisableHiScorePrompt(); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmHiScore::showEvent(QShowEvent* event)
{
    C_TAdvancedForm::showEvent(event);
    // Spontaneous events come from the window system, for instance when the window is restored. A
    // filled list means the dialog was shown before, and filling it again would duplicate the
    // games.
    if (event->spontaneous() || lsbGames->count() > 0)
        return;
    StringList names;
    int selected = -1;
    if (gMainGame != nullptr)
        gMainGame->FillGameListBox(names, selected, GameId);
    // Without the block, setCurrentRow would already run FillScores and use up CaptionOverride,
    // and the call below would then replace the caption.
    lsbGames->blockSignals(true);
    for (const std::string& name : names.lines())
        lsbGames->addItem(fnLatin1Text(fnTrimRight(name)));
    lsbGames->setCurrentRow(selected);
    lsbGames->blockSignals(false);
    FillScores();
}

void TfrmHiScore::FillScores()
{
    // Nothing is selected when the current game was not found in the list; the caption override
    // then waits for the first pick.
    if (lsbGames->currentItem() == nullptr)
        return;
    THourglass hourglass;
    // The list text is the key for finding the game, so it must stay the game's exact name apart
    // from trailing blanks.
    const std::string name = fnTrimRight(lsbGames->currentItem()->text().toLatin1().toStdString());
    // The override serves one filling and leaves the selected row alone, which keeps a rank chosen
    // by the opener. Later fillings use the standard title and go to the first row.
    if (!CaptionOverride.empty()) {
        setWindowTitle(fnLatin1Text(CaptionOverride));
        CaptionOverride.clear();
    } else {
        setWindowTitle(fnLatin1Text("Hi-Scores [" + name + "]"));
        slScores->selectRow(0);
    }
    const char* const header[] = {"N.", "Player", "Score", "Time", "W/L", "Date", "Game number"};
    for (int c = 0; c < 7; ++c)
        slScores->SetCell(c, 0, QString::fromLatin1(header[c]));
    const int id = gMainGame != nullptr ? gMainGame->GameIdByName(name) : -1;
    // A name that is no game leaves the rows as they were.
    if (id < 0)
        return;
    // Starts with empty rows so that the loop below still has a row for each rank when the file
    // cannot be opened. A successful load must return at least kHiScoreRows rows, because rank 1
    // reads rows[0] and so on without a check.
    std::vector<std::string> rows(kHiScoreRows);
    try {
        rows = fnLoadHiScores(true, id, fnGetSetting(TSettingsStore::ScoringType));
    } catch (const TFileOpenError& error) {
        fnShowInfoMessage(error.what());
    }
    std::vector<QStringList> shown;
    for (int rank = 1; rank <= kHiScoreRows; ++rank) {
        const THiScoreCells cells = fnHiScoreCells(rank, rows[static_cast<std::size_t>(rank - 1)]);
        shown.push_back({fnLatin1Text(cells.Rank), fnLatin1Text(cells.Player), fnLatin1Text(cells.Score),
            fnLatin1Text(cells.Time), fnLatin1Text(cells.Result), fnLatin1Text(cells.Date),
            fnLatin1Text(cells.Number)});
    }
    // Replacing the rows may lose the selection, so it is read first and restored. Row counts the
    // header and selectRow does not: 3 selects 2, while 0 or less selects 0.
    const int current = slScores->Row();
    slScores->SetRows(std::move(shown));
    slScores->selectRow(std::max(current, 1) - 1);
}

void fnShowHiScores(QWidget* owner, bool newEntry, int rank, const std::string& caption, int gameId)
{
    std::unique_ptr<TfrmHiScore> dialog;
    {
        // The inner block ends the wait cursor once the dialog is built, before it is presented
        // and waits for the player.
        THourglass hourglass;
        dialog = std::make_unique<TfrmHiScore>(owner);
    }
    // A negative id keeps the game the constructor took from the settings.
    if (gameId >= 0)
        dialog->GameId = gameId;
    dialog->CaptionOverride = caption;
    if (newEntry) {
        dialog->mnuDontShow->setVisible(true);
        dialog->mnuSepDontShow->setVisible(true);
    }
    dialog->slScores->selectRow(rank);
    fnPresentDialog(*dialog);
    dialog.reset();
}

void fnDisableHiScorePrompt()
{
    TMessageRequest request;
    request.Text
        = "The enter Hi-Scores dialog box will not open again.\rIf you want, you can change this option in "
          "the \"Options\" dialog box.";
    request.Buttons = TMessageButtons::OkCancel;
    // Any answer but OK leaves the prompt switched on.
    if (fnShowMessageBox(request) != TMessageResult::Ok)
        return;
    // The file keeps the choice for later runs, and the field in the game object applies it to the
    // running one.
    fnSettingsFile().WriteString("Preference", "ConfirmEnterHiScores", "N");
    if (gMainGame != nullptr)
        gMainGame->ConfirmEnterHiScores = 0;
}
