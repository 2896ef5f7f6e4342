#pragma once

#include "ui/form_base.h"

#include <string>
#include <vector>

class QButtonGroup;
class QListWidget;
class QPushButton;
class TStatBarChart;

// The players compared on one game: the five best by percent won, games won or average score.
class TfrmStatisOperat : public C_TAdvancedForm {
public:
    // The game list starts at the game named (the first game when it is not listed).
    TfrmStatisOperat(QWidget* owner, std::vector<std::string> players, const std::string& gameName);

    // Shows the bars of the game chosen by the value chosen.
    void FillPlayersChart();

    QListWidget* lsbGames = nullptr;
    QButtonGroup* rgbTypeVal = nullptr;
    TStatBarChart* grafPlayer = nullptr;
    QPushButton* btnOK = nullptr;

private:
    std::vector<std::string> mPlayers;
};
