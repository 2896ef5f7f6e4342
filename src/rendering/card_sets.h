#pragma once

#include "foundation/files.h"
#include "platform/string_list.h"

#include <QImage>

#include <string>

// The engine's side of the card set, card back and card size choices: the reset to the default set and
// back, the card back loader, the size letters, the graphics-pack list lookups, the module bitmap loader
// and the table of named card sets. Loading the faces belongs to the card-set object (C_TCards).
//
// A choice is built in (the graphics module QEL.RGF), customized (the player's own file in the data
// folder) or additional (a picture of a graphics pack in the program folder's "plus").

// The bitmap resource of the graphics module becomes the bitmap's picture; false (bitmap unchanged) when
// the module holds no such bitmap.
bool fnLoadModuleBitmap(QImage& bitmap, const std::string& name);

// The card size of a size letter; any letter that is none of N M B S X Y Z gives 71 x 96.
void fnCardSizeFromLetter(char letter, int& width, int& height);

// The size letter of a customized or additional card set's sheet (by its pixel size); " " and false
// when there is no sheet or it has no card-sheet size. An empty name means the one chosen in the
// preferences; three old customized names whose file is gone move to the pack set of that name.
bool fnCustomCardSetSizeLetter(const std::string& name, std::string& letter);

// At start-up: the card set becomes "001" when the graphics module lacks the fixed set "004".
void fnCheckDefaultCardSet();

// Back to the default card set ("012"; both external sets off) and back ("034").
void fnResetCardSetPreference();
void fnResetCardBackPreference();

// Loads gCardBackBitmap for the current choice at the card size, and the game object's clean copy.
void fnLoadCardBack();
// One customized or pack back at the size of the rectangle; an empty name loads nothing and gives true.
bool fnLoadCardBackImage(QImage& bitmap, bool customized, const TRect& size, const std::string& name);
// The preview of a back for the card-back chooser (id -102 the customized back, a pack item id, or a
// built-in back number).
void fnLoadCardBackPreview(int backId, const std::string& name, QImage& bitmap, const TRect& size);

// The pack list lookups: kind "backgrounds", "decks" or "cards" (any case) picks the lists "bNN.dat",
// "dNN.dat" or "cNN.dat" of the pack folder, searched 01 then 02; lines are name=value.
void fnPackItemNameByValue(const std::string& value, const std::string& kind, std::string& name);
void fnPackItemValueByName(const std::string& name, const std::string& kind, std::string& value);

// The pack code of the chosen additional card set ([Cards COD] of "C01.DAT", else "C02.DAT"), and
// whether it is listed in [Cards Z].
void fnAdditionalCardSetCode(std::string& code);
bool fnAdditionalCardSetInCardsZ();

// "Name (CODE)" becomes "CODEName".
void fnResourceNameFromListEntry(const std::string& entry, std::string& name);

// The named card sets: rows of four double-quoted fields: preview image name, pack ("" built in, "01"
// or "02"), code (a built-in set number or a pack set's resource name) and display name, sorted once by
// their whole text.
class TCardsNamesList {
public:
    TCardsNamesList();
    int Count() const { return Rows.count(); }
    // Field n (1..4) of a row; empty for a row or field that does not exist.
    void GetField(int row, int n, std::string& text) const;
    // The first row whose display name equals the name; -1 when none.
    void FindByDisplayName(const std::string& name, int& row) const;
    // A built-in row is available; a pack row when its pack list exists and lists the code in [Cards Z].
    bool IsSetAvailable(int row, bool& packPresent) const;

    StringList Rows;
};
