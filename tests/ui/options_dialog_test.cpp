#include "ui/options_dialog.h"

#include "modal_answer.h"
#include "play/installed_game_fixture.h"
#include "rendering/cards.h"

#include <QAbstractButton>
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
    void TearDown() override
    {
        expectEveryModalAnswerTaken();
        InstalledGameFixture::TearDown();
    }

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

TEST_F(OptionsDialog, EachControlRoundTripsThroughItsKeyAndTakesEffectOnOk)
{
    TMainGame& game = *gMainGame;
    auto storeKey = [this](const char* key, const char* value) {
        return [this, key, value] { settings().WriteString("Preference", key, value); };
    };
    auto inForce = [](auto value) { return [value] { return std::to_string(value()); }; };
    // How the value stands before, the control, whether it shows ticked, the key OK writes once the player
    // turned the control over, and the in-memory copy that play reads afterwards ("" none: the key is read
    // at the next start).
    const struct {
        const char* Key;
        std::function<void()> Before;
        std::function<QAbstractButton*(TfrmOptions&)> Control;
        bool Ticked;
        const char* Written;
        std::function<std::string()> InForce;
        const char* InForceAfter;
    } cases[] = {
        {"Statusbar", storeKey("Statusbar", "Y"), [](TfrmOptions& d) { return d.chkStatusbar; }, true, "N", {},
            ""},
        {"Statusbar", storeKey("Statusbar", "N"), [](TfrmOptions& d) { return d.chkStatusbar; }, false, "Y", {},
            ""},
        {"HighLights_Mouse_Over_Card", [&] { game.HighLights_Mouse_Over_Card = 1; },
            [](TfrmOptions& d) { return d.chkHighlightMouseOverCard; }, true, "0",
            inForce([&] { return game.HighLights_Mouse_Over_Card; }), "0"},
        {"ConfirmQuitGame", [&] { game.ConfirmQuitGame = 0; },
            [](TfrmOptions& d) { return d.chkConfirmQuitGame; }, false, "Y",
            inForce([&] { return game.ConfirmQuitGame; }), "1"},
        // Sounds: the box disables them, so a tick stores "N" and silences every later event at once.
        {"Sounds_Enabled", [] { fnSetSetting(TSettingsStore::SoundsEnabled, "Y"); },
            [](TfrmOptions& d) { return d.chkSoundsEnabled; }, false, "N",
            [] { return fnGetSetting(TSettingsStore::SoundsEnabled); }, "N"},
        {"Sounds_Enabled", [] { fnSetSetting(TSettingsStore::SoundsEnabled, "N"); },
            [](TfrmOptions& d) { return d.chkSoundsEnabled; }, true, "Y",
            [] { return fnGetSetting(TSettingsStore::SoundsEnabled); }, "Y"},
        // Hidden without the ribbon, the box still carries the stored value through.
        {"Rib_ScoreTime", storeKey("Rib_ScoreTime", "N"), [](TfrmOptions& d) { return d.chkRibbonScoreTime; },
            false, "Y", {}, ""},
        {"Animation_Type", [&] { game.Animation_Type = 0; },
            [](TfrmOptions& d) { return d.rgAnimationType->button(TfrmOptions::kAdvancedAnimation); }, false,
            "1", inForce([&] { return game.Animation_Type; }), "1"},
        {"Animation_Type", [&] { game.Animation_Type = 1; },
            [](TfrmOptions& d) { return d.rgAnimationType->button(TfrmOptions::kSimpleAnimation); }, false,
            "0", inForce([&] { return game.Animation_Type; }), "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key + std::string(" -> ") + c.Written);
        c.Before();
        bool ticked = false;
        open([&](TfrmOptions& dialog) {
            QAbstractButton* control = c.Control(dialog);
            ticked = control->isChecked();
            control->click();
            dialog.btnOK->click();
        });
        EXPECT_EQ(ticked, c.Ticked);
        EXPECT_EQ(preference(c.Key), c.Written);
        if (c.InForce) {
            EXPECT_EQ(c.InForce(), c.InForceAfter);
        }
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
