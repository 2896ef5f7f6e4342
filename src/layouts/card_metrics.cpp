/*
 * Fills a layout input with the measures of one card size: the lookup by letter comes first, then
 * the computed spacings are copied in, and the column count and shadow are derived from the values
 * just stored. An unknown letter leaves the input untouched.
 */
#include "layouts/card_metrics.h"

#include "layouts/fan_offsets.h"

bool fnApplyCardSizeToLayoutInput(TLayoutInput& in, char letter)
{
    const TCardSize* size = fnFindCardSize(letter);
    if (!size)
        return false;
    in.CardWidth = size->Width;
    in.CardHeight = size->Height;
    in.CardSizeLetter = letter;
    // Layout runs without card images use the steps of a card set without large print.
    fnApplyFanOffsetsToLayoutInput(
        in, fnComputeFanOffsets(letter, in.Rules, {false, in.FormWidth, in.ClientWidth}));
    // Must follow the copying of the fan offsets, since it reads the GridGapX they set.
    in.GridColumnCount = fnLayoutGridColumnCount(in.Rules, in.FormWidth, in.CardWidth, in.GridGapX);
    in.ShadowSize = fnCardShadowFor(in.CardHeight, true).Extent;
    return true;
}

void fnApplyFanOffsetsToLayoutInput(TLayoutInput& in, const TFanOffsets& offsets)
{
    in.FanStepY = offsets.FaceUp;
    in.FanStepYDown = offsets.FaceDown;
    in.FanStepX = offsets.FaceUpH;
    in.FanStepXDown = offsets.FaceDownH;
    in.FanStepAlt = offsets.Style6FaceUp;
    in.FanStepAltDown = offsets.Style6FaceDown;
    in.RowCardGap = offsets.SideBySideGap;
    in.GridGapX = offsets.GridGapX;
    in.GridGapY = offsets.GridGapY;
    in.SlotGap = offsets.TableauSlotGap;
}
