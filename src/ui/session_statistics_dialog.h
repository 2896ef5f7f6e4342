#pragma once

#include "ui/form_base.h"

#include <string>

class C_TPieChart;
class QLabel;
class QPushButton;

// The games won and lost in this session of one game by one player (none for any other player or
// game than the ones being played).
class TfrmStatSession : public C_TAdvancedForm {
public:
    TfrmStatSession(QWidget* owner, int gameId, const std::string& player);

    C_TPieChart* pieWonLost = nullptr;
    QLabel* lblGraphSesWon = nullptr;
    QLabel* lblGraphSesLost = nullptr;
    QLabel* lblGraphSesTotal = nullptr;
    QLabel* lblGraphSesPercWon = nullptr;
    QLabel* lblGraphSesPercLost = nullptr;
    QPushButton* btnOK = nullptr;
};
