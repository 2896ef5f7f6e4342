#pragma once

#include "ui/form_base.h"
#include "ui/statistics_figures.h"

#include <string>

class QLabel;
class QPushButton;
class TStatBarChart;

// The whole catalogue split for one player in three shares with their counts, percentages and bars:
// games won, not won and not played ("% Won"), or played games over and under their chance of winning
// and not played ("% Average Won").
class TfrmStatTotals : public C_TAdvancedForm {
public:
    enum class TKind { Won, Average };
    // The average split reads the games' chances of winning from `pairs`.
    TfrmStatTotals(QWidget* owner, TKind kind, const std::string& player, TTestedPairs& pairs);

    TStatBarChart* GraphSer = nullptr;
    // The counts and percentages of the three shares in order, and the total.
    QLabel* lblFirst = nullptr;
    QLabel* lblFirstPerc = nullptr;
    QLabel* lblSecond = nullptr;
    QLabel* lblSecondPerc = nullptr;
    QLabel* lblNotPlayed = nullptr;
    QLabel* lblNotPlayedPerc = nullptr;
    QLabel* lblTotal = nullptr;
    QPushButton* btnOK = nullptr;
};
