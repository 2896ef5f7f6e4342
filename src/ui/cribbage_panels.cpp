/*
 * Fills the two Cribbage panels, a score table and an instruction with the deals left, and keeps
 * them current through gCribbageHooks. The labels are not stored anywhere: they get object names
 * when they are built and are found again by those names for each update, so both sides must spell
 * them alike. fnBuildCribbagePanels builds the labels first and then installs the hooks through
 * which the engine shows, hides and places the panels.
 */
#include "ui/cribbage_panels.h"

#include "foundation/card_sizes.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "play/special/cribbage_rounds.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <array>

namespace {

// The position in this array is also the index into Hand and Crib of the round's scores, and
// kCaptions runs parallel to it. Index 1 stands for lbl_H_Pair, the caption "Pairs" and s.Hand[1],
// so a change of order must be made in all of them.
constexpr std::array<const char*, 5> kCategories {"Fifteen", "Pair", "Run", "Flush", "HisNobs"};
constexpr std::array<const char*, 5> kCaptions {"Fifteens", "Pairs", "Runs", "Flush", "His nobs"};
constexpr int kGap = 20;

// The label is created without a parent and gets the panel as its parent from the layout. Labels
// that are not updated later pass an empty name.
QLabel* addLabel(QGridLayout* grid, const QString& name, const QString& text, int row, int column)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    if (column > 0)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, row, column);
    return label;
}

QLabel* valueLabel(QWidget* panel, const QString& name)
{
    return panel->findChild<QLabel*>(name);
}

void setNumber(QWidget* panel, const QString& name, int value)
{
    // A name without a label is skipped silently, so a misspelt one shows up as a number that
    // stays at 0.
    if (QLabel* label = valueLabel(panel, name))
        label->setText(QString::number(value));
}

void buildScores(QWidget* scores)
{
    auto* grid = new QGridLayout(scores);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(14);
    addLabel(grid, {}, QStringLiteral("Hand"), 0, 1);
    addLabel(grid, {}, QStringLiteral("Crib"), 0, 2);
    addLabel(grid, {}, QStringLiteral("Total"), 0, 3);
    // The categories fill rows 1 to 5 below the headings. The sums further down have fixed rows
    // from 6 on, so a sixth category would land on the row of "This round".
    for (std::size_t k = 0; k < kCategories.size(); ++k) {
        const int row = static_cast<int>(k) + 1;
        const QString category = QString::fromLatin1(kCategories[k]);
        addLabel(grid, {}, QString::fromLatin1(kCaptions[k]), row, 0);
        addLabel(grid, QStringLiteral("lbl_H_") + category, QStringLiteral("0"), row, 1);
        addLabel(grid, QStringLiteral("lbl_C_") + category, QStringLiteral("0"), row, 2);
        addLabel(grid, QStringLiteral("lbl_T_") + category, QStringLiteral("0"), row, 3);
    }
    addLabel(grid, {}, QStringLiteral("This round"), 6, 0);
    addLabel(grid, QStringLiteral("lbl_TotCurrent"), QStringLiteral("0"), 6, 3);
    addLabel(grid, {}, QStringLiteral("Score before"), 7, 0);
    addLabel(grid, QStringLiteral("lbl_TotPrevious"), QStringLiteral("0"), 7, 3);
    addLabel(grid, {}, QStringLiteral("Score"), 8, 0);
    addLabel(grid, QStringLiteral("lbl_Total"), QStringLiteral("0"), 8, 3);
}

void buildInfo(QWidget* info)
{
    auto* layout = new QVBoxLayout(info);
    layout->setContentsMargins(10, 6, 10, 6);
    auto* instruction = new QLabel;
    instruction->setObjectName(QStringLiteral("lblCribbage_Info"));
    layout->addWidget(instruction);
    auto* deals = new QLabel;
    deals->setObjectName(QStringLiteral("lblCribbageNumDeals"));
    layout->addWidget(deals);
}

void showScores(QWidget* scores, const TCribbageRoundScores& s)
{
    for (std::size_t k = 0; k < kCategories.size(); ++k) {
        const QString category = QString::fromLatin1(kCategories[k]);
        setNumber(scores, QStringLiteral("lbl_H_") + category, s.Hand[k]);
        setNumber(scores, QStringLiteral("lbl_C_") + category, s.Crib[k]);
        // The row total is worked out here, so 4 in the hand and 2 in the crib show 6. The three
        // sums below are taken as the engine gives them.
        setNumber(scores, QStringLiteral("lbl_T_") + category, s.Hand[k] + s.Crib[k]);
    }
    setNumber(scores, QStringLiteral("lbl_TotCurrent"), s.Round);
    setNumber(scores, QStringLiteral("lbl_TotPrevious"), s.Previous);
    setNumber(scores, QStringLiteral("lbl_Total"), s.Total);
    // Sized after the numbers are set, because longer ones need more room, and raised last so that
    // the table does not cover the panel.
    scores->adjustSize();
    scores->show();
    scores->raise();
}

void setText(QWidget* info, const char* name, const std::string& text)
{
    // The text is read as Latin-1, one character for each byte.
    if (QLabel* label = valueLabel(info, QString::fromLatin1(name)))
        label->setText(QString::fromLatin1(text.c_str()));
    info->adjustSize();
}

void setDealsLeft(QWidget* info, const std::string& deals)
{
    setText(info, "lblCribbageNumDeals", "Deals left: " + deals);
}

// Beside the table: the instruction right of the stock, the scores under the pile of the rounds played.
void place(QWidget* scores, QWidget* info, QWidget* table)
{
    // The engine may ask for the placing in any game; outside Cribbage both panels are hidden.
    if (gGameRules[Rule::GameId] != GameId::Cribbage || gMainGame == nullptr) {
        scores->hide();
        info->hide();
        return;
    }
    // Stock positions count from the table's corner, but a widget is moved within its parent, so
    // the table's own position is added. This requires the panels and the table to share a parent.
    const QPoint origin = table->geometry().topLeft();
    const int third = kThirdStockLine;
    // With the table at (0, 40), the pile at (300, 20) and cards 96 high, the panel goes to x =
    // 300 and y = 40 + 20 + 96 + 20 = 176. It is moved but not shown here; showScores does that.
    scores->move(origin
        + QPoint(gMainGame->GetStockX(third), gMainGame->GetStockY(third) + gCardHeight + kGap));
    setText(info, "lblCribbage_Info", fnCribbageInstruction());
    setDealsLeft(info, fnCribbageDealsLeft());
    info->move(origin + QPoint(gMainGame->GetStockX(kStockLine) + gCardWidth + kGap, gMainGame->GetStockY(kStockLine)));
    info->show();
    info->raise();
}

} // namespace

// Expects panels without a layout, since a widget holds just one. A later call points the hooks at
// its own panels.
void fnBuildCribbagePanels(QWidget* scores, QWidget* info, QWidget* table)
{
    buildScores(scores);
    buildInfo(info);
    // The hooks outlive a main window (tests make several): once its panels are gone they do nothing.
    const QPointer<QWidget> s(scores);
    const QPointer<QWidget> i(info);
    const QPointer<QWidget> t(table);
    gCribbageHooks.ShowScores = [s](const TCribbageRoundScores& values) {
        if (s)
            showScores(s, values);
    };
    gCribbageHooks.HideScores = [s] {
        if (s)
            s->hide();
    };
    gCribbageHooks.ShowInstruction = [i](const std::string& text) {
        if (i)
            setText(i, "lblCribbage_Info", text);
    };
    gCribbageHooks.ShowDealsLeft = [i](const std::string& deals) {
        if (i)
            setDealsLeft(i, deals);
    };
    gCribbageHooks.PlacePanels = [s, i, t] {
        if (s && i && t)
            place(s, i, t);
    };
}
