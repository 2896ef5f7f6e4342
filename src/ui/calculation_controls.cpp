#include "ui/calculation_controls.h"

#include "engine/calculation_games.h"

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
    for (const char* item : kOperatorItems)
        list->addItem(QString::fromLatin1(item));
    list->setFixedSize(kOperatorBoxWidth, kOperatorBoxHeight);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->hide();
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
    QPointer<QPushButton> button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("btn_during_Game"));
    QFont bold(QStringLiteral("Tahoma"));
    bold.setBold(true);
    button->setFont(bold);
    button->setFixedHeight(kGameButtonHeight);
    button->hide();
    QObject::connect(button, &QPushButton::clicked, button, [] { fnMoveSelectionToFoundation(); });
    const QPointer<QWidget> t(table);

    // The hooks outlive a main window (tests make several): once its controls are gone they do nothing.
    gCalculationHooks.ShowOperatorBoxes = [boxes, t](const std::array<int, 3>& lefts, int top) {
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            if (!boxes[k] || !t)
                continue;
            boxes[k]->move(t->geometry().topLeft() + QPoint(lefts[k], top));
            boxes[k]->setCurrentRow(0);
            boxes[k]->show();
            boxes[k]->raise();
        }
    };
    gCalculationHooks.HideOperatorBoxes = [boxes] {
        for (const QPointer<QListWidget>& box : boxes) {
            if (box && box->isVisible())
                box->hide();
        }
    };
    gCalculationHooks.ShowGameButton = [button, t](const char* caption, int width, int left, int top) {
        if (!button || !t)
            return;
        button->setText(QString::fromLatin1(caption));
        button->setFixedWidth(width);
        button->move(t->geometry().topLeft() + QPoint(left, top));
        button->show();
        button->raise();
    };
    gCalculationHooks.HideGameButton = [button] {
        if (button && button->isVisible())
            button->hide();
    };
}
