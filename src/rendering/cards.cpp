/*
 * Keeps the card size, the spacings and the card-set flags in step with the settings.
 * ApplyCardSize and ComputeFanOffsets both start from the size letter: the first sets the global
 * card size and the shadow sizes, the second the fan steps. The second also reads LargePrint, so
 * after a change of set UpdateLargePrintFlag has to run before it. Results are copied into the
 * game object when there is one. The per-game size methods work on the card-size file under the
 * current game's number.
 */
#include "rendering/cards.h"

#include "foundation/app_config.h"
#include "foundation/card_sizes.h"
#include "foundation/settings_store.h"
#include "model/main_game.h"
#include "rendering/card_sets.h"
#include "rendering/card_size_file.h"
#include "rendering/pile_drawing.h"
#include "rendering/rotated_piles.h"

#include <cstdint>
#include <cstdlib>

namespace {

// An unset letter becomes a space, since front() on an empty string is undefined.
char currentSizeLetter()
{
    const std::string letter = fnGetSetting(TSettingsStore::CardSizeLetter);
    return letter.empty() ? ' ' : letter.front();
}

// Text that is empty or not a number reads as game 0, because atoi does not throw.
int currentGameId()
{
    return std::atoi(fnGetSetting(TSettingsStore::GameId).c_str());
}

// Only values from -32768 to 32767 pass through unchanged.
std::int16_t narrow(int value)
{
    return static_cast<std::int16_t>(value);
}

} // namespace

C_TCards::C_TCards()
{
    StackFaceImage = QImage(0, 0, QImage::Format_RGB32);
}

C_TCards::~C_TCards() = default;

void C_TCards::ApplyCardSize()
{
    const TCardSize* size = fnFindCardSize(currentSizeLetter());
    if (!size)
        return;
    // Compared before the globals are overwritten, so applying the same size again keeps the
    // cached rotations.
    if (size->Width != gCardWidth || size->Height != gCardHeight) {
        // Rotated cards are cached at the card size they were drawn for.
        fnClearRotationCache();
    }
    gCardWidth = size->Width;
    gCardHeight = size->Height;
    if (!gMainGame)
        return;
    // Anything but "N", an empty setting included, turns the shadows on.
    const bool shadowsOn = fnGetSetting(TSettingsStore::CardsShadowed) != "N";
    const TCardShadow shadow = fnCardShadowFor(gCardHeight, shadowsOn);
    gMainGame->ShadowSize = shadow.Extent;
    gMainGame->DragShadowOffset = shadow.DragShadowSize;
}

void C_TCards::ComputeFanOffsets(int formWidth, int clientWidth)
{
    FanOffsets = fnComputeFanOffsets(currentSizeLetter(), gGameRules, {LargePrint, formWidth, clientWidth});
    if (gMainGame)
        fnStoreFanOffsets(FanOffsets, *gMainGame);
}

void fnStoreFanOffsets(const TFanOffsets& offsets, TMainGame& game)
{
    game.FanUpY = narrow(offsets.FaceUp);
    game.FanDownY = narrow(offsets.FaceDown);
    game.FanUpX = narrow(offsets.FaceUpH);
    game.FanDownX = narrow(offsets.FaceDownH);
    // The hidden-cards view spreads the face-down cards like face-up ones, so that they can be read.
    if (game.HiddenCardsShown != 0) {
        // Has to follow the four assignments above: with FaceUp 20 and FaceDown 6, FanDownY is
        // first 6 and ends as 20.
        game.FanDownY = game.FanUpY;
        game.FanDownX = game.FanUpX;
    }
    game.FanHorizUpStep = narrow(offsets.Style6FaceUp);
    game.FanHorizDownStep = narrow(offsets.Style6FaceDown);
    game.FoundationFanStep = narrow(offsets.Fixed);
    game.WasteFanStep = narrow(offsets.SideBySideGap);
    game.HorizCardSpacing = narrow(offsets.TableauSlotGap);
    game.GridGapX = narrow(offsets.GridGapX);
    game.GridGapY = narrow(offsets.GridGapY);
}

std::string C_TCards::ReadGameCardSize() const
{
    return fnReadGameCardSize(C_TIni(fnCardSizeFilePath()), currentGameId());
}

void C_TCards::ClearGameCardSize()
{
    C_TIni file(fnCardSizeFilePath());
    fnClearGameCardSize(file, currentGameId());
}

void C_TCards::ClearResetCardSizeAdvice()
{
    C_TIni file(fnCardSizeFilePath());
    fnClearResetCardSizeAdvice(file, currentGameId());
}

bool C_TCards::IsScalableCardSet(const std::string& setNumber, bool additionalOn, bool customizedOn)
{
    // The additional set takes precedence over a customized one, and setNumber counts only when
    // both flags are off.
    if (additionalOn)
        return fnAdditionalCardSetInCardsZ();
    if (customizedOn) {
        std::string letter;
        return fnCustomCardSetSizeLetter("", letter) && letter == "Z";
    }
    return setNumber == "002" || setNumber == "011" || setNumber == "012" || setNumber == "013";
}

bool C_TCards::IsFixedCardSet(bool additionalOn, bool customizedOn)
{
    if (additionalOn) {
        if (fnAdditionalCardSetInCardsZ())
            return false;
        // rfind at position 0 can match only at the start, so "B_1" passes and "AB_1" does not.
        return fnSettingsFile().ReadString("Preference", "Additional_Cards_Set", "").rfind("B_", 0) == 0;
    }
    if (customizedOn)
        return false;
    const std::string set = fnGetSetting(TSettingsStore::CardSet);
    // A number in neither this list nor that of IsScalableCardSet, such as "005", is neither fixed
    // nor scalable.
    return set == "001" || set == "003" || set == "004" || set == "006" || set == "007" || set == "009";
}

void C_TCards::UpdateLargePrintFlag()
{
    LargePrint = false;
    if (fnGetSetting(TSettingsStore::HasCustomizedCardsSet) != "Y"
        && fnGetSetting(TSettingsStore::HasAdditionalCardsSet) == "Y") {
        LargePrint = fnSettingsFile().ReadString("Preference", "Additional_Cards_Set", "") == "J_CZ01_018";
    } else if (gMainGame && gMainGame->ScalableCardSet != 0) {
        LargePrint = fnGetSetting(TSettingsStore::CardSet) == "013";
    }
}
