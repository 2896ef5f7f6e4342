#pragma once

// Controls shared by the statistics dialogs: named labels and buttons, and the won / lost group with
// its pie and figures.

#include <QString>

#include <string>

class C_TPieChart;
class QDialog;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// The program's single-byte texts shown in a control, and read back.
QString fnLatin1Text(const std::string& text);
std::string fnLatin1Text(const QString& text);

// The pie shows the won share in green over the lost share in red.
void fnColourPie(C_TPieChart& pie);

QLabel* fnNewLabel(QWidget* parent, const char* name, const QString& text = QString());
QPushButton* fnNewButton(QWidget* parent, const char* name, const char* caption);

// Lays out a dialog of one chart: the group holds the chart with its figures at its right, and a default
// "Close" button under the group closes the dialog. Returns that button.
QPushButton* fnLayOutChartDialog(QDialog& dialog, QGroupBox* group, QWidget* chart, QGridLayout* figures);

// The labels of a won / lost group.
struct TWonLostLabels {
    QLabel* Won;
    QLabel* Lost;
    QLabel* Total;
    QLabel* PercWon;
    QLabel* PercLost;
};

// A group with the pie on the left and "Won:", "Lost:" and "Total:" with their figures on the right.
QGroupBox* fnWonLostGroup(
    QWidget* parent, const QString& title, C_TPieChart* pie, const TWonLostLabels& labels);

// "Won:" figures of a won / lost group and its pie; the percentages and the pie only when something
// was played.
void fnShowWonLost(long long won, long long lost, C_TPieChart& pie, const TWonLostLabels& labels);
