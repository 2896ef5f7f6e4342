/*
 * Turns the loaded art sources and the list of card styles into named resources of the output.
 * Loading comes first, and if it fails nothing is drawn. Each style then goes one of two ways: a
 * scalable one gives a single JPEG sheet with separate number and suit images for each size, a
 * fixed one gives four suit sheets for each size, drawn with the indexes at hand. The joker,
 * shapes and overlays follow. Names are put together from set number, size letter and suit letter,
 * and the contact sheet finds images by the same names, so both must change together.
 */
#include "art/card_art.h"

#include "art/card_geometry.h"
#include "art/card_index.h"
#include "art/card_joker.h"
#include "art/card_overlays.h"
#include "art/card_set_previews.h"
#include "art/card_shapes.h"
#include "art/card_sheets.h"
#include "art/card_sources.h"
#include "art/card_style.h"

#include <string>

namespace {

// The sheets are photographs of faces to the program (it decodes them with its JPEG reader and
// resamples them); a high quality keeps the fine lines of the figures clean.
constexpr int kSheetQuality = 94;
// Light PNG compression: the bundle compiler packs the files again, and the build stays quick.
constexpr int kBitmapQuality = 70;

// Read by suit number, so the order matters: suit 2 of set 001 at size B is stored as CB001C.
const char kSuitLetters[4] = {'H', 'D', 'C', 'S'};

void addBitmap(ArtOutput& qel, const std::string& name, const QImage& image)
{
    qel.addImage("BITMAP", name, image, "PNG", kBitmapQuality);
}

void addScalableSet(ArtOutput& qel, const TCardStyle& style, const TCardArtSources& sources)
{
    const std::string prefix = "CZ" + style.SetNumber;
    const QImage sheet = fnDrawScalableSheet(style, sources);
    qel.addImage("RCDATA", prefix, sheet, "JPG", kSheetQuality);
    for (const TNamedCardSet& set : kNamedCardSets) {
        // A preview is made from the sheet just drawn, and only for a set with an empty Pack.
        if (set.Pack[0] == '\0' && set.Code == style.SetNumber)
            fnAddCardSetPreview(qel, set, sheet);
    }
    for (const TCardSize& size : kCardSizes) {
        addBitmap(qel, prefix + "_NUMBERS_" + size.Letter, fnMakeNumbersImage(style, sources, size.Letter));
        addBitmap(qel, prefix + "_SUITS_" + size.Letter, fnMakeSuitsImage(style, sources, size.Letter));
    }
}

void addFixedSet(ArtOutput& qel, const TCardStyle& style, const TCardArtSources& sources)
{
    for (const TCardSize& size : kCardSizes) {
        // Prepared once for a size, because all four suit sheets use the same indexes.
        const TIndexImages indexes = fnPrepareIndexImages(
            fnMakeNumbersImage(style, sources, size.Letter), fnMakeSuitsImage(style, sources, size.Letter));
        for (int suit = 0; suit < 4; ++suit) {
            addBitmap(qel, std::string("C") + size.Letter + style.SetNumber + kSuitLetters[suit],
                fnDrawSuitSheet(style, sources, size.Letter, suit, indexes));
        }
    }
}

void addCardShapes(ArtOutput& qel)
{
    for (const TCardSize& size : kCardSizes) {
        const QSize card(size.Width, size.Height);
        const std::string prefix = std::string("crd_") + size.Letter + "_a";
        addBitmap(qel, prefix + "1", fnMakeCornerImage(card, TCornerImage::Alpha));
        addBitmap(qel, prefix + "2", fnMakeCornerImage(card, TCornerImage::Region));
        addBitmap(qel, prefix + "3", fnMakeCornerImage(card, TCornerImage::Outline));
        addBitmap(qel, prefix + "4", fnMakeCornerImage(card, TCornerImage::ShadowMask));
    }
    for (int number = 1; number <= 3; ++number) {
        addBitmap(qel, "crd_shd" + std::to_string(number), fnMakeShadowTemplate(number));
    }
}

} // namespace

void fnGenerateCardArt(ArtOutput& qel)
{
    TCardArtSources sources;
    if (!fnLoadCardArtSources(sources, qel)) {
        return;
    }
    for (const TCardStyle& style : fnCardStyles()) {
        if (style.Scalable) {
            addScalableSet(qel, style, sources);
        } else {
            addFixedSet(qel, style, sources);
        }
    }
    // Without style 012 the joker is left out and the rest still follows.
    if (const TCardStyle* joker = fnFindCardStyle("012")) {
        addBitmap(qel, "JOKER_Z", fnDrawJoker(*joker, sources));
    }
    addCardShapes(qel);
    for (const TOverlayTemplate& overlay : fnMakeOverlayTemplates()) {
        addBitmap(qel, overlay.Name, overlay.Image);
    }
}
