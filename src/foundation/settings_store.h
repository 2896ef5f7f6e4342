#pragma once

#include <array>
#include <string>
#include <string_view>

// The in-memory settings store carries the preferences and the identity of the current game (id, name,
// number, player, score) between the subsystems. It is rebuilt from the settings file at every start and
// never written to disk as such: a dialog that changes a preference writes the file itself and then
// updates the field here.

// A field of the store: its logical 1-based position and its length in characters.
struct SettingField {
    int position = 0;
    int length = 0;
};

// The complete field map: name, position, length. Every caller addresses the store through these
// names, never through bare numbers. Fields at 250 and above lie in the second block.
#define KESTROW_SETTING_FIELDS(X)                                                                            \
    X(SettingsFileName, 1, 20)                                                                               \
    X(BackCard, 21, 3)                                                                                       \
    X(CardSet, 24, 3)                                                                                        \
    X(BackgroundDef, 27, 1)                                                                                  \
    X(BackgroundColor, 28, 15)                                                                               \
    X(BackgroundImage, 43, 4)                                                                                \
    X(BackgroundFixedColor, 47, 15)                                                                          \
    X(GameId, 62, 4)                                                                                         \
    X(ShowTime, 66, 1)                                                                                       \
    X(CardsAnimate, 67, 1)                                                                                   \
    X(Language, 68, 6)                                                                                       \
    X(PlayerName, 77, 30)                                                                                    \
    X(SessionWon, 112, 4)                                                                                    \
    X(SessionLost, 116, 4)                                                                                   \
    X(ScoringType, 120, 2)                                                                                   \
    X(Score, 122, 6)                                                                                         \
    X(CardSizeLetter, 128, 1)                                                                                \
    X(SavedCardSet, 129, 3)                                                                                  \
    X(FadeBackground, 135, 1)                                                                                \
    X(ShowScore, 136, 1)                                                                                     \
    X(SoundsEnabled, 141, 1)                                                                                 \
    X(SoundsAbout, 142, 1)                                                                                   \
    X(SoundsAutoplay, 143, 1)                                                                                \
    X(SoundsGameWon, 144, 1)                                                                                 \
    X(SoundsNewGame, 145, 1)                                                                                 \
    X(SoundsRedo, 146, 1)                                                                                    \
    X(SoundsRestart, 147, 1)                                                                                 \
    X(SoundsSplash, 148, 1)                                                                                  \
    X(SoundsShuffle, 149, 1)                                                                                 \
    X(SoundsUndo, 151, 1)                                                                                    \
    X(RandomBackground, 152, 1)                                                                              \
    X(GameNumber, 153, 15)                                                                                   \
    X(CursorId, 172, 2)                                                                                      \
    X(SoundsNewHiScores, 174, 1)                                                                             \
    X(SoundsPairing, 175, 1)                                                                                 \
    X(SoundsStock, 176, 1)                                                                                   \
    X(SoundsTableau, 177, 1)                                                                                 \
    X(CardsShadowed, 178, 1)                                                                                 \
    X(PilesTT, 179, 1)                                                                                       \
    X(SoundsFaceUp, 180, 1)                                                                                  \
    X(SoundsCardDown, 181, 1)                                                                                \
    X(SoundsCardUp, 182, 1)                                                                                  \
    X(SoundsRedeal, 183, 1)                                                                                  \
    X(SoundsFoundation, 184, 1)                                                                              \
    X(RandomCard, 187, 1)                                                                                    \
    X(RandomDeck, 188, 1)                                                                                    \
    X(GameName, 189, 50)                                                                                     \
    X(AutomaticFaceUp, 239, 1)                                                                               \
    X(SavedCardSizeLetter, 240, 1)                                                                           \
    X(VertScrollBar, 243, 1)                                                                                 \
    X(ShowToolTips, 244, 1)                                                                                  \
    X(ShowPilesSize, 245, 1)                                                                                 \
    X(HasCustomizedBackground, 246, 1)                                                                       \
    X(SoundsRedealWithoutAnimation, 252, 1)                                                                  \
    X(HasCustomizedDeck, 256, 1)                                                                             \
    X(HasCustomizedCardsSet, 257, 1)                                                                         \
    X(HasAdditionalCardsSet, 258, 1)                                                                         \
    X(HasAdditionalDeck, 259, 1)                                                                             \
    X(HasAdditionalBackground, 260, 1)                                                                       \
    X(SavedCustomizedCardsSet, 261, 1)                                                                       \
    X(SavedAdditionalCardsSet, 262, 1)

// Three blocks of 250 characters in which every field has a fixed place. Logical positions below 250
// address block 1 at the same offset, 250..499 block 2 at position - 250, 500..999 block 3 at
// position - 500; positions of 1000 and above, below 1, and the offset 0 of blocks 2 and 3 address
// nothing. A field that would reach past the end of its block is cut at that end.
struct TSettingsStore {
    static constexpr int kBlockCount = 3;
    static constexpr int kBlockLength = 250;
    static constexpr int kPositionLimit = 1000;

    using Block = std::array<char, kBlockLength>;
    std::array<Block, kBlockCount> Blocks = blankBlocks();

#define KESTROW_DECLARE_SETTING_FIELD(name, position, length)                                                \
    static constexpr SettingField name {position, length};
    KESTROW_SETTING_FIELDS(KESTROW_DECLARE_SETTING_FIELD)
#undef KESTROW_DECLARE_SETTING_FIELD

    static constexpr std::array<Block, kBlockCount> blankBlocks()
    {
        std::array<Block, kBlockCount> blocks {};
        for (auto& block : blocks)
            block.fill(' ');
        return blocks;
    }
};

// A field of the map together with its name, for tools and tests that walk the whole map.
struct NamedSettingField {
    const char* name;
    SettingField field;
};

#define KESTROW_NAME_SETTING_FIELD(name, position, length) NamedSettingField {#name, TSettingsStore::name},
inline constexpr NamedSettingField kSettingFieldMap[] = {KESTROW_SETTING_FIELDS(KESTROW_NAME_SETTING_FIELD)};
#undef KESTROW_NAME_SETTING_FIELD
#undef KESTROW_SETTING_FIELDS

// The settings store of the program; filled from the settings file by the start-up.
extern TSettingsStore gSettings;

// Stores `value` in the field: leading blanks dropped, then blank-filled or cut to exactly `length`
// characters. An address outside the blocks changes nothing.
void fnSetSetting(int position, int length, std::string_view value);
void fnSetSetting(SettingField field, std::string_view value);

// Reads the field with its trailing blanks removed (an all-blank field reads as the empty text). It never
// touches the disk. An address outside the blocks reads as the empty text.
std::string fnGetSetting(int position, int length);
std::string fnGetSetting(SettingField field);
// As above, but an address outside the blocks leaves `result` as it was.
void fnGetSetting(int position, int length, std::string& result);

// With `reset` true every block becomes blanks and the settings file name "Cnfg.dat" is stored;
// with `reset` false nothing happens.
void fnInitSettings(bool reset);
void fnResetSettings();
void fnKeepSettings();

// Stores "0000" in the session's won and lost counters.
void fnResetSessionCounters();
