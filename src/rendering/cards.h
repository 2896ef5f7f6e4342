#pragma once

#include "layouts/fan_offsets.h"
#include "rendering/animation_speed.h"
#include "rendering/card_image_cache.h"
#include "rendering/card_indexes.h"

#include <QImage>

#include <string>

class C_TCards;
class TMainGame;

// The card-set loader: it turns the chosen card set and card size into the card images (the faces, the
// joker, the stack face and the corner images). A set comes from the card-image cache, from an external
// sheet (a customized ".crs" sheet of the data folder or a graphics-pack set), or from the graphics
// module: a scalable set as one JPEG sheet at size Z, a fixed set as four per-suit sheets per size.
class C_TCardsLoad {
public:
    explicit C_TCardsLoad(C_TCards& owner);

    // Loads the chosen set at the chosen size and refreshes what depends on the card size. With
    // adoptSetSize an external set imposes its size: "Z" for a scalable pack set, the sheet's own size
    // letter for the others.
    void ReloadCards(bool adoptSetSize);
    // The load itself: cache, external set, built-in set. False when a fixed built-in set's images are
    // missing.
    bool LoadCardSet();
    // Loads the customized or pack set; an empty name means the one chosen in the preferences. A set that
    // does not load is reported and, with resetOnFailure, the default set is chosen and loaded instead.
    void LoadExternalCardSet(const std::string& name, bool resetOnFailure);
    // Cuts the faces and the stack face out of a sheet resampled to the card size, and sharpens them by
    // part with the amounts of the set.
    void SplitCardSheet(const QImage& sheet, const std::string& setName);
    // Loads one suit of a fixed built-in set (suit letter H, D, C or S); false when its sheet is missing.
    bool LoadSuitImages(char suitLetter);
    // The stack face made from the two of hearts.
    void BuildStackFaceImage();
    // The game object's clean face copy and the 17 corner images of the card size.
    void LoadCornerMasks();
    // The unsharp-mask amount of kind 1 (sheet), 2 (court cards), 3 (number cards) or 4 (aces); any other
    // kind shows "Error UMK01" and gives 0.
    float GetSharpenAmount(int kind, const std::string& setName) const;
    // Draws the corner indexes of the faces of a built-in scalable set (empty name) or a pack set.
    void ComposeNumberCards(const std::string& setName);
    static bool IsListedPackSet(const std::string& setName);
    static TCardPartFlags GetCardPartFlags(int cardNumber, const std::string& setName);

private:
    C_TCards& mOwner;
};
// Stores the spacings in the game object's fan steps (as ComputeFanOffsets names them above); in the
// hidden-cards view the face-down steps take the face-up values.
void fnStoreFanOffsets(const TFanOffsets& offsets, TMainGame& game);

// The card-set object: it loads the card images of the chosen set and size and keeps the fan steps of the
// game object up to date. Owned by the game object.
class C_TCards {
public:
    C_TCards();
    ~C_TCards();
    C_TCards(const C_TCards&) = delete;
    C_TCards& operator=(const C_TCards&) = delete;

    // The card width and height (gCardWidth, gCardHeight) from the size letter of the settings, and the
    // card shadow extent and drag-shadow size of the game object. A letter that names no card size
    // leaves the size as it was.
    void ApplyCardSize();

    // Every fan step and gap of the game object from the size letter, the large print, the fan styles of
    // gGameRules and the main window's outer and client width. The game object names them as follows:
    // FanUpY / FanDownY the vertical face-up / face-down steps, FanUpX / FanDownX the horizontal ones,
    // FanHorizUpStep / FanHorizDownStep the steps of fan style 6, FoundationFanStep the fixed step,
    // WasteFanStep the gap of side-by-side piles and HorizCardSpacing the gap between tableau slots.
    void ComputeFanOffsets(int formWidth, int clientWidth);

    // The current game's own card size in "Crd_sz.dat" ("" when none), and clearing it or the player's
    // don't-ask-again answer of the reset advice.
    std::string ReadGameCardSize() const;
    void ClearGameCardSize();
    void ClearResetCardSizeAdvice();

    // Whether a set can be drawn at every card size: a listed pack set, a customized sheet of size Z, or
    // one of the built-in sets "002", "011", "012" and "013".
    static bool IsScalableCardSet(const std::string& setNumber, bool additionalOn, bool customizedOn);
    // Whether a set exists in a few sizes only.
    static bool IsFixedCardSet(bool additionalOn, bool customizedOn);
    // Sets LargePrint for the chosen set.
    void UpdateLargePrintFlag();
    bool IsLargePrintDeck() const { return LargePrint; }

    // The card set draws its indices in large print.
    bool LargePrint = false;
    C_TCardsCch Cache;
    C_TCardsLoad Load {*this};
    // The spacings of the last ComputeFanOffsets.
    TFanOffsets FanOffsets;
    C_TCardsSpeed Speed;
    // The face shown in the thickness edge of face-up piles.
    QImage StackFaceImage;
};
