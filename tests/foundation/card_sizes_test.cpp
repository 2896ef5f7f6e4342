/*
 * Checks the table of card sizes and its lookup by letter. Letters match by exact case, so 'L'
 * finds a size and 'l' does not, and the entries must shrink strictly in both width and height.
 */
#include "foundation/card_sizes.h"

#include <gtest/gtest.h>

TEST(CardSizes, EveryLetterFindsItsOwnSize)
{
    for (const TCardSize& size : kCardSizes) {
        // A letter used twice would lead to one entry for both, and the sizes would differ.
        const TCardSize* found = fnFindCardSize(size.Letter);
        ASSERT_NE(found, nullptr) << size.Letter;
        EXPECT_EQ(found->Width, size.Width) << size.Letter;
        EXPECT_EQ(found->Height, size.Height) << size.Letter;
    }
    const TCardSize* smallest = fnFindCardSize('L');
    ASSERT_NE(smallest, nullptr);
    EXPECT_EQ(smallest->Width, 25);
    EXPECT_EQ(smallest->Height, 32);
}

TEST(CardSizes, LettersThatNameNoSizeFindNothing)
{
    for (const char letter : {'z', 'l', 'A', 'Q', ' ', '\0'}) {
        EXPECT_EQ(fnFindCardSize(letter), nullptr) << static_cast<int>(letter);
    }
}

TEST(CardSizes, RunFromTheLargestToTheSmallest)
{
    for (std::size_t i = 1; i < kCardSizes.size(); ++i) {
        EXPECT_LT(kCardSizes[i].Width, kCardSizes[i - 1].Width) << kCardSizes[i].Letter;
        EXPECT_LT(kCardSizes[i].Height, kCardSizes[i - 1].Height) << kCardSizes[i].Letter;
    }
}
