#pragma once

#include "ui/form_base.h"

#include <string>

class QLabel;
class QPushButton;
class TStatBarChart;

// The longest runs of won and of lost games of one game by one player, and the run going on now.
class TfrmStatSequences : public C_TAdvancedForm {
public:
    TfrmStatSequences(QWidget* owner, int gameId, const std::string& player);

    TStatBarChart* GraphSer = nullptr;
    QLabel* lblGraphSerWon = nullptr;
    QLabel* lblGraphSerLost = nullptr;
    QLabel* lblSerCur = nullptr;
    QPushButton* btnOK = nullptr;
};
