#include "ui/options_dialog.h"

#include "engine/installed_game_fixture.h"
#include "rendering/cards.h"
#include "modal_answer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The Options dialog over a game object and its settings file, answered by the test.
class OptionsDialog : public InstalledGameFixture {
protected:
    void open(std::function<void(TfrmOptions&)> answer)
    {
        answerNextModal<TfrmOptions>(std::move(answer));
        fnShowOptionsAndApplySkin();
    }

    // A key of [Preference] ("-" when it is missing).
    std::string preference(const char* key) const { return settings().ReadString("Preference", key, "-"); }

    QByteArray settingsBytes() const
    {
        QFile file(QString::fromStdString(settings().FileName()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(OptionsDialog, StoredValuesShowAtOpeningAndOkWritesWhatIsShown)
{
    // The stored value before ("-" missing), what the control shows, and the value OK writes back.
    const struct {
        const char* Key;
        const char* Before;
        const char* Shown;
        const char* After;
    } cases[] = {
        // The exit question is on unless the value begins with "N"; no key reads as "N".
        {"ConfirmQuit", "", "ticked", "Y"},
        {"ConfirmQuit", "Yes", "ticked", "Y"},
        {"ConfirmQuit", "No", "clear", "N"},
        {"ConfirmQuit", "-", "clear", "N"},
        // The speed shows as minus the stored level; a level beyond either end stands at that end, and
        // an older version's value is converted first.
        {"Speed_Move_Card", "-", "21", "-21"},
        {"Speed_Move_Card", "-31", "31", "-31"},
        {"Speed_Move_Card", "-11", "11", "-11"},
        {"Speed_Move_Card", "0", "11", "-11"},
        {"Speed_Move_Card", "-40", "31", "-31"},
        {"Speed_Move_Card", "3", "25", "-25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + "=" + c.Before);
        {
            C_TIni file = settings();
            file.DeleteKey("Preference", c.Key);
            if (std::string(c.Before) != "-")
                file.WriteString("Preference", c.Key, c.Before);
        }
        std::string shown;
        open([&](TfrmOptions& dialog) {
            shown = std::string(c.Key) == "ConfirmQuit" ? (dialog.chkConfirmOnExit->isChecked() ? "ticked" : "clear")
                                                        : std::to_string(dialog.trbSpeed->value());
            dialog.btnOK->click();
        });
        EXPECT_EQ(shown, c.Shown);
        EXPECT_EQ(preference(c.Key), c.After);
    }
}

TEST_F(OptionsDialog, CancelAndTheCloseBoxWriteAndChangeNothing)
{
    const std::function<void(TfrmOptions&)> leave[] = {
        [](TfrmOptions& dialog) { dialog.btnCancel->click(); },
        [](TfrmOptions& dialog) { dialog.close(); },
    };
    TMainGame& game = *gMainGame;
    game.HighlightEnabled = 1;
    for (const auto& way : leave) {
        const QByteArray before = settingsBytes();
        const auto confirmQuitGame = game.ConfirmQuitGame;
        const auto mouseOver = game.HighLights_Mouse_Over_Card;
        const auto animation = game.Animation_Type;
        const std::string sounds = fnGetSetting(TSettingsStore::SoundsEnabled);
        const int level = game.Cards->Speed.Level;
        int highlightWhileOpen = -1;
        open([&](TfrmOptions& dialog) {
            highlightWhileOpen = game.HighlightEnabled;
            for (QCheckBox* box : {dialog.chkStatusbar, dialog.chkHighlightMouseOverCard, dialog.chkConfirmOnExit,
                     dialog.chkConfirmQuitGame, dialog.chkSoundsEnabled, dialog.chkRibbonScoreTime})
                box->toggle();
            dialog.rgAnimationType->button(game.Animation_Type != 0 ? 0 : 1)->setChecked(true);
            dialog.trbSpeed->setValue(dialog.trbSpeed->value() == 31 ? 11 : 31);
            way(dialog);
        });
        EXPECT_EQ(highlightWhileOpen, 0) << "hover highlighting is off while the dialog is open";
        EXPECT_EQ(game.HighlightEnabled, 1);
        EXPECT_EQ(settingsBytes(), before);
        EXPECT_EQ(game.ConfirmQuitGame, confirmQuitGame);
        EXPECT_EQ(game.HighLights_Mouse_Over_Card, mouseOver);
        EXPECT_EQ(game.Animation_Type, animation);
        EXPECT_EQ(game.Cards->Speed.Level, level);
        EXPECT_EQ(fnGetSetting(TSettingsStore::SoundsEnabled), sounds);
    }
}
