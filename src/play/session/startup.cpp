/*
 * Brings the program from process start to a usable state and takes it down again. fnInitGlobals
 * makes the configuration, the game object and the resource modules; fnStartUp then reads the
 * settings file into the settings store and the game object's fields, repairs some of the values
 * and builds the catalogue rows. fnRestoreMainWindowState gives the window its saved place and
 * size, and fnFreeGlobals releases what fnInitGlobals made. Steps that need a window go through
 * gStartUpHooks, where an empty hook is skipped or replaced by a default, so the same code also
 * runs without one.
 */
#include "play/session/startup.h"

#include "foundation/app_config.h"
#include "foundation/graphics_packs.h"
#include "foundation/history_log.h"
#include "foundation/program_state.h"
#include "foundation/random.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/advice.h"
#include "model/cards_table.h"
#include "model/catalogue.h"
#include "model/favourites.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/undo_snapshots.h"
#include "play/commands/table.h"
#include "play/moves/autoplay.h"
#include "play/session/background.h"
#include "play/session/game_setup.h"
#include "play/session/play_hooks.h"
#include "rendering/card_sets.h"
#include "rendering/cards.h"
#include "rendering/rotated_piles.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

// Filled by fnInitGlobals and emptied by clearModelLists.
StringList gPuzzleNames;
TStartUpHooks gStartUpHooks;

namespace {

constexpr const char* kPreference = "Preference";
constexpr const char* kSettings = "Settings";
constexpr const char* kParameters = "Parameters";
// The same number that readTablePreferences uses as the default of Background_Col, held as text
// because the settings store holds text.
constexpr const char* kButtonFaceColour = "-16777201";

// The test is needed because calling an empty std::function throws.
template <typename F> void call(const F& hook)
{
    if (hook)
        hook();
}

// Loads a resource module of the program folder; a module that does not load ends the program after
// its message. The handle, or 0 when an installed end handler returned.
TModuleHandle loadRequiredModule(const std::string& name)
{
    const TModuleHandle handle = fnLoadLibrary(name);
    // Values below 32 count as a failed load, the old convention of the Windows LoadLibrary call.
    if (handle >= 32)
        return handle;
    fnShowInfoMessage(fnModuleLoadMessage(fnProgramFolder() + name));
    fnEndProgram(kExitMissingFile);
    return 0;
}

// A "Y"/"N" preference copied into the settings store as read.
void storeText(const C_TIni& file, SettingField field, const char* key, const char* defaultValue)
{
    // Nothing checks the text, so it also serves free text such as the player's name or a
    // background number.
    fnSetSetting(field, file.ReadString(kPreference, key, defaultValue));
}

// Just a capital "Y" gives 1; other text, "y" and "1" included, gives 0.
std::uint8_t yes(const C_TIni& file, const char* key, const char* defaultValue)
{
    return file.ReadString(kPreference, key, defaultValue) == "Y" ? 1 : 0;
}

// "Y" when the key holds any text, else "N".
void storePresence(const C_TIni& file, SettingField field, const char* key)
{
    // Records whether such a key is filled in, not what it holds.
    fnSetSetting(field, file.ReadString(kPreference, key, "").empty() ? "N" : "Y");
}

void readAppearance(C_TIni& file)
{
    // Zero-filled to three digits, so the default 34 is stored as 034. The comparison with 004
    // below relies on this form.
    fnSetSetting(TSettingsStore::BackCard, fnZeroPad(file.ReadInteger(kPreference, "Back_Card", 34), 3));
    fnSetSetting(TSettingsStore::CardSet, fnZeroPad(file.ReadInteger(kPreference, "Card", 12), 3));
    storeText(file, TSettingsStore::CardSizeLetter, "Card_Size", "");
    // Set 004 comes with the graphics module only in some installations.
    if (fnGetSetting(TSettingsStore::CardSet) == "004")
        fnCheckDefaultCardSet();
    // Runs before readTablePreferences reads the background keys.
    if (gMainGame)
        gMainGame->Background->ConvertOldBackgroundSetting();
}

void readTablePreferences(C_TIni& file, TMainGame& game, std::int64_t colours)
{
    // The colour count chooses the default picture when the file names none: 501 above 65900
    // colours, else 323. A 16-bit display with 65,536 colours therefore gets 323.
    storeText(file, TSettingsStore::BackgroundImage, "Background_bmp", colours > 65900 ? "501" : "323");
    fnSetSetting(TSettingsStore::BackgroundFixedColor,
        std::to_string(file.ReadInteger(kPreference, "Background_Fixed_Col", 0)));
    fnSetSetting(TSettingsStore::BackgroundColor,
        std::to_string(file.ReadInteger(kPreference, "Background_Col", -16777201)));
    storeText(file, TSettingsStore::BackgroundDef, "Background_def", "N");
    storeText(file, TSettingsStore::FadeBackground, "Fade_Background", "Y");
    storePresence(file, TSettingsStore::HasCustomizedBackground, "Customized_Background");
    storePresence(file, TSettingsStore::HasAdditionalBackground, "Additional_Background");
    storePresence(file, TSettingsStore::HasCustomizedDeck, "Customized_Deck");
    storePresence(file, TSettingsStore::HasAdditionalDeck, "Additional_Deck");
    storePresence(file, TSettingsStore::HasCustomizedCardsSet, "Customized_Cards_Set");
    storePresence(file, TSettingsStore::HasAdditionalCardsSet, "Additional_Cards_Set");
    // Stored with four digits. With neither key in the file the store holds game 0000 under the
    // name Klondike.
    fnSetSetting(TSettingsStore::GameId, fnZeroPad(file.ReadInteger(kPreference, "Game", 0), 4));
    storeText(file, TSettingsStore::GameName, "Game_name", "Klondike");
    storeText(file, TSettingsStore::ShowTime, "Show_Time", "Y");
    storeText(file, TSettingsStore::ShowScore, "Show_Score", "Y");
    storeText(file, TSettingsStore::CardsAnimate, "Cards_Animate", "Y");
    // Shadows follow the animation preference unless they have a key of their own: with
    // Cards_Animate "N" and no Cards_Shadowed, shadows are off too. The local string keeps the
    // c_str() pointer valid during the call.
    const std::string animate = fnGetSetting(TSettingsStore::CardsAnimate);
    storeText(file, TSettingsStore::CardsShadowed, "Cards_Shadowed", animate.c_str());
    storeText(file, TSettingsStore::PilesTT, "Piles_TT", "N");
    storeText(file, TSettingsStore::AutomaticFaceUp, "Automatic_FaceUp", "Y");
    game.Deal_Animation = yes(file, "Deal_Animation", "Y");
    game.Redeal_Animation = yes(file, "Redeal_Animation", "Y");
    fnSetSetting(TSettingsStore::Language, std::to_string(file.ReadInteger(kPreference, "Language", 20000)));
    // Reaches into the cards part of the game object, so the part makers must have been installed
    // before that object was made.
    game.Cards->Speed.SetSpeedLevel(file.ReadInteger(kPreference, "Speed_Move_Card", -21));
    storeText(file, TSettingsStore::PlayerName, "UserDefault", "");
    // Asking before a game is given up is the player's choice in the options; it starts off.
    game.ConfirmQuitGame = yes(file, "ConfirmQuitGame", "N");
    game.ConfirmEnterHiScores = yes(file, "ConfirmEnterHiScores", "Y");
    game.Show_Main_Popup_Menu = yes(file, "Show_Main_Popup_Menu", "Y");

    // One row for each preference that is copied into the store as text; another of this kind
    // needs just a new row. The last five rows are not sounds but random choices, the scroll bar
    // and the pile sizes.
    struct SoundKey {
        SettingField Field;
        const char* Key;
        const char* Default;
    };
    const SoundKey sounds[] = {
        {TSettingsStore::SoundsEnabled, "Sounds_Enabled", "Y"},
        {TSettingsStore::SoundsAbout, "Sounds_About", "Y"},
        {TSettingsStore::SoundsAutoplay, "Sounds_Autoplay", "Y"},
        {TSettingsStore::SoundsCardDown, "Sounds_CardDown", "Y"},
        {TSettingsStore::SoundsCardUp, "Sounds_CardUp", "Y"},
        {TSettingsStore::SoundsNewHiScores, "Sounds_NewHiScores", "Y"},
        {TSettingsStore::SoundsFaceUp, "Sounds_FaceUp", "Y"},
        {TSettingsStore::SoundsGameWon, "Sounds_GameWon", "Y"},
        {TSettingsStore::SoundsNewGame, "Sounds_NewGame", "N"},
        {TSettingsStore::SoundsPairing, "Sounds_Pairing", "Y"},
        {TSettingsStore::SoundsRedeal, "Sounds_Redeal", "Y"},
        {TSettingsStore::SoundsRedealWithoutAnimation, "Sounds_Redeal_Without_Animation", "Y"},
        {TSettingsStore::SoundsRedo, "Sounds_Redo", "Y"},
        {TSettingsStore::SoundsRestart, "Sounds_Restart", "Y"},
        {TSettingsStore::SoundsShuffle, "Sounds_Shuffle", "Y"},
        {TSettingsStore::SoundsSplash, "Sounds_Splash", "Y"},
        {TSettingsStore::SoundsStock, "Sounds_Stock", "Y"},
        {TSettingsStore::SoundsFoundation, "Sounds_Foundation", "Y"},
        {TSettingsStore::SoundsTableau, "Sounds_Tableau", "Y"},
        {TSettingsStore::SoundsUndo, "Sounds_Undo", "Y"},
        {TSettingsStore::RandomBackground, "Random_Background", "N"},
        {TSettingsStore::RandomCard, "Random_Card", "N"},
        {TSettingsStore::RandomDeck, "Random_Deck", "N"},
        {TSettingsStore::VertScrollBar, "VertScrollBar", "Y"},
        {TSettingsStore::ShowPilesSize, "ShowPilesSize", "N"},
    };
    for (const SoundKey& s : sounds)
        storeText(file, s.Field, s.Key, s.Default);

    game.Show_Partial_Hidden_Card = yes(file, "Show_Partial_Hidden_Card", "Y");
    game.RightClick_To_Foundations = yes(file, "RightClick_To_Foundations", "Y");
    game.RightClick_To_Tableaus = yes(file, "RightClick_To_Tableaus", "Y");
    game.DoubleClick_To_Foundations = yes(file, "DoubleClick_To_Foundations", "Y");
    game.DoubleClick_To_Tableaus = yes(file, "DoubleClick_To_Tableaus", "N");
    game.Open_Show_Won_Lost = yes(file, "Open_Show_Won_Lost", "N");
    // Read from the Settings section, unlike its neighbours, which come from Preference;
    // Random_Game_Type below does the same.
    game.Games_Fast_Search_Type
        = static_cast<std::int16_t>(file.ReadInteger(kSettings, "Games_Fast_Search_Type", 0));
    game.Disable_Statistics = yes(file, "Disable_Statistics", "N");

    const std::string moveMode = file.ReadString(kPreference, "Move_Cards_DragAndDrop", "B");
    // "Y" gives 0, "N" gives 1 and other text gives 2. The default "B" falls in the last group, so
    // a missing key also gives 2.
    game.Move_Cards_DragAndDrop = static_cast<std::int16_t>(moveMode == "Y" ? 0 : moveMode == "N" ? 1 : 2);
    // The mode in use starts out equal to the preference but is a separate field.
    game.MoveMode = game.Move_Cards_DragAndDrop;
    game.HighlightDefault = 1;
    game.HighlightEnabled = 1;
    game.HighlightBeforeResize = 1;

    const int cursor = file.ReadInteger(kPreference, "Cursor", 10);
    if (gStartUpHooks.SetCursor)
        gStartUpHooks.SetCursor(cursor);
    // Stored whether or not a hook took the cursor, so the store matches the file without a window
    // too.
    fnSetSetting(TSettingsStore::CursorId, std::to_string(cursor));
    fnSetSetting(TSettingsStore::ScoringType, "01");

    game.HighLights_Foundations_Mark
        = static_cast<std::int16_t>(file.ReadInteger(kPreference, "HighLights_Foundations_Mark", 0));
    game.HighLights_Valid_Tableau_Mark
        = static_cast<std::int16_t>(file.ReadInteger(kPreference, "HighLights_Valid_Tableau_Mark", 0));
    game.HighLights_Mouse_Over_Card
        = static_cast<std::int16_t>(file.ReadInteger(kPreference, "HighLights_Mouse_Over_Card", 1));
    // The suggestion highlight is read for the settings file's sake and then always starts off.
    file.ReadInteger(kPreference, "HighLights_Suggest_A_Move", 1);
    game.HighLights_Suggest_A_Move = 0;
    // The default depends on the Windows version, 1 from XP on and 0 before it. A stored number
    // other than 1 turns this off.
    game.Animation_Type
        = file.ReadInteger(kPreference, "Animation_Type", fnIsWindowsXPOrLater() ? 1 : 0) == 1;
    game.Random_Game_Type = static_cast<std::int16_t>(file.ReadInteger(kSettings, "Random_Game_Type", 2));
}

// Repairs of values the settings store must not hold empty or zero.
void repairSettings(C_TIni& file)
{
    // Text that does not parse as a number is left as it is; a number equal to zero is replaced,
    // so a card back of 000 becomes 001.
    int value = 0;
    if (fnTryStrToInt(fnGetSetting(TSettingsStore::BackCard), value) && value == 0)
        fnSetSetting(TSettingsStore::BackCard, "001");
    if (fnTryStrToInt(fnGetSetting(TSettingsStore::BackgroundColor), value) && value == 0)
        fnSetSetting(TSettingsStore::BackgroundColor, kButtonFaceColour);
    if (fnGetSetting(TSettingsStore::BackgroundImage).empty())
        fnSetSetting(TSettingsStore::BackgroundImage, "0");
    // No player name means that no player has been set up yet. Three users go into the file and
    // the first becomes the current one, in the file as well as in the store, so that the next
    // start finds the name.
    if (fnGetSetting(TSettingsStore::PlayerName).empty()) {
        file.WriteString(kPreference, "UserDefault", "Player 1");
        file.WriteString("Users", "User001", "Player 1");
        file.WriteString("Users", "User002", "Player 2");
        file.WriteString("Users", "User003", "Player 3");
        fnSetSetting(TSettingsStore::PlayerName, "Player 1");
    }
}

// Files of older versions in the program folder that this version no longer reads.
void deleteObsoleteFiles()
{
    const std::string folder = fnProgramFolder();
    // Checks for the file first, so a name that is not there causes no delete call.
    auto remove = [&](const std::string& name) {
        if (fnFileExists(folder + name))
            fnDeleteFileQuiet(folder + name);
    };
    // One file stands for its whole family: when GAME0000.BMP is absent, the other hundred names
    // are not tried, which keeps an ordinary start quick. The two blocks below work the same way.
    if (fnFileExists(folder + "IMAGES/GAME0000.BMP"))
        for (int i = 0; i <= 100; ++i)
            remove("IMAGES/GAME" + fnZeroPad(i, 4) + ".BMP");
    // Covers 26 numbers under three prefixes, 78 names in all.
    if (fnFileExists(folder + "IMAGES/WB001.BMP"))
        for (int i = 0; i <= 25; ++i)
            for (const char* prefix : {"IMAGES/WB", "IMAGES/WM", "IMAGES/WP"})
                remove(prefix + fnZeroPad(i, 3) + ".BMP");
    if (fnFileExists(folder + "IMAGES/CB001C.BMP")) {
        // Five numbers with four suits each, then two further prefixes with the four suits: 28
        // names.
        for (int i = 1; i <= 5; ++i)
            for (const char* suit : {"C", "D", "H", "S"})
                remove("IMAGES/CB" + fnZeroPad(i, 3) + suit + ".BMP");
        for (const char* prefix : {"IMAGES/CM003", "IMAGES/CL003"})
            for (const char* suit : {"C", "D", "H", "S"})
                remove(std::string(prefix) + suit + ".BMP");
    }
    // Has no family, so it is tried at each start.
    remove("ORVELLA.DLL");
}

// Called when the program starts and again when it is freed, so a second run inside one process
// does not begin with the lists of the first. It leaves the cards table empty; fnStartUp fills it
// again.
void clearModelLists()
{
    gCardsTable.clear();
    fnClearPileLists();
    fnClearUndoRedo();
    gSavedMazzoPiles.clear();
    gSavedDestPiles.clear();
    gSavedFilaPiles.clear();
    gSavedAppoggPiles.clear();
    gPuzzleNames.clear();
    fnClearRotationCache();
}

// Asks the hook first, then the primary screen, and falls back on 1024 x 768 when there is no
// screen. The flag picks the side and matters when the hook is empty.
int screenSize(const std::function<int()>& hook, bool width)
{
    if (hook)
        return hook();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return width ? 1024 : 768;
    return width ? screen->geometry().width() : screen->geometry().height();
}

// The part of the desktop windows may cover, over all screens.
TRect screensArea()
{
    if (gStartUpHooks.ScreensArea)
        return gStartUpHooks.ScreensArea();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableVirtualGeometry() : QRect(0, 0, 1024, 768);
    // Right and Bottom lie one past the last pixel: an area starting at 0 and 1920 wide gives
    // Right 1920, where QRect::right() would give 1919. Their differences are therefore the full
    // width and height.
    return TRect {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

} // namespace

std::string fnModuleLoadMessage(const std::string& path)
{
    // The path as it stands: on a file system that tells case apart, a lower-cased path names no file.
    return "Can't find/load " + path;
}

bool fnInitGlobals()
{
    // Seeds the random numbers before anything can draw from them.
    fnRandomizeFromClock();
    if (!fnInitApplicationConfig("Halvorn\\Kestrow\\", "Halvorn\\Kestrow\\", "Halvorn\\Kestrow", 1))
        return false;
    // Comes before the game object, whose parts are made by the makers installed here.
    fnInstallPlayHooks();
    gMainGame = std::make_unique<TMainGame>();
    // The graphics pack is optional; without one no folder is set.
    if (gApplicationConfig->GraphicsPack)
        gApplicationConfig->GraphicsPack->SetFolder(fnProgramFolder() + "plus/");
    gDataFolder = gApplicationConfig->GetDataFolder();
    // Has to come before the puzzle names are added, since it empties that list as well.
    clearModelLists();
    for (const char* name : {"Four Sums", "Knights Errant", "Move for the Goal", "Only-One-Left (4x4)",
             "Only-One-Left (5x5)", "Put-Them-In-Order (4x4)", "Put-Them-In-Order (5x5)", "Tower of Hanoi"})
        gPuzzleNames.append(name);
    fnResetSettings();

    gGraphicsModule = loadRequiredModule("QEL.RGF");
    // Reached with 0 when the end handler returned instead of ending the program; the caller then
    // learns of the failure from the result.
    if (gGraphicsModule == 0)
        return false;
    fnSetSoundModule(gGraphicsModule);
    gIconsModule = loadRequiredModule("QEL2.RGF");
    // The graphics module stays loaded with its handle kept, so fnFreeGlobals can still free it.
    if (gIconsModule == 0)
        return false;
    fnSetIconModule(gIconsModule);
    return true;
}

std::vector<std::string> fnMenuIconNames()
{
    // The order is part of the result: repeated prefixes stand for different places in the list,
    // and the loop below picks out entries by index. A prefix added or moved here also shifts the
    // count of 40 and the range 26 to 30.
    const char* prefixes[] = {"NEW_", "OPEN_", "RESTART_", "RESTART_", "SELECT_", "SAVE_", "PLAYERS_",
        "EXIT_", "UNDO_", "REDO_", "BOOKMARK_", "PAUSE_", "AUTOPLAY_", "SERIES_", "STAT_", "FAVORITES_",
        "CUSTOMIZE_", "RULESWIZARD_", "CARDCOUNTER_", "RULES_", "NEW_", "OPEN_", "WEB_", "SCORE_", "TIME_",
        "MOVES_", "RESTART_", "SAVE_", "UNDO_", "REDO_", "AUTOPLAY_", "HISCORES_", "COMMENTS_", "PUBLISH_",
        "NEWSLETTER_", "", "CUSTOM_ITEM_", "BTN_WON_", "BTN_RECENT_", "FAVORITES_ADD_"};
    const std::string code = gMainGame ? gMainGame->IconSetCode : "001";
    const std::string suffix = "_" + fnIconSetSuffix() + "_16X16";
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) {
        const std::string prefix = prefixes[i];
        // The empty prefix at index 35 marks the one icon whose name does not depend on the icon
        // set.
        if (prefix.empty())
            names.push_back("_tree_folder_favorites_16x16");
        else
            names.push_back(prefix + code + suffix + (i >= 26 && i <= 30 ? "_DISABLED" : ""));
    }
    return names;
}

void fnLoadMenuIcons()
{
    if (gStartUpHooks.LoadMenuIcons)
        gStartUpHooks.LoadMenuIcons(fnMenuIconNames());
}

void fnUpgradeConfig()
{
    C_TIni file = fnSettingsFile();
    // A settings file this version starts is current: without the mark, the choices of the first run
    // would be taken for an old version's at the second start and deleted.
    if (!file.Exists()) {
        file.WriteString(kParameters, "Cnfg_Vers", "01");
        return;
    }
    // Compared as text, which works because the mark is zero-filled to two digits. A file without
    // the mark reads as empty text, sorts below "01" and is upgraded.
    if (file.ReadString(kParameters, "Cnfg_Vers", "") >= std::string("01"))
        return;
    file.WriteString(kParameters, "Cnfg_Vers", "01");
    // With these keys gone, the reads in readTablePreferences that follow fall back on the current
    // defaults, such as 1 for HighLights_Mouse_Over_Card.
    for (const char* key : {"HighLights_Mouse_Over_Card", "HighLights_Suggest_A_Move", "Animation_Type",
             "ConfirmSaveAndExitType"})
        file.DeleteKey(kPreference, key);
}

bool fnStartUp()
{
    // Needs the game object that fnInitGlobals makes.
    if (!gMainGame)
        return false;
    TMainGame& game = *gMainGame;
    fnSetFlag(kFlagFirstActivationPending, true);
    game.ApplyingSkin = 0;
    game.ScalableCardSet = 0;
    game.RelayoutPending = 0;
    game.RelayoutDelay = 0;
    game.Closing = 0;
    // Set before the icons are loaded, because fnMenuIconNames builds the names from this code.
    game.IconSetCode = "001";
    fnLoadMenuIcons();

    game.HeldCard = 0;
    game.HeldRunPile = 0;
    game.TutorMode = 0;
    game.MultiPlayerTurn = 0;
    game.PilesInfoShown = 0;
    game.HiddenCardsShown = 0;
    // Cleared explicitly so that a further start inside the same process does not take over a
    // game, a win or a running clock from the last one.
    for (int flag : {kFlagMainCommand, kFlagDoubleClickPending, kFlagGameInProgress, kFlagGameWon,
             kFlagEndDisplayShowing, kFlagClockRunning})
        fnSetFlag(flag, false);
    fnSetFlag(kFlagMoveExecutor, true);
    // -1 stands for no tick recorded yet, here and on the next line.
    fnSetIntValue(kIntLastMouseMoveTick, -1);
    fnSetIntValue(kIntLastPileHintTick, -1);
    game.LoadedSuitCount = 4;
    game.Table->HighLightCards->ResetHighlightState();
    // -1 in the rectangle and the card means that no count highlight is shown.
    game.CountHighlightRect = TRect {-1, -1, -1, -1};
    game.CountHighlightCard = -1;

    // Comes before the first preference is read, since it may delete keys that are read below.
    fnUpgradeConfig();
    C_TIni file = fnSettingsFile();
    game.Use_Skins = yes(file, "Use_Skins", "N");
    const std::string skin = file.ReadString(kPreference, "Skin_name", "");
    // Called with skins switched off too; the first argument tells the hook which case it is.
    if (gStartUpHooks.ApplySkin)
        gStartUpHooks.ApplySkin(game.Use_Skins == 1, skin);
    storeText(file, TSettingsStore::ShowToolTips, "Show_ToolTips", "Y");
    call(gStartUpHooks.SetRibbonMode);

    const std::int64_t colours = fnDeviceColorCount(nullptr);
    // Up to 256 colours gives the first advice, up to 65900 the second, more gives none. The
    // second limit lies a little above 65,536, so a 16-bit display still falls under it.
    if (colours <= 256)
        fnShowAdvice(
            "At this time your video driver supports 256 colors or less. This program takes advantage of "
            "the 24 bit (16.8 million colors) palettes or higher resolutions. If your video driver allows "
            "True color mode settings (24 bit), modify your screen resolution using the \"Display\", "
            "\"Settings\" in the \"Control Panel\".",
            "Screen_Under_256_Colors");
    else if (colours <= 65900)
        fnShowAdvice(
            "At this time your video driver supports 16 bit (65,536 colors) or less. This program takes "
            "advantage of the 24 bit (16.8 million colors) palettes or higher resolutions. If your video "
            "driver allows True color mode settings (24 bit), modify your screen resolution using the "
            "\"Display\", \"Settings\" in the \"Control Panel\".",
            "Screen_Under_16_Bit_Colors");

    // These three keep their order: the repairs work on what the two reads have put into the
    // store.
    readAppearance(file);
    readTablePreferences(file, game, colours);
    repairSettings(file);

    const int runs = file.ReadInteger(kParameters, "Run_Exe", 0);
    // The count stops at 51: a stored 50 is written as 51, and after that the file is left alone.
    if (runs < 51)
        file.WriteInteger(kParameters, "Run_Exe", runs + 1);

    game.AutoPlay_All_Games
        = static_cast<std::int16_t>(file.ReadInteger(kPreference, "AutoPlay_All_Games", 1));
    // The switch is up until a preference puts it down; a second run inside one process must not find
    // it as the first run left it.
    gAutoplaySwitch.Down = false;
    // With 1, a single preference covers all games; with 2, the current game's own setting
    // decides, which needs the game id stored by readTablePreferences. With other values the
    // switch stays up.
    if (game.AutoPlay_All_Games == 1 && file.ReadString(kPreference, "AutoPlay", "Y") == "Y")
        call(gStartUpHooks.TurnAutoplayOn);
    else if (game.AutoPlay_All_Games == 2) {
        int id = -1;
        fnTryStrToInt(fnGetSetting(TSettingsStore::GameId), id);
        fnApplyAutoplayGameSetting(id);
    }
    fnResetSessionCounters();

    // clearModelLists left this table empty, so it is filled before a deal can need it.
    fnFillCardsTable(gCardsTable);
    fnClearPileLists();
    // No game is set up until one is resumed or chosen: a choice of the game the settings already name
    // must not deal with the rules a previous run inside this process left.
    gGameRules.Clear();
    // Without catalogue rows the start fails here, before the stored game is checked against them.
    if (!fnBuildCatalogueRows())
        return false;
    fnCheckCustomGamesFile();
    int id = -1;
    // A stored game that no longer has a name is dropped: the id becomes -1 and the name empty.
    // Names are looked up in the rows built above, so this cannot move before them. A negative id
    // already means no game and is skipped.
    if (fnTryStrToInt(fnGetSetting(TSettingsStore::GameId), id) && id >= 0 && game.GameNameById(id).empty()) {
        fnSetSetting(TSettingsStore::GameId, fnZeroPad(-1, 4));
        fnSetSetting(TSettingsStore::GameName, "");
    }
    fnUpdateUndoRedoButtons();
    deleteObsoleteFiles();

    // A filled Game000 key shows that the file still holds favourites in the old form.
    if (!file.ReadString("Favourite Games", "Game000", "").empty())
        fnConvertOldFavorites(file);
    game.Background_Music_Play_Num
        = static_cast<std::int16_t>(file.ReadInteger(kParameters, "Background_Music_Play_Num", 1));

    game.StockPressed = 0;
    game.JokerCaptionCard = -1;
    game.LoadRecentGames();
    return true;
}

void fnRestoreMainWindowState()
{
    C_TIni file = fnSettingsFile();
    const TRect screens = screensArea();
    const int left = file.ReadInteger(kPreference, "MainWindowState_Left", 50);
    const int top = file.ReadInteger(kPreference, "MainWindowState_Top", 50);
    // -1 means that no client size was saved, which leads to the outer size below.
    const int clientWidth = file.ReadInteger(kPreference, "MainWindowState_ClientWidth", -1);
    const int clientHeight = file.ReadInteger(kPreference, "MainWindowState_ClientHeight", -1);
    // Without a saved width the window is 150 narrower than the screen, 1770 on a screen of 1920,
    // and is then fitted to the area of all screens.
    const int width = fnWindowSideOnScreens(file.ReadInteger(kPreference, "MainWindowState_Width",
                                                screenSize(gStartUpHooks.ScreenWidth, true) - 150),
        screens.Right - screens.Left);
    const int height = fnWindowSideOnScreens(file.ReadInteger(kPreference, "MainWindowState_Height",
                                                 screenSize(gStartUpHooks.ScreenHeight, false) - 150),
        screens.Bottom - screens.Top);
    // Keeps the whole window on the screens: over an area from 0 to 1920, a window 1000 wide saved
    // at 1500 moves to 920. The inner std::max covers a window wider than the area, where the
    // upper bound would fall below the lower one and std::clamp would be undefined.
    if (gStartUpHooks.MoveWindow)
        gStartUpHooks.MoveWindow(std::clamp(left, screens.Left, std::max(screens.Left, screens.Right - width)),
            std::clamp(top, screens.Top, std::max(screens.Top, screens.Bottom - height)));
    const bool ribbon = gStartUpHooks.RibbonVisible && gStartUpHooks.RibbonVisible();
    // The outer size is used when either client side is missing or the ribbon is shown; otherwise
    // the saved client size is.
    if (clientWidth < 0 || clientHeight < 0 || ribbon) {
        if (gStartUpHooks.SetOuterSize)
            gStartUpHooks.SetOuterSize(width, height);
    } else if (gStartUpHooks.SetClientSize) {
        gStartUpHooks.SetClientSize(fnWindowSideOnScreens(clientWidth, screens.Right - screens.Left),
            fnWindowSideOnScreens(clientHeight, screens.Bottom - screens.Top));
    }
    // Follows the move and the sizing, so those set the window's normal place before it is
    // maximized. Without a saved value the window opens maximized.
    if (gStartUpHooks.SetMaximized)
        gStartUpHooks.SetMaximized(file.ReadString(kPreference, "MainWindowState_Maximized", "Y") == "Y");
    if (file.ReadString(kPreference, "Full_Screen", "N") == "Y")
        call(gStartUpHooks.FullScreen);
    // Last, once the window has its final size.
    fnResizeTableBuffers();
}

int fnWindowSideOnScreens(int side, int screensSide)
{
    // At least 1, so that an empty screen area still gives a valid range. The inner std::min keeps
    // the lower bound from passing the upper one on a very small area. A side of 5000 on an area
    // of 1920 comes out as 1920.
    const int most = std::max(1, screensSide);
    return std::clamp(side, std::min(kSmallestWindowSide, most), most);
}

void fnFreeGlobals()
{
    // The game object goes first, while the configuration, the lists and the modules still exist.
    gMainGame.reset();
    // Read before the configuration is freed, because the request is stored in it.
    const bool restart = gApplicationConfig && gApplicationConfig->RestartRequested;
    fnFreeApplicationConfig();
    clearModelLists();
    if (gGraphicsModule != 0)
        fnFreeLibrary(gGraphicsModule);
    if (gIconsModule != 0)
        fnFreeLibrary(gIconsModule);
    // Cleared so that a second call frees nothing twice; the sound and icon code is told as well,
    // so it does not keep a freed handle.
    gGraphicsModule = 0;
    gIconsModule = 0;
    fnSetSoundModule(0);
    fnSetIconModule(0);
    // The restart waits until everything above has been released.
    if (restart)
        fnRestartProgram();
}
