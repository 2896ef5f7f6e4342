#pragma once

#include "ui/form_base.h"

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class TProgressionChartView;

// One progression chart shown large: the player narrows it to a range of months, shows every point
// or scrolls through a window of more of them, and zooms. The opener fills the chart and hands over
// the first and last period it read; the dialog shows that chart until the player changes a choice.
class TfrmStatisProgression : public C_TAdvancedForm {
public:
    explicit TfrmStatisProgression(QWidget* owner = nullptr);

    // Set by the opener before showing.
    std::string FirstPeriod;
    std::string LastPeriod;
    std::string GameName;
    std::string PlayerName;
    bool AllGames = false;

    // The months between the first and the last period, one per entry of the date lists after
    // "First" and "Last".
    const std::vector<std::string>& Months() const { return mMonths; }

    // Refills the chart by the date choice; a start after the end is refused with a message.
    void DateChanged();

    TProgressionChartView* GraphProgressionGame = nullptr;
    QCheckBox* chkAllValues = nullptr;
    QLabel* lblStart = nullptr;
    QComboBox* cboStart = nullptr;
    QLabel* lblEnd = nullptr;
    QComboBox* cboEnd = nullptr;
    QCheckBox* chkFitToScreen = nullptr;
    QLabel* lblHoriz = nullptr;
    QScrollBar* sbScrollbar = nullptr;
    QPushButton* btnZoomMin = nullptr;
    QPushButton* btnZoomPlus = nullptr;
    QPushButton* btnOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillDateLists();
    void allValuesChanged();
    void fitToScreenChanged();
    void scrolled(int position);

    std::vector<std::string> mMonths;
    // While the dialog is being shown, applying its choices does not refill the chart.
    bool mShowing = false;
};
