/*
 * Lets the player edit the preferences and puts them into force. The constructor fills the
 * controls from the live game object, the settings file, the settings store and the ribbon; OK
 * writes the choices to the file and also to the running game, so that they count at once. Every
 * way of closing passes through done(), which runs the clean-up in FormClose a single time. While
 * the dialog exists, highlighting in the main game is off. The form uses gMainGame without a
 * check, so the functions that open it return early when there is no game object.
 */
#include "ui/options_dialog.h"

#include "foundation/app_config.h"
#include "foundation/ini_file.h"
#include "foundation/settings_store.h"
#include "model/main_game.h"
#include "model/undo_snapshots.h"
#include "play/commands/table.h"
#include "play/session/startup.h"
#include "rendering/animation_speed.h"
#include "rendering/card_images.h"
#include "rendering/cards.h"
#include "rendering/pile_drawing.h"
#include "ui/dialog_frame.h"
#include "ui/game_chooser.h"
#include "ui/help_key.h"
#include "ui/ribbon_bars.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr const char* kPreference = "Preference";
constexpr int kOptionsHelpTopic = 1019;

const char* yesNo(bool yes)
{
    return yes ? "Y" : "N";
}

QCheckBox* addCheckBox(QWidget* form, QVBoxLayout* column, const char* name, const char* caption)
{
    auto* box = new QCheckBox(QString::fromLatin1(caption), form);
    box->setObjectName(QString::fromLatin1(name));
    column->addWidget(box);
    return box;
}

// The cards speed of the preferences as a position of the track bar, which shows a level beyond either
// end at that end.
int speedPosition(const C_TIni& file)
{
    const int level
        = C_TCardsSpeed::MapOldSpeedValue(file.ReadInteger(kPreference, "Speed_Move_Card", C_TCardsSpeed::kDefaultLevel));
    // The track bar runs from slow to fast while the stored level grows toward slow, so the
    // position is the negated level: level 3 becomes -3. A level beyond the range shows at the
    // nearer end, and pressing OK then stores that end's level instead of the old one.
    return std::clamp(-level, TfrmOptions::kSlowestSpeed, TfrmOptions::kFastestSpeed);
}

bool ribbonVisible()
{
    // A hook that is not set counts as no visible ribbon.
    return gStartUpHooks.RibbonVisible && gStartUpHooks.RibbonVisible();
}

// The score and time panel of the ribbon is shown; the preference alone when the manager is missing.
bool scoreTimeShown()
{
    if (const C_TRibbonBars* bars = fnRibbonBars())
        return bars->IsScoreTimeShown();
    return fnSettingsFile().ReadString(kPreference, "Rib_ScoreTime", "Y") == "Y";
}

} // namespace

TfrmOptions::TfrmOptions(QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Options"));

    auto* left = new QVBoxLayout;
    chkStatusbar = addCheckBox(this, left, "chkStatusbar", "Show Status bar");
    chkHighlightMouseOverCard
        = addCheckBox(this, left, "chkHighlightMouseOverCard", "Highlight Cards on mouse over");
    chkConfirmOnExit = addCheckBox(this, left, "chkConfirmOnExit", "Confirm on e&xit");
    chkConfirmQuitGame = addCheckBox(this, left, "chkConfirmQuitGame", "C&onfirm quit game");
    chkSoundsEnabled = addCheckBox(this, left, "chkSoundsEnabled", "&Disable all sounds");
    chkRibbonScoreTime = addCheckBox(this, left, "chkRibbonScoreTime", "Show Ribbon Score/Time");
    left->addStretch();

    auto* animation = new QGroupBox(QStringLiteral("Animation Type "), this);
    animation->setObjectName(QStringLiteral("rgAnimationType"));
    rgAnimationType = new QButtonGroup(this);
    auto* animationItems = new QVBoxLayout(animation);
    const char* const items[] = {"Simple (less elaborate)", "Advanced (more elaborate)"};
    // The constants serve both as indexes into the captions and as button ids, so checkedId()
    // later gives back the value to be stored. A change to them has to keep the captions in step.
    for (int index : {kSimpleAnimation, kAdvancedAnimation}) {
        auto* item = new QRadioButton(QString::fromLatin1(items[index]), animation);
        rgAnimationType->addButton(item, index);
        animationItems->addWidget(item);
    }

    auto* speed = new QGroupBox(QStringLiteral("Card speed "), this);
    speed->setObjectName(QStringLiteral("grbSpeed"));
    trbSpeed = new QSlider(Qt::Horizontal, speed);
    trbSpeed->setObjectName(QStringLiteral("trbSpeed"));
    trbSpeed->setRange(kSlowestSpeed, kFastestSpeed);
    trbSpeed->setPageStep(1);
    // Only a starting position; LoadSettings replaces it with the stored speed before the dialog
    // is shown.
    trbSpeed->setValue(-C_TCardsSpeed::kDefaultLevel);
    trbSpeed->setTickPosition(QSlider::TicksBelow);
    trbSpeed->setTickInterval(1);
    auto* ends = new QHBoxLayout;
    ends->addWidget(new QLabel(QStringLiteral("Slow"), speed));
    ends->addStretch();
    ends->addWidget(new QLabel(QStringLiteral("Fast"), speed));
    auto* speedLayout = new QVBoxLayout(speed);
    speedLayout->addLayout(ends);
    speedLayout->addWidget(trbSpeed);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* right = new QVBoxLayout;
    right->addWidget(animation);
    right->addWidget(speed);
    right->addStretch();
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);
    fnSetFixedDialogFrame(this, 424, 241);

    // The box is hidden, not left out: LoadSettings still sets it and OK still stores it, so the
    // preference survives when the ribbon is not visible.
    chkRibbonScoreTime->setVisible(ribbonVisible());
    // The game's own card images have to be there for the table drawn again when the dialog closes.
    if (gCardBitmaps[0].width() == 0 && gMainGame && gMainGame->Cards)
        gMainGame->Cards->Load.ReloadCards(false);
    // The old value is saved before it is cleared, and FormClose puts it back. A dialog once
    // constructed therefore has to be closed through done(), or highlighting stays off.
    mSavedHighlight = gMainGame->HighlightEnabled;
    gMainGame->HighlightEnabled = 0;
    LoadSettings();
    fnBindHelpTopic(this, kOptionsHelpTopic);
    ApplyAdvancedFormStyle();
}

void TfrmOptions::LoadSettings()
{
    const TMainGame& game = *gMainGame;
    C_TIni file = fnSettingsFile();
    chkRibbonScoreTime->setChecked(scoreTimeShown());
    // FormClose compares against this to see whether the score and time panel needs an update.
    mScoreTimeAtOpening = chkRibbonScoreTime->isChecked();
    // Only a value beginning with "N" (a missing key reads so) switches the exit question off.
    chkConfirmOnExit->setChecked(file.ReadString(kPreference, "ConfirmQuit", "N").rfind('N', 0) != 0);
    chkConfirmQuitGame->setChecked(game.ConfirmQuitGame != 0);
    chkStatusbar->setChecked(fnStatusBarPreferred());
    chkHighlightMouseOverCard->setChecked(game.HighLights_Mouse_Over_Card != 0);
    // The caption says "Disable" while the setting says enabled, so the tick is the opposite of
    // the setting: "Y" leaves the box empty, and any other value ticks it. btnOKClick turns it
    // round again.
    chkSoundsEnabled->setChecked(fnGetSetting(TSettingsStore::SoundsEnabled) != "Y");
    // Any non-zero type counts as advanced. One button is always checked here, so checkedId() in
    // btnOKClick does not meet an empty selection.
    rgAnimationType->button(game.Animation_Type != 0 ? kAdvancedAnimation : kSimpleAnimation)->setChecked(true);
    trbSpeed->setValue(speedPosition(file));
}

void TfrmOptions::btnOKClick()
{
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        TMainGame& game = *gMainGame;
        C_TIni file = fnSettingsFile();
        const char* soundsEnabled = yesNo(!chkSoundsEnabled->isChecked());
        const int animationType = rgAnimationType->checkedId();
        // Reverses speedPosition: a slider at -2 is stored as level 2.
        const int speedLevel = -trbSpeed->value();

        file.WriteString(kPreference, "ConfirmQuit", yesNo(chkConfirmOnExit->isChecked()));
        file.WriteString(kPreference, "ConfirmQuitGame", yesNo(chkConfirmQuitGame->isChecked()));
        file.WriteInteger(kPreference, "Animation_Type", animationType);
        game.Animation_Type = animationType == kAdvancedAnimation ? 1 : 0;
        game.ConfirmQuitGame = chkConfirmQuitGame->isChecked() ? 1 : 0;
        // The preferred way of moving cards is put back into force, except in the games that do not
        // allow point and click.
        game.MoveMode = game.Move_Cards_DragAndDrop;
        if (game.Rules)
            game.Rules->TurnOffPointAndClickForGame();

        file.WriteInteger(kPreference, "Speed_Move_Card", speedLevel);
        file.WriteString(kPreference, "Rib_ScoreTime", yesNo(chkRibbonScoreTime->isChecked()));
        file.WriteString(kPreference, "Statusbar", yesNo(chkStatusbar->isChecked()));
        file.WriteString(kPreference, "Sounds_Enabled", soundsEnabled);
        file.WriteInteger(kPreference, "HighLights_Mouse_Over_Card", chkHighlightMouseOverCard->isChecked() ? 1 : 0);
        if (game.Cards)
            game.Cards->Speed.SetSpeedLevel(speedLevel);
        // The sound choice goes to the settings file and to the store as well, because
        // LoadSettings reads it from the store.
        fnSetSetting(TSettingsStore::SoundsEnabled, soundsEnabled);
        game.HighLights_Mouse_Over_Card = chkHighlightMouseOverCard->isChecked() ? 1 : 0;
        QApplication::restoreOverrideCursor();
    }
    accept();
}

// accept() and reject() both end here. The base call comes first, so the result is set before the
// clean-up; mClosed keeps a second call from repeating it. After OK the settings are already
// written when FormClose runs.
void TfrmOptions::done(int result)
{
    C_TAdvancedForm::done(result);
    if (!mClosed) {
        mClosed = true;
        FormClose();
    }
}

void TfrmOptions::FormClose()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    hide();
    // Lets pending repaints of the uncovered windows happen before the marks are drawn over them.
    // Mouse and keyboard events stay queued, so the player cannot act in the middle of the
    // clean-up.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    gMainGame->HighlightEnabled = mSavedHighlight;
    // The dialog covered the table: the selection marks of the select-to-play games come back, and the
    // undo and redo commands follow the state of the game.
    fnDrawSelectedCards(DrawSurface::BackBuffer, false);
    fnDrawSelectedCards(DrawSurface::MainWindow, true);
    fnUpdateUndoRedoButtons();
    // The test looks at the tick and not at how the dialog was closed, so a changed tick followed
    // by Cancel also asks the panel to update.
    if (chkRibbonScoreTime->isChecked() != mScoreTimeAtOpening) {
        if (C_TRibbonBars* bars = fnRibbonBars())
            bars->UpdateScoreTimePanel();
    }
    QApplication::restoreOverrideCursor();
}

void fnShowOptions()
{
    // The constructor and FormClose both use gMainGame directly, so without a game object no
    // dialog may be created.
    if (!gMainGame)
        return;
    std::unique_ptr<TfrmOptions> dialog;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Held by pointer so that it can be built under the wait cursor and still be there for
        // exec() once the normal cursor is back.
        dialog = std::make_unique<TfrmOptions>(fnMainForm());
        QApplication::restoreOverrideCursor();
    }
    // Taken before the dialog runs, so that the comparison at the end notices a change made in the
    // meantime.
    const std::uint8_t colouredIcons = gMainGame->Open_Show_Won_Lost;
    if (gMainGame->Table)
        gMainGame->Table->HighLightCards->ClearHighlights();
    dialog->exec();
    // Destroys the dialog before the icons of the chooser are refreshed.
    dialog.reset();
    // The chooser's icons show the player's results only while that preference is on.
    if (gMainGame->Open_Show_Won_Lost != colouredIcons)
        fnChooserRefreshAllGameIcons();
}

void fnShowOptionsAndApplySkin()
{
    if (!gMainGame)
        return;
    fnShowOptions();
    // The file is opened after the dialog has closed, so it is read with the choices just stored.
    C_TIni file = fnSettingsFile();
    // A skin is applied only when Use_Skins is "Y" and a name is stored; otherwise the hook is
    // told false. This happens after Cancel too, since the outcome of the dialog is not asked for.
    const bool useSkins = file.ReadString(kPreference, "Use_Skins", "") == "Y";
    const std::string skin = useSkins ? file.ReadString(kPreference, "Skin_name", "") : std::string();
    if (gStartUpHooks.ApplySkin)
        gStartUpHooks.ApplySkin(!skin.empty(), skin);
}
