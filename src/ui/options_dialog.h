#pragma once

#include "ui/form_base.h"

#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QSlider;

// The Options dialog: the status bar, the mouse-over highlight, the two confirmations, the sounds, the
// ribbon's score and time panel, the animation type and the card speed. Each control stands for one key
// of [Preference] in the settings file. OK writes every key, changed or not, and puts the choices into
// force at once where play reads an in-memory copy; Cancel and the close box write and change nothing.
// While the dialog is open the table's hover highlighting is off.
class TfrmOptions : public C_TAdvancedForm {
public:
    explicit TfrmOptions(QWidget* owner = nullptr);

    // The card speed: a larger position is faster; the stored value is minus the position.
    static constexpr int kSlowestSpeed = 11;
    static constexpr int kFastestSpeed = 31;
    // The items of the animation type.
    static constexpr int kSimpleAnimation = 0;
    static constexpr int kAdvancedAnimation = 1;

    QCheckBox* chkStatusbar = nullptr;
    QCheckBox* chkHighlightMouseOverCard = nullptr;
    QCheckBox* chkConfirmOnExit = nullptr;
    QCheckBox* chkConfirmQuitGame = nullptr;
    QCheckBox* chkSoundsEnabled = nullptr;
    QCheckBox* chkRibbonScoreTime = nullptr;
    QButtonGroup* rgAnimationType = nullptr;
    QSlider* trbSpeed = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    // Every way out (OK, Cancel, the close box) passes the closing steps once.
    void done(int result) override;

private:
    void LoadSettings();
    void btnOKClick();
    void FormClose();

    std::uint8_t mSavedHighlight = 0;
    bool mScoreTimeAtOpening = false;
    bool mClosed = false;
};

// The dialog shown modally over the main window with the table's highlights removed; when the
// preference of coloured game icons changed meanwhile, the game chooser's icons follow it.
void fnShowOptions();
// The Options command: the dialog, then the skin of the preferences applied again.
void fnShowOptionsAndApplySkin();
