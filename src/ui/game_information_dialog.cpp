/*
 * Builds a dialog with three groups of figures for the game named by the GameId setting, and fills
 * them once while it is being constructed. The widgets come first, then the high-score table, the
 * current player's statistics, the statistics of the listed players and the catalogue's test deals
 * are read into local variables that start at zero. The labels are set last from those variables,
 * so the dialog still opens when there is no game or a file cannot be read. The moves and undos
 * come from the global counters instead.
 */
#include "ui/game_information_dialog.h"

#include "foundation/app_config.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/raw_ini.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "model/high_score_rows.h"
#include "model/main_game.h"
#include "model/stat_records.h"
#include "ui/statistics_controls.h"
#include "ui/statistics_details.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using TFigureRow = std::pair<const char*, std::vector<QLabel*>>;

// A group of rows, each a caption and its figures side by side.
QGroupBox* figuresGroup(QWidget* parent, const QString& title, std::initializer_list<TFigureRow> rows)
{
    // Captions go in column 0 and a row's figures in the columns from 1 on. The labels arrive as
    // children of the form and become children of the group, so they are shown, disabled and
    // deleted with it.
    auto* group = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(group);
    int r = 0;
    for (const auto& [caption, labels] : rows) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), group), r, 0);
        int c = 1;
        for (QLabel* label : labels) {
            label->setParent(group);
            grid->addWidget(label, r, c++);
        }
        ++r;
    }
    // Rows here have at most two figures, so column 3 stays empty and takes the spare width, which
    // keeps the figures next to their captions.
    grid->setColumnStretch(3, 1);
    return group;
}

// Won, lost and their total, with whole-number percentages when something was played.
void showCounts(long long won, long long lost, const std::array<QLabel*, 5>& labels)
{
    // The label order is fixed: won, lost, total, percentage won, percentage lost. Callers must
    // list their labels in that order.
    const long long total = won + lost;
    labels[0]->setText(QString::number(won));
    labels[1]->setText(QString::number(lost));
    labels[2]->setText(QString::number(total));
    const int percent = fnRoundedPercent(won, total);
    // The lost share is the remainder to 100 and is not rounded by itself, so the pair adds up:
    // with 33 for won, lost shows 67. Rounding both halves of 12.5 and 87.5 upwards would give
    // 101. With nothing played both labels are empty.
    labels[3]->setText(total != 0 ? QStringLiteral("(%1%)").arg(percent) : QString());
    labels[4]->setText(total != 0 ? QStringLiteral("(%1%)").arg(100 - percent) : QString());
}

QString scoreText(long long score)
{
    // A score of 0 counts as no score and leaves the label blank; a negative score is still shown.
    return score != 0 ? QString::number(score) : QString();
}

} // namespace

TfrmAboutGame::TfrmAboutGame(QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmAboutGame"));
    setWindowTitle(QStringLiteral("Game information"));
    // The labels are created on the form first because figuresGroup takes finished labels and
    // moves them into its group.
    const auto label = [this](const char* name) { return fnNewLabel(this, name); };
    lblCurrentPlayer = label("lblCurrentPlayer");
    lblCUGamesWon = label("lblCUGamesWon");
    lblCUGamesLosses = label("lblCUGamesLosses");
    lblCUTotalPlayed = label("lblCUTotalPlayed");
    lblCUGamesWonPercWon = label("lblCUGamesWonPercWon");
    lblCUGamesLossesPercLost = label("lblCUGamesLossesPercLost");
    lblCUPoints = label("lblCUPoints");
    lblCUTime = label("lblCUTime");
    lblCUDate = label("lblCUDate");
    lblGloGamesWon = label("lblGloGamesWon");
    lblGloGamesLosses = label("lblGloGamesLosses");
    lblGloTotalPlayed = label("lblGloTotalPlayed");
    lblGloGamesWonPercWon = label("lblGloGamesWonPercWon");
    lclGloGamesLossesPercLost = label("lclGloGamesLossesPercLost");
    lblPoints = label("lblPoints");
    lblTime = label("lblTime");
    lblDate = label("lblDate");
    lblPlayerHiScores = label("lblPlayerHiScores");
    lblChanceWin = label("lblChanceWin");
    lblTotalMovesUndo = label("lblTotalMovesUndo");
    lblTotalMoves = label("lblTotalMoves");
    lblTotalUndo = label("lblTotalUndo");

    QGroupBox* yours = figuresGroup(this, QStringLiteral("Current player:   "),
        {{"", {lblCurrentPlayer}}, {"Won:", {lblCUGamesWon, lblCUGamesWonPercWon}},
            {"Lost:", {lblCUGamesLosses, lblCUGamesLossesPercLost}}, {"Total:", {lblCUTotalPlayed}},
            {"Best score:", {lblCUPoints}}, {"Best time:", {lblCUTime}}, {"Date:", {lblCUDate}}});
    QFont bold = lblCurrentPlayer->font();
    bold.setBold(true);
    lblCurrentPlayer->setFont(bold);
    QGroupBox* everyone = figuresGroup(this, QStringLiteral("Global "),
        {{"Won:", {lblGloGamesWon, lblGloGamesWonPercWon}},
            {"Lost:", {lblGloGamesLosses, lclGloGamesLossesPercLost}}, {"Total:", {lblGloTotalPlayed}},
            {"Best score:", {lblPoints}}, {"Best time:", {lblTime}}, {"Date:", {lblDate}},
            {"Player:", {lblPlayerHiScores}}, {"Chance of winning:", {lblChanceWin}}});
    QGroupBox* current = figuresGroup(this, QStringLiteral("Current game info "),
        {{"Total Moves:", {lblTotalMovesUndo}}, {"( Moves:", {lblTotalMoves}}, {"Undo:", {lblTotalUndo}}});
    // Greys out the whole group, captions included. The texts set further down still appear, as a
    // disabled label accepts new text.
    current->setEnabled(false);
    btnCancel = fnNewButton(this, "btnCancel", "Close");
    btnCancel->setDefault(true);
    auto* groups = new QHBoxLayout;
    groups->addWidget(yours);
    groups->addWidget(everyone);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(current, 1);
    bottom->addWidget(btnCancel, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(bottom);
    // Closing counts as accepting the dialog, despite the button's name.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::accept);
    ApplyAdvancedFormStyle();

    const std::string player = fnGetSetting(TSettingsStore::PlayerName);
    // These starting values are what the labels get when there is no game object, the setting
    // holds no number or a read fails.
    int gameId = -1;
    TBestResults best;
    long long won = 0;
    long long lost = 0;
    long long everyoneWon = 0;
    long long everyoneLost = 0;
    std::array<int, 9> tested {};
    if (gMainGame != nullptr && fnTryStrToInt(fnTrimLeft(fnGetSetting(TSettingsStore::GameId)), gameId)) {
        setWindowTitle(fnLatin1Text(gMainGame->GameNameById(gameId)));
        // A file that cannot be opened ends the reading at that point but not the dialog: the
        // values read before it are kept and the rest stay as they started. If the high scores
        // fail, for example, no statistics are read and the counts show 0. The test deals are read
        // after the catch, so they do not depend on these files.
        try {
            best = fnBestResults(
                fnLoadHiScores(true, gameId, fnGetSetting(TSettingsStore::ScoringType)), player);
            const TStatRecord record = fnReadGameStatRecord(nullptr, gameId, player).Record;
            won = record[kStatWon];
            lost = record[kStatLost];
            StringList players;
            if (gApplicationConfig != nullptr)
                gApplicationConfig->GetPlayerNames(players);
            // The global counts are the sum over the configured player names. A player missing
            // from that list adds nothing, and the current player is counted through the list, not
            // from the record read above.
            for (const std::string& name : players.lines()) {
                const TStatRecord theirs = fnReadGameStatRecord(nullptr, gameId, fnTrimRight(name)).Record;
                everyoneWon += theirs[kStatWon];
                everyoneLost += theirs[kStatLost];
            }
        } catch (const TFileOpenError& error) {
            fnShowInfoMessage(error.what());
        }
        // A customized game has no tested chance of winning.
        if (gMainGame->CatalogueIndex(gameId) >= 0)
            fnReadGameParameters(gameId, {521, 522, -1, -1, -1, -1, -1, -1, -1}, tested);
    }
    // The first two slots hold the deals won and played. Negative values become 0, and a 0 in
    // either leaves the chance blank, as for a customized game. With 3 and 10 the label reads
    // "about 3 in 10".
    const int testWon = std::max(tested[0], 0);
    const int testPlayed = std::max(tested[1], 0);
    lblChanceWin->setText(testWon != 0 && testPlayed != 0
            ? QStringLiteral("about %1 in %2").arg(testWon).arg(testPlayed)
            : QString());
    lblCurrentPlayer->setText(fnLatin1Text(fnTrimRight(player) + " "));
    // The order of these labels must match the positions that showCounts writes to.
    showCounts(won, lost,
        {lblCUGamesWon, lblCUGamesLosses, lblCUTotalPlayed, lblCUGamesWonPercWon, lblCUGamesLossesPercLost});
    lblCUPoints->setText(scoreText(best.Yours.Score));
    lblCUTime->setText(fnLatin1Text(best.Yours.Time));
    lblCUDate->setText(fnLatin1Text(best.Yours.Date));
    showCounts(everyoneWon, everyoneLost,
        {lblGloGamesWon, lblGloGamesLosses, lblGloTotalPlayed, lblGloGamesWonPercWon,
            lclGloGamesLossesPercLost});
    lblPoints->setText(scoreText(best.Overall.Score));
    lblTime->setText(fnLatin1Text(best.Overall.Time));
    lblDate->setText(fnLatin1Text(best.Overall.Date));
    lblPlayerHiScores->setText(fnLatin1Text(best.Overall.Player));
    // The total counts an undo as a step of its own: 40 moves and 5 undos show 45, then 40 and "5
    // )". That bracket closes the one opened in the "( Moves:" caption.
    const int moves = gIntValues[kIntMoves];
    const int undos = gIntValues[kIntUndos];
    lblTotalMoves->setText(QString::number(moves));
    lblTotalUndo->setText(QStringLiteral("%1 )").arg(undos));
    lblTotalMovesUndo->setText(QString::number(moves + undos));
}
