/*
 * Loads the chosen card set into gCardBitmaps at the current card size and makes what depends on
 * those faces. ReloadCards is the entry: it settles the size letter, applies the card size, runs
 * LoadCardSet, then derives the drag image and the overlays. LoadCardSet takes the faces from the
 * cache strip or, failing that, from an external sheet, a built-in scalable sheet or four suit
 * sheets. The steps read their choices from the settings store, and gCardWidth and gCardHeight
 * must be set before a sheet is resampled or cut.
 */
#include "rendering/card_images.h"

#include "foundation/app_config.h"
#include "foundation/bitmap_filters.h"
#include "foundation/card_codes.h"
#include "foundation/graphics_packs.h"
#include "foundation/program_state.h"
#include "foundation/resample.h"
#include "foundation/rotate_bitmap.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/drag_state.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "rendering/card_overlays.h"
#include "rendering/card_sets.h"
#include "rendering/card_sheet.h"
#include "rendering/cards.h"
#include "rendering/pile_drawing.h"
#include "rendering/table_drawing_hooks.h"
#include "rendering/table_support.h"

#include <QColor>

std::array<QImage, kCardImageCount> gCardBitmaps;
QImage gCardBackBitmap;
TRect gCardSourceRect;

// Codes of 0 or less are refused before the conversion; an index outside 0..52 coming out of it
// ends as nullptr in fnMutableCardFace.
const QImage* fnCardFace(int cardCode)
{
    if (cardCode <= 0)
        return nullptr;
    return fnMutableCardFace(fnCardIndexInDeck(cardCode));
}

QImage* fnMutableCardFace(int index)
{
    if (index < 0 || index >= kCardImageCount)
        return nullptr;
    return &gCardBitmaps[static_cast<std::size_t>(index)];
}

const QImage& fnCardBackImage()
{
    return gCardBackBitmap;
}

const QImage& fnStackFaceImage()
{
    // Gives the returned reference something lasting to refer to while there is no game object or
    // card set; callers then see a null image.
    static const QImage none;
    return gMainGame && gMainGame->Cards ? gMainGame->Cards->StackFaceImage : none;
}

const QImage* fnCornerImage(int index)
{
    if (!gMainGame || index < 0 || index >= kCornerImageCount)
        return nullptr;
    return &gMainGame->CornerImages[static_cast<std::size_t>(index)];
}

// ---------------------------------------------------------------------------------------------
// The card-set loader.

namespace {

const std::string kPreference = "Preference";

// Trailing blanks are trimmed, an empty setting counts as Z and only the first character is kept,
// so the result is exactly one letter, ready for building resource names.
std::string sizeLetter()
{
    const std::string letter = fnTrimRight(fnGetSetting(TSettingsStore::CardSizeLetter));
    return letter.empty() ? std::string("Z") : letter.substr(0, 1);
}

bool switchOn(SettingField field)
{
    return fnGetSetting(field) == "Y";
}

int suitCount()
{
    return gGameRules[Rule::SuitCount];
}

QSize cardSize()
{
    return {gCardWidth, gCardHeight};
}

// Stands in for a face whose picture could not be loaded, so that later copying still finds an
// image of card size.
QImage blankFace()
{
    QImage face(cardSize(), kBitmap24Format);
    face.fill(Qt::white);
    return face;
}

// The picture resampled (Lanczos) to width x height and sharpened by the amount.
void resampleSheet(QImage& sheet, int width, int height, double amount)
{
    fnResizeBitmapSharpen(width, height, sheet, 0, amount);
}

// The corner picture of the size turned for each corner: top-left, top-right, bottom-right, bottom-left.
void loadTurnedCorners(std::array<QImage, 17>& images, int first, const std::string& name)
{
    QImage corner;
    if (!fnLoadModuleBitmap(corner, name))
        return;
    corner = corner.convertToFormat(kBitmap24Format);
    // The angle for corner c goes to image first + c, so first = 4 fills images 4..7. A missing
    // picture has already ended the function, leaving those four entries as they were.
    const double angles[4] = {0, 270, 180, 90};
    for (int c = 0; c < 4; ++c) {
        QImage turned;
        fnRotateBitmap(corner, QColor(0xFF, 0x00, 0xFF), turned, angles[c]);
        images[static_cast<std::size_t>(first + c)] = turned.convertToFormat(kBitmap24Format);
    }
}

// The monochrome mask of a picture with black as its transparent colour: black becomes white, every
// other colour black.
QImage maskOfBlack(const QImage& image)
{
    QImage mask(image.size(), kBitmap24Format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            mask.setPixel(x, y, (image.pixel(x, y) & 0xFFFFFF) == 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    return mask;
}

QImage* stackFaceOf(C_TCards& cards)
{
    return &cards.StackFaceImage;
}

} // namespace

C_TCardsLoad::C_TCardsLoad(C_TCards& owner)
    : mOwner(owner)
{
}

// With adoptSetSize the size letter follows the external set; without it the user's letter stays
// and the sheet is resampled to that size.
void C_TCardsLoad::ReloadCards(bool adoptSetSize)
{
    if (fnTrimRight(fnGetSetting(TSettingsStore::CardSizeLetter)).empty())
        fnSetSetting(TSettingsStore::CardSizeLetter, "Z");
    const bool customized = switchOn(TSettingsStore::HasCustomizedCardsSet);
    const bool additional = switchOn(TSettingsStore::HasAdditionalCardsSet);
    if (customized || additional) {
        if (additional && fnAdditionalCardSetInCardsZ()) {
            if (adoptSetSize)
                fnSetSetting(TSettingsStore::CardSizeLetter, "Z");
        } else {
            std::string letter;
            // No size letter means the customized or additional set cannot be used, so the
            // preference is reset before anything is loaded.
            if (!fnCustomCardSetSizeLetter("", letter))
                fnResetCardSetPreference();
            else if (adoptSetSize)
                fnSetSetting(TSettingsStore::CardSizeLetter, letter);
        }
    }
    // A failed first attempt resets the preference and tries once more. Size and rectangles are
    // set again inside the loop so that the second attempt works from the settings as they stand
    // after the reset. A second failure is accepted, with blank faces where sheets were missing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        mOwner.ApplyCardSize();
        gCardSourceRect = {0, 0, gCardWidth, gCardHeight};
        gDragImageRect = gCardSourceRect;
        if (LoadCardSet())
            break;
        if (attempt == 0)
            fnResetCardSetPreference();
    }
    // A deep copy, so that drawing on the drag image cannot alter the ace of hearts in
    // gCardBitmaps.
    gDragBitmap = gCardBitmaps[0].copy();
    fnBuildCardOverlays();
    // Without a measuring hook the widths passed on are those of a default TLayoutWindow.
    const TLayoutWindow window
        = gTableDrawingHooks.MeasureWindow ? gTableDrawingHooks.MeasureWindow() : TLayoutWindow {};
    mOwner.ComputeFanOffsets(window.FormWidth, window.ClientWidth);
    mOwner.Speed.LoadSpeed(fnSettingsFile());
}

// Returns false only when the built-in suit sheets are used and the spades sheet is missing; the
// other sources report their trouble themselves or leave the faces as they are.
bool C_TCardsLoad::LoadCardSet()
{
    // With no cards table there is nothing to load for, and true keeps ReloadCards from resetting
    // the preference.
    if (gCardsTable.empty())
        return true;
    const bool customized = switchOn(TSettingsStore::HasCustomizedCardsSet);
    const bool additional = switchOn(TSettingsStore::HasAdditionalCardsSet);
    const std::string setNumber = fnGetSetting(TSettingsStore::CardSet);
    const bool scalable = C_TCards::IsScalableCardSet(setNumber, additional, customized);
    if (gMainGame)
        gMainGame->ScalableCardSet = scalable ? 1 : 0;
    mOwner.ApplyCardSize();

    bool result = true;
    // A strip that loads supplies faces, joker and stack face, so this whole block is skipped. The
    // steps after it still run, because corner pictures and the card back are not part of a strip.
    if (!mOwner.Cache.LoadCache()) {
        if (customized || additional) {
            // On a rejected image this runs a complete ReloadCards before it returns, and the rest
            // of this method then continues with the images that reload left.
            LoadExternalCardSet("", true);
        } else if (scalable) {
            QImage sheet;
            if (fnLoadJpegResource(sheet, "CZ" + setNumber, "QEL.RGF", gGraphicsModule)) {
                // The sheet is brought to a whole number of card cells, 5 across and 12 down, so
                // that it can be cut at the exact card size: a card of 146 x 198 needs 730 x 2376.
                resampleSheet(sheet, 5 * gCardWidth, 12 * gCardHeight, GetSharpenAmount(1, ""));
                SplitCardSheet(sheet, "");
                ComposeNumberCards("");
            }
        } else {
            LoadSuitImages('H');
            LoadSuitImages('D');
            LoadSuitImages('C');
            // Spades come last and alone decide the result; a missing sheet of another suit just
            // leaves its 13 faces blank.
            result = LoadSuitImages('S');
        }
        QImage& joker = gCardBitmaps[kJokerImageIndex];
        if (fnLoadModuleBitmap(joker, "JOKER_Z")) {
            joker = joker.convertToFormat(kBitmap24Format);
            // The resource is made for size Z, so only the other sizes need resampling.
            if (sizeLetter() != "Z")
                fnResizeBitmapSharpen(gCardWidth, gCardHeight, joker, 0, 0.7);
        }
        // For a scalable set that is not customized, the stack face cut from the sheet is kept;
        // otherwise it is made from the two of hearts, which must be loaded by now.
        if (!scalable || customized)
            BuildStackFaceImage();
    }
    mOwner.UpdateLargePrintFlag();
    LoadCornerMasks();
    fnLoadCardBack();
    return result;
}

// An empty name means the set named in the settings: a file in the custom card sets folder for a
// customized set, a pack id for an additional one. If that is empty too, nothing is loaded and no
// reset takes place.
void C_TCardsLoad::LoadExternalCardSet(const std::string& name, bool resetOnFailure)
{
    // Restores a usable set by a nested ReloadCards, so callers must return straight after it or
    // they would overwrite what it loaded.
    const auto reset = [&] {
        if (!resetOnFailure)
            return;
        fnResetCardSetPreference();
        ReloadCards(true);
    };
    const C_TIni settings = fnSettingsFile();
    const bool additional = switchOn(TSettingsStore::HasAdditionalCardsSet);
    std::string setName = name;
    if (setName.empty()) {
        if (switchOn(TSettingsStore::HasCustomizedCardsSet)) {
            const std::string file = settings.ReadString(kPreference, "Customized_Cards_Set", "");
            if (!file.empty())
                setName = gDataFolder + "custom card sets/" + file + ".crs";
        } else {
            setName = settings.ReadString(kPreference, "Additional_Cards_Set", "");
        }
    }
    if (setName.empty())
        return;

    QImage sheet;
    if (!additional) {
        // The file has to pass two stages, being readable as an image and then having sheet
        // dimensions that match a known size letter, so that each kind of failure gets its own
        // message.
        if (!fnCanLoadImageFile(setName)) {
            fnShowInfoMessage(fnFileExists(setName) ? "Image is not valid: " + setName
                                                    : "Customized cards set image not found: " + setName);
            reset();
            return;
        }
        if (!fnLoadBitmapFile(sheet, setName) || fnSheetSizeLetter(sheet.width(), sheet.height()) == ' ') {
            fnShowInfoMessage("The format of the Customized card set image is not valid.\n" + setName);
            reset();
            return;
        }
    } else {
        const TGraphicsPack* packs = gApplicationConfig ? gApplicationConfig->GraphicsPack.get() : nullptr;
        if (!packs || !packs->LoadBitmap(sheet, setName, 1)) {
            fnDeleteFileQuiet(gDataFolder + "Rnd_read.dat");
            reset();
            return;
        }
    }
    sheet = sheet.convertToFormat(kBitmap24Format);
    resampleSheet(sheet, 5 * gCardWidth, 12 * gCardHeight, GetSharpenAmount(1, setName));
    SplitCardSheet(sheet, setName);
    // A customized sheet keeps the indexes printed on it; only pack sets get them drawn anew.
    if (additional)
        ComposeNumberCards(setName);
}

void C_TCardsLoad::SplitCardSheet(const QImage& sheet, const std::string& setName)
{
    // Faces of the previous set are dropped first, so a cell that is not cut stays null instead of
    // showing an old card. The joker at 52 is left alone, as it comes from its own resource.
    for (int i = 0; i < kJokerImageIndex; ++i)
        gCardBitmaps[static_cast<std::size_t>(i)] = QImage();
    fnCutCardSheet(sheet, cardSize(), suitCount(), gCardBitmaps, *stackFaceOf(mOwner));
    // Court, number and ace faces take different amounts, which is why this sharpening waits until
    // the sheet is cut.
    TSharpenAmounts amounts;
    amounts.Court = GetSharpenAmount(2, setName);
    amounts.Number = GetSharpenAmount(3, setName);
    amounts.Ace = GetSharpenAmount(4, setName);
    fnSharpenFaceParts(gCardBitmaps, amounts);
}

// The letter given picks the 13 slots to fill, while the deck's suit count picks the sheet to fill
// them from. In a two-suit deck 'D' fills faces 13..25 from the hearts sheet; in a one-suit deck
// all four calls read spades.
bool C_TCardsLoad::LoadSuitImages(char suitLetter)
{
    int firstFace = 0;
    switch (suitLetter) {
    case 'H':
        firstFace = 0;
        break;
    case 'D':
        firstFace = 13;
        break;
    case 'C':
        firstFace = 26;
        break;
    case 'S':
        firstFace = 39;
        break;
    default:
        return false;
    }
    char sheetLetter = suitLetter;
    if (suitCount() == 1)
        sheetLetter = 'S';
    else if (suitCount() == 2)
        sheetLetter = firstFace < 26 ? 'H' : 'S';
    const std::string letter = sizeLetter();
    int width = 0;
    int height = 0;
    fnCardSizeFromLetter(letter.front(), width, height);
    QImage sheet;
    // The name joins size letter, set number and sheet letter: Z, 03 and H give CZ03H.
    const bool loaded = fnLoadModuleBitmap(
        sheet, "C" + letter + fnGetSetting(TSettingsStore::CardSet) + std::string(1, sheetLetter));
    if (!loaded) {
        // Blank faces replace those of the former set, so no mix of two sets remains when the
        // caller goes on.
        for (int i = 0; i < 13; ++i)
            gCardBitmaps[static_cast<std::size_t>(firstFace + i)] = blankFace();
        return false;
    }
    fnCutSuitSheet(sheet.convertToFormat(kBitmap24Format), QSize(width, height), firstFace, gCardBitmaps);
    return true;
}

void C_TCardsLoad::BuildStackFaceImage()
{
    // Index 1 is the two of hearts; the copy leaves the face itself untouched.
    const QImage& two = gCardBitmaps[1];
    QImage stack = fnMakeStackFace(two.isNull() ? blankFace() : two.copy(0, 0, gCardWidth, gCardHeight));
    *stackFaceOf(mOwner) = std::move(stack);
}

// Fills the 17 corner images: 0..3, 4..7 and 12..15 are three pictures turned for each corner,
// 8..11 are masks made from 4..7 and so must follow them, and 16 is a single unturned picture.
void C_TCardsLoad::LoadCornerMasks()
{
    if (!gMainGame)
        return;
    TMainGame& game = *gMainGame;
    game.CornerMask
        = gCardBitmaps[0].isNull() ? blankFace() : gCardBitmaps[0].copy(0, 0, gCardWidth, gCardHeight);
    const std::string prefix = "crd_" + sizeLetter() + "_a";
    loadTurnedCorners(game.CornerImages, 0, prefix + "1");
    loadTurnedCorners(game.CornerImages, 4, prefix + "2");
    for (int c = 0; c < 4; ++c)
        game.CornerImages[static_cast<std::size_t>(8 + c)]
            = maskOfBlack(game.CornerImages[static_cast<std::size_t>(4 + c)]);
    loadTurnedCorners(game.CornerImages, 12, prefix + "3");
    QImage shadowCorner;
    if (fnLoadModuleBitmap(shadowCorner, prefix + "4"))
        game.CornerImages[16] = shadowCorner.convertToFormat(kBitmap24Format);
}

// Looks up the amounts for the set and picks one: 1 whole sheet, 2 court, 3 number, 4 ace. Another
// kind shows a message and gives 0.
float C_TCardsLoad::GetSharpenAmount(int kind, const std::string& setName) const
{
    const TSharpenAmounts amounts
        = fnSharpenAmounts(setName, fnGetSetting(TSettingsStore::CardSet), sizeLetter() == "Z");
    switch (kind) {
    case 1:
        return static_cast<float>(amounts.Sheet);
    case 2:
        return static_cast<float>(amounts.Court);
    case 3:
        return static_cast<float>(amounts.Number);
    case 4:
        return static_cast<float>(amounts.Ace);
    default:
        fnShowInfoMessage("Error UMK01");
        return 0;
    }
}

// An empty setName means a built-in set, whose pictures are module resources; otherwise they come
// from the graphics pack. If a needed picture is missing, the faces keep the indexes cut from the
// sheet.
void C_TCardsLoad::ComposeNumberCards(const std::string& setName)
{
    if (switchOn(TSettingsStore::HasCustomizedCardsSet))
        return;
    const std::string letter = sizeLetter();
    const TGraphicsPack* packs = gApplicationConfig ? gApplicationConfig->GraphicsPack.get() : nullptr;
    const bool pack = !setName.empty();
    const auto load = [&](QImage& image, const std::string& name) {
        if (!pack)
            return fnLoadModuleBitmap(image, name);
        return packs != nullptr && packs->LoadBitmap(image, name, 1);
    };
    QImage numbers;
    // Set 05 at size Z gives CZ05_NUMBERS_Z here and CZ05_SUITS_Z below.
    std::string numbersName = "CZ" + fnGetSetting(TSettingsStore::CardSet) + "_NUMBERS_" + letter;
    if (pack) {
        if (!packs)
            return;
        packs->GetCardSetNumbersName(setName, letter, numbersName);
    }
    if (!load(numbers, numbersName))
        return;
    const std::string suitsPrefix
        = (pack ? TGraphicsPack::StripNamePrefix(setName) : "CZ" + fnGetSetting(TSettingsStore::CardSet))
        + "_SUITS_";
    QImage suits;
    if (!load(suits, suitsPrefix + letter)) {
        // Without a suits image of this size the one for Z is used, scaled to suit the width of
        // the numbers image.
        if (!load(suits, suitsPrefix + "Z"))
            return;
        if (letter != "Z")
            suits = fnFitSuitsImage(suits, numbers.width());
    }
    fnComposeCardIndexes(gCardBitmaps, numbers.convertToFormat(kBitmap24Format),
        suits.convertToFormat(kBitmap24Format), suitCount(), setName);
}

bool C_TCardsLoad::IsListedPackSet(const std::string& setName)
{
    return fnIsListedPackSet(setName);
}

TCardPartFlags C_TCardsLoad::GetCardPartFlags(int cardNumber, const std::string& setName)
{
    return fnGetCardPartFlags(cardNumber, setName);
}
