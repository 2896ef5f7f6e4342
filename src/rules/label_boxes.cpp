/*
 * Draws one-line labels and suit pictures on the table through the note-drawing helpers. Clearing
 * covers the same rectangle as drawing, one caption line high, so an empty text wipes an earlier
 * label only if position and width are unchanged.
 */
#include "rules/label_boxes.h"

#include "rendering/card_sets.h"
#include "rendering/note_boxes.h"
#include "rendering/table_notes.h"

#include <QImage>

#include <array>

namespace {

QImage suitImage(int suit)
{
    static const std::array<const char*, 4> names {"SUIT_HEARTS", "SUIT_DIAMONDS", "SUIT_CLUBS", "SUIT_SPADES"};
    QImage image;
    // The range test runs before the array is indexed. A suit outside 0 to 3 or a failed load
    // gives a null image, whose width is 0.
    if (suit < 0 || suit > 3 || !fnLoadModuleBitmap(image, names[static_cast<std::size_t>(suit)]))
        return {};
    return image;
}

} // namespace

int fnLabelTextTop(int y)
{
    return y + (fnCaptionLineHeight() - fnNoteTextHeight()) / 2;
}

void fnClearLabel(int x, int y, int width)
{
    fnRestoreNoteArea(x, y, x + width, y + fnCaptionLineHeight());
}

void fnDrawLabelAt(int x, int y, int width, int textX, std::string_view text)
{
    fnDrawWhiteBox(x, y, x + width, y + fnCaptionLineHeight());
    fnDrawNoteText(textX, fnLabelTextTop(y), text);
}

void fnDrawCentredLabel(int x, int y, int width, std::string_view text)
{
    if (text.empty()) {
        fnClearLabel(x, y, width);
        return;
    }
    fnDrawLabelAt(x, y, width, x + (width - fnNoteTextWidth(text)) / 2, text);
}

int fnDrawSuitImage(int x, int y, int suit)
{
    const QImage image = suitImage(suit);
    fnDrawNoteImage(x, y, image);
    return image.width();
}

int fnSuitImageWidth(int suit)
{
    return suitImage(suit).width();
}
