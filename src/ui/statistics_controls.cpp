/*
 * Builds and fills the widgets for won and lost figures, and holds the helpers for text, labels,
 * buttons and chart dialogs they share. fnWonLostGroup arranges a pie and labels supplied by the
 * caller; fnShowWonLost writes the figures into a pie and labels of the same kind and may be
 * called again whenever they change.
 */
#include "ui/statistics_controls.h"

#include "foundation/text_routines.h"
#include "ui/pie_chart.h"
#include "ui/statistics_figures.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

// The size is passed along, so a null character inside the text does not cut it short.
QString fnLatin1Text(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The inverse of the function above for Latin-1 text; characters outside Latin-1 do not survive
// the conversion.
std::string fnLatin1Text(const QString& text)
{
    return text.toLatin1().toStdString();
}

void fnColourPie(C_TPieChart& pie)
{
    pie.SetUsedColor(QColor(0x99, 0xFF, 0x66));
    pie.SetUsedShadowColor(QColor(0x5B, 0xB7, 0x00));
    pie.SetFreeColor(QColor(0xFF, 0x79, 0x4B));
    pie.SetFreeShadowColor(QColor(0xB1, 0x36, 0x01));
    pie.SetLineColor(QColor(0x80, 0x80, 0x80));
}

// The parent deletes the label along with itself. The object name allows a lookup with findChild.
QLabel* fnNewLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPushButton* fnNewButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The dialog and the group must not have a layout yet, since a widget accepts only one. The button
// closes the dialog as accepted and, being the default, also answers the Enter key; it is returned
// so that the caller can adjust it.
QPushButton* fnLayOutChartDialog(QDialog& dialog, QGroupBox* group, QWidget* chart, QGridLayout* figures)
{
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(chart);
    groupLayout->addLayout(figures);
    QPushButton* close = fnNewButton(&dialog, "btnOK", "Close");
    close->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(group);
    layout->addLayout(bottom);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    return close;
}

QGroupBox* fnWonLostGroup(
    QWidget* parent, const QString& title, C_TPieChart* pie, const TWonLostLabels& labels)
{
    auto* group = new QGroupBox(title, parent);
    // The grid starts without a parent; adding it to the group's layout below makes the labels
    // children of the group.
    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(8);
    const std::array<std::pair<const char*, QLabel*>, 3> rows {
        {{"Won:", labels.Won}, {"Lost:", labels.Lost}, {"Total:", labels.Total}}};
    for (int r = 0; r < 3; ++r) {
        figures->addWidget(
            new QLabel(QString::fromLatin1(rows[static_cast<std::size_t>(r)].first), group), r, 0);
        QLabel* value = rows[static_cast<std::size_t>(r)].second;
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for seven digits keeps the column from shifting as the numbers change.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
        figures->addWidget(value, r, 1);
    }
    figures->addWidget(labels.PercWon, 0, 2);
    figures->addWidget(labels.PercLost, 1, 2);
    // The empty fourth column takes the spare width, which holds the figures together on the left.
    figures->setColumnStretch(3, 1);
    // The pie keeps its place when it is hidden, leaving it blank.
    QSizePolicy keep = pie->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    pie->setSizePolicy(keep);
    pie->setFixedSize(135, 75);
    fnColourPie(*pie);
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(pie);
    layout->addSpacing(12);
    layout->addLayout(figures);
    return group;
}

void fnShowWonLost(long long won, long long lost, C_TPieChart& pie, const TWonLostLabels& labels)
{
    // The percentage is worked out from int counts, so larger ones are capped: 3000000000 becomes
    // 2147483647. The labels show the uncapped numbers.
    const auto clamp = [](long long value) {
        return static_cast<int>(std::min<long long>(value, std::numeric_limits<int>::max()));
    };
    const float percent = fnWinPercent(clamp(won), clamp(lost));
    const float lostPercent = fnLostPercent(percent, won + lost > 0);
    labels.Won->setText(QString::number(won));
    labels.Lost->setText(QString::number(lost));
    labels.Total->setText(QString::number(won + lost));
    // When both percentages are zero, their labels are emptied and the pie is hidden; its retained
    // size, set in fnWonLostGroup, keeps the figures from moving.
    const bool shown = percent != 0 || lostPercent != 0;
    labels.PercWon->setText(shown ? "(" + fnPercentText(percent) + "%)" : QString());
    labels.PercLost->setText(shown ? "(" + fnPercentText(lostPercent) + "%)" : QString());
    pie.SetMaximum(100);
    // The cast drops the fraction, so 66.7 fills 66 of the pie's 100 parts, while the label's text
    // is made from the unrounded value.
    pie.SetValue(static_cast<int>(percent));
    pie.setVisible(shown);
}
