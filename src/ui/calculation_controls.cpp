/*
 * Creates three narrow lists of arithmetic signs and one push button, all hidden, and fills four
 * slots of gCalculationHooks with lambdas that place, show and hide them. Control runs both ways:
 * the game calls the hooks when it wants the controls, and a click goes back to it through
 * fnChooseOperator or fnMoveSelectionToFoundation. The lambdas hold guarded pointers and own
 * nothing; the widgets belong to their Qt parent. A further call of the builder replaces the
 * hooks, so they then serve the newest window.
 */
#include "ui/calculation_controls.h"

#include "play/special/calculation_games.h"

#include <QFont>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <array>

namespace {

QListWidget* makeOperatorBox(QWidget* parent, int box)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("lbListBox%1").arg(box + 1));
    // The box is narrow: a thin frame, no padding and centred signs keep every sign whole.
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    font.setBold(true);
    list->setFont(font);
    list->setFrameShape(QFrame::Box);
    list->setLineWidth(1);
    list->setStyleSheet(QStringLiteral("QListWidget::item { padding: 0px; margin: 0px; border: 0px; }"));
    for (const char* sign : kOperatorItems) {
        auto* item = new QListWidgetItem(QString::fromLatin1(sign), list);
        item->setTextAlignment(Qt::AlignCenter);
    }
    list->setFixedSize(kOperatorBoxWidth, kOperatorBoxHeight);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->hide();
    // Only a real click reports a sign; the setCurrentRow(0) done when a box is shown emits no
    // itemClicked and so counts as no choice. The row is the sign's index in kOperatorItems,
    // because the items were added in that order.
    QObject::connect(list, &QListWidget::itemClicked, list,
        [list, box](QListWidgetItem* item) { fnChooseOperator(box, list->row(item)); });
    return list;
}

} // namespace

void fnBuildCalculationControls(QWidget* parent, QWidget* table)
{
    std::array<QPointer<QListWidget>, 3> boxes;
    for (int k = 0; k < 3; ++k)
        boxes[static_cast<std::size_t>(k)] = makeOperatorBox(parent, k);
    auto* made = new QPushButton(parent);
    made->setObjectName(QStringLiteral("btn_during_Game"));
    QFont bold(QStringLiteral("Tahoma"));
    bold.setBold(true);
    made->setFont(bold);
    made->setFixedHeight(kGameButtonHeight);
    made->hide();
    QObject::connect(made, &QPushButton::clicked, made, [] { fnMoveSelectionToFoundation(); });
    const QPointer<QPushButton> button(made);
    const QPointer<QWidget> t(table);

    // The hooks outlive a main window (tests make several): once its controls are gone they do nothing.
    gCalculationHooks.ShowOperatorBoxes = [boxes, t](const std::array<int, 3>& lefts, int top) {
        QWidget* tableWidget = t.data();
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            QListWidget* box = boxes[k].data();
            if (box == nullptr || tableWidget == nullptr)
                continue;
            // The table's geometry is in its parent's coordinates, so this fits only while the
            // table is a direct child of the widget that holds the boxes. A table at (10, 60) with
            // lefts[k] 200 and top 300 puts the box at (210, 360).
            box->move(tableWidget->geometry().topLeft() + QPoint(lefts[k], top));
            box->setCurrentRow(0);
            box->show();
            box->raise();
        }
    };
    gCalculationHooks.HideOperatorBoxes = [boxes] {
        for (const QPointer<QListWidget>& kept : boxes) {
            if (QListWidget* box = kept.data(); box != nullptr && box->isVisible())
                box->hide();
        }
    };
    gCalculationHooks.ShowGameButton = [button, t](const char* caption, int width, int left, int top) {
        QPushButton* shown = button.data();
        QWidget* tableWidget = t.data();
        if (shown == nullptr || tableWidget == nullptr)
            return;
        shown->setText(QString::fromLatin1(caption));
        shown->setFixedWidth(width);
        shown->move(tableWidget->geometry().topLeft() + QPoint(left, top));
        shown->show();
        shown->raise();
    };
    gCalculationHooks.HideGameButton = [button] {
        if (QPushButton* shown = button.data(); shown != nullptr && shown->isVisible())
            shown->hide();
    };
}
