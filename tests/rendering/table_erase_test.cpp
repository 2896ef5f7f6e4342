/*
 * Covers two steps of erasing: deciding from a pile's new and old line whether its old drawing is
 * outdated, and wiping a peeked card by copying the back buffer over it.
 */
#include "rendering/table_erase.h"

#include "model/main_game.h"
#include "rendering/surfaces.h"

#include <gtest/gtest.h>

namespace {

TEST(PileLineChanged, ShorterOrDifferingLinesOnly)
{
    struct Case {
        const char* newLine;
        const char* oldLine;
        bool changed;
    };
    // A card is three digits. Cards added at the end leave the old ones valid, so "001" after ""
    // is no change, while a lost or replaced card is one.
    const Case cases[] = {{"001002", "001002003", true}, {"001002003004", "001002003", false},
        {"001002003", "001002003", false}, {"001005003", "001002003", true}, {"", "", false},
        {"", "001", true}, {"001", "", false}};
    for (const Case& c : cases)
        EXPECT_EQ(fnPileLineChanged(c.newLine, c.oldLine), c.changed) << c.newLine << " after " << c.oldLine;
}

TEST(HidePeekedCard, PutsTheBackBufferBackAndForgetsThePoint)
{
    fnResizeWindowSurface(200, 200);
    fnSetTableBufferSize(200, 200);
    gCardWidth = 20;
    gCardHeight = 30;
    gBackBuffer.fill(Qt::darkGreen);
    gWindowSurface.fill(Qt::white);
    fnHidePeekedCard();
    EXPECT_EQ(gWindowSurface.pixelColor(50, 60), QColor(Qt::white)) << "no peeked card, nothing drawn";
    gPeekX = 40;
    gPeekY = 50;
    fnHidePeekedCard();
    EXPECT_EQ(gWindowSurface.pixelColor(50, 60), QColor(Qt::darkGreen));
    // The card covers columns 40 to 59, so column 70 must stay untouched.
    EXPECT_EQ(gWindowSurface.pixelColor(70, 60), QColor(Qt::white));
    EXPECT_EQ(gPeekX, 0);
    EXPECT_EQ(gPeekY, 0);
    fnResizeWindowSurface(0, 0);
    fnSetTableBufferSize(0, 0);
}

} // namespace
