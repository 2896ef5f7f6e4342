/*
 * Puts a framed panel of three centred lines over the game table for as long as the winning
 * animation runs. The text is assembled first from the stored score, the time caption and the move
 * counter, then laid out and painted, and only then does the animation start. The panel belongs to
 * a unique_ptr local to the last function, so it leaves the table when that function returns.
 */
#include "ui/win_display.h"

#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "rendering/status_bar.h"
#include "rendering/winning_animation_player.h"
#include "ui/input_filter.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

QLabel* addLine(QFrame& panel, const std::string& text, const char* name, int pointDelta, bool bold)
{
    auto* label = new QLabel(QString::fromLatin1(text.c_str()), &panel);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSize(std::max(6, font.pointSize() + pointDelta));
    font.setBold(bold);
    label->setFont(font);
    panel.layout()->addWidget(label);
    return label;
}

std::unique_ptr<QFrame> makePanel(QWidget& table, const TWinDisplayText& text)
{
    auto panel = std::make_unique<QFrame>(&table);
    panel->setObjectName(QStringLiteral("pnlGameWon"));
    panel->setFrameShape(QFrame::Box);
    // The frame rule goes by object name because QLabel derives from QFrame: a plain QFrame rule
    // would box each line too.
    panel->setStyleSheet(QStringLiteral("QFrame#pnlGameWon { background: rgba(16, 40, 24, 215); border: 2px solid "
                                        "#e8c65a; border-radius: 10px; } QLabel { color: #fbf6e4; }"));
    auto* layout = new QVBoxLayout(panel.get());
    layout->setContentsMargins(28, 18, 28, 18);
    layout->setSpacing(8);
    addLine(*panel, text.Title, "lblGameWonTitle", 8, true);
    addLine(*panel, text.Result, "lblGameWonResult", 1, false);
    addLine(*panel, text.Hint, "lblGameWonHint", -1, false);
    // The panel must have its final size before it is centred.
    panel->adjustSize();
    panel->move((table.width() - panel->width()) / 2, (table.height() - panel->height()) / 3);
    return panel;
}

} // namespace

// An empty score or time is left out with its separator: "120", "" and 95 give "Score: 120
// Moves: 95".
TWinDisplayText fnWinDisplayText(const std::string& score, const std::string& time, int moves)
{
    TWinDisplayText text;
    text.Title = "Congratulations, you won!";
    std::string result;
    if (!score.empty())
        result += "Score: " + score;
    if (!time.empty())
        result += (result.empty() ? "" : "     ") + std::string("Time: ") + time;
    result += (result.empty() ? "" : "     ") + std::string("Moves: ") + std::to_string(moves);
    text.Result = result;
    text.Hint = "Click or press a key to continue.";
    return text;
}

void fnShowWinDisplay(QWidget& table)
{
    const TWinDisplayText text = fnWinDisplayText(fnTrimRight(fnTrimLeft(fnGetSetting(TSettingsStore::Score))),
        fnReadTimeCaption(), fnGetIntValue(kIntMoves));
    std::unique_ptr<QFrame> panel = makePanel(table, text);
    panel->show();
    panel->raise();
    // Paints at once instead of waiting for the event loop.
    panel->repaint();

    fnInstallOverlayFilter();
    fnPlayWinningAnimation("", 0);
    fnRestoreSavedOnMessage();
}
