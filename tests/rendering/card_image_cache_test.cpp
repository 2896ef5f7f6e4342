/*
 * Tests the strip that caches a loaded card set as one wide bitmap. The first group stays in
 * memory: it builds a strip from coloured faces, cuts it up again for four, two and one suits, and
 * tries strips of the wrong size. The fixture group goes through files: load the set, save the
 * strip, clear the global images, load the strip and compare. Without that clearing, faces left
 * over in gCardBitmaps would pass for faces read from disk. The last tests damage, shorten or
 * outdate strips and check what is deleted or rebuilt.
 */
#include "card_set_fixture.h"

#include "foundation/app_config.h"
#include "foundation/bitmap_filters.h"
#include "platform/file_lookup.h"
#include "rendering/card_image_cache.h"
#include "rendering/table_renderer.h"

#include <QFile>

#include <array>
#include <string>

namespace {

constexpr QSize kCard(20, 30);

// Faces 0..52 and a stack face, each filled with a colour of its own.
struct ColouredSet {
    std::array<QImage, kCardImageCount> faces;
    QImage stackFace;

    ColouredSet()
    {
        for (int i = 0; i < kCardImageCount; ++i) {
            QImage face(kCard, kBitmap24Format);
            face.fill(fnCellColour(i % 5, i / 5));
            // One odd pixel shows that a face is copied whole and the right way round.
            face.setPixel(kCard.width() - 1, 0, qRgb(i, 255 - i, 7));
            faces[static_cast<std::size_t>(i)] = face;
        }
        stackFace = QImage(kCard, kBitmap24Format);
        stackFace.fill(qRgb(1, 2, 3));
    }
};

} // namespace

TEST(CardImageCacheStrip, ReadsBackWhatItWroteWithTheSuitsOfTheDeck)
{
    const ColouredSet set;
    const QImage strip = fnMakeCacheStrip(set.faces, set.stackFace, kCard);
    // Besides the notice there are 54 cells, 53 faces and the stack face: 54 x 20 = 1080 pixels
    // for these cards.
    ASSERT_EQ(strip.size(), QSize(kCacheNoticeWidth + 54 * kCard.width(), kCard.height()));
    const struct {
        int suitCount;
        std::array<int, 4> sources;
    } decks[] = {{4, {0, 1, 2, 3}}, {2, {0, 0, 3, 3}}, {1, {3, 3, 3, 3}}};
    for (const auto& deck : decks) {
        std::array<QImage, kCardImageCount> faces;
        QImage stackFace;
        ASSERT_EQ(
            fnReadCacheStrip(strip, kCard, deck.suitCount, faces, stackFace), TCacheStripRead::Complete);
        for (int slot = 0; slot < 4; ++slot) {
            for (int rank = 0; rank < 13; ++rank) {
                // For two suits, slot 1 and rank 4 give source 13 x 0 + 4 = 4, so face 17 must
                // equal face 4 of the set. The strip holds all four suits; the substitution
                // happens on reading.
                const int source = 13 * deck.sources[static_cast<std::size_t>(slot)] + rank;
                ASSERT_EQ(faces[static_cast<std::size_t>(13 * slot + rank)],
                    set.faces[static_cast<std::size_t>(source)])
                    << deck.suitCount << " suits, slot " << slot << " rank " << rank;
            }
        }
        EXPECT_EQ(faces[kJokerImageIndex], set.faces[kJokerImageIndex]);
        EXPECT_EQ(stackFace, set.stackFace);
    }
}

TEST(CardImageCacheStrip, AStripOfTheWrongSizeChangesNothing)
{
    const ColouredSet set;
    const QImage strip = fnMakeCacheStrip(set.faces, set.stackFace, kCard);
    std::array<QImage, kCardImageCount> faces;
    QImage stackFace;

    // Without the stack-face cell the faces and the joker are still read.
    const QImage noStack = strip.copy(0, 0, kCacheNoticeWidth + 53 * kCard.width(), kCard.height());
    EXPECT_EQ(fnReadCacheStrip(noStack, kCard, 4, faces, stackFace), TCacheStripRead::WithoutStackFace);
    EXPECT_EQ(faces[kJokerImageIndex], set.faces[kJokerImageIndex]);
    EXPECT_TRUE(stackFace.isNull());

    // One pixel short of 53 cells, one row short, cells 21 wide instead of 20, and a null image.
    // The first lies just below the width that still reads as WithoutStackFace.
    const QImage unusable[] = {strip.copy(0, 0, kCacheNoticeWidth + 53 * kCard.width() - 1, kCard.height()),
        strip.copy(0, 0, strip.width(), kCard.height() - 1),
        fnMakeCacheStrip(set.faces, set.stackFace, QSize(21, 30)), QImage()};
    for (const QImage& bad : unusable) {
        std::array<QImage, kCardImageCount> untouched;
        EXPECT_EQ(fnReadCacheStrip(bad, kCard, 4, untouched, stackFace), TCacheStripRead::Unusable)
            << bad.width() << " x " << bad.height();
        EXPECT_TRUE(untouched[0].isNull());
    }
}

TEST(CardImageCacheStrip, OnlyElevenCharacterCsDatNamesAreCacheFiles)
{
    const struct {
        const char* name;
        // CsB0J12.dAt shows that letter case is ignored and that the middle need not be all
        // digits. The refused names fail by length (8, 15 and 12 characters), by their first
        // letter or by their extension.
        bool cache;
    } cases[] = {{"CSS0012.DAT", true}, {"csz0013.dat", true}, {"CsB0J12.dAt", true}, {"cs12.dat", false},
        {"CSZ0012.DAT.bak", false}, {"CSZ00120.DAT", false}, {"XSZ0012.DAT", false}, {"CSZ0012.BMP", false}};
    for (const auto& c : cases)
        EXPECT_EQ(fnIsCacheFileName(c.name), c.cache) << c.name;
}

// ---------------------------------------------------------------------------------------------
// The cache of the loaded set on disk.

class CardImageCache : public CardSetFixture {
protected:
    // Uses EXPECT because gtest's fatal assertions need a function returning void. A refused name
    // is recorded as a failure, yet the caller still gets the string.
    std::string stripFile()
    {
        std::string name;
        EXPECT_TRUE(cards().Cache.GetCacheFileName(name));
        return name;
    }
};

TEST_F(CardImageCache, NamesTheStripBySizeAndSetAndNeverForCustomizedOrFixedSets)
{
    gMainGame->ScalableCardSet = 1;
    fnSetSetting(TSettingsStore::CardSizeLetter, "S");
    const std::string folder = cards().Cache.GetCacheFolder();
    EXPECT_EQ(folder, fnPathText(mCache.path()) + "/Halvorn/Kestrow/CS/");
    EXPECT_EQ(stripFile(), folder + "CSS0012.DAT");

    std::string name;
    fnSetSetting(TSettingsStore::HasCustomizedCardsSet, "Y");
    EXPECT_FALSE(cards().Cache.GetCacheFileName(name));
    fnSetSetting(TSettingsStore::HasCustomizedCardsSet, "N");
    gMainGame->ScalableCardSet = 0;
    // The customized flag is back at N, so this refusal comes from ScalableCardSet alone.
    EXPECT_FALSE(cards().Cache.GetCacheFileName(name));
}

TEST_F(CardImageCache, ALoadedSetComesBackIdenticalFromItsStrip)
{
    ASSERT_TRUE(cards().Load.LoadCardSet());
    EXPECT_FALSE(fnFileExists(stripFile())) << "loading writes no strip";
    // QImage shares pixels until one side writes, so these copies keep their content when the
    // globals are cleared.
    const std::array<QImage, kCardImageCount> loaded = gCardBitmaps;
    const QImage stackFace = cards().StackFaceImage;
    cards().Cache.SaveCache();
    ASSERT_TRUE(fnFileExists(stripFile()));
    // A 24-bit BMP: header, and rows padded to four bytes.
    const int width = kCacheNoticeWidth + 54 * 146;
    // The first 54 is the BMP header (14 + 40 bytes), not the cell count used above. The integer
    // division rounds a row up to a multiple of four: 10 bytes become 13 / 4 * 4 = 12.
    EXPECT_EQ(fnFileSize(stripFile()), 54 + ((width * 3 + 3) / 4 * 4) * 198);

    gCardBitmaps = {};
    cards().StackFaceImage = QImage();
    ASSERT_TRUE(cards().Cache.LoadCache());
    for (int i = 0; i < kCardImageCount; ++i)
        ASSERT_EQ(gCardBitmaps[static_cast<std::size_t>(i)], loaded[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(cards().StackFaceImage, stackFace);

    // A one-suit game of the same set and size reads the spades of the four-suit strip.
    gGameRules.Values[Rule::SuitCount] = 1;
    ASSERT_TRUE(cards().Cache.LoadCache());
    // Spades occupy 39..51: face 14, the two of diamonds, must equal loaded face 39 + 1 = 40.
    for (int i = 0; i < 52; ++i)
        ASSERT_EQ(gCardBitmaps[static_cast<std::size_t>(i)], loaded[static_cast<std::size_t>(39 + i % 13)])
            << i;
    // Only a four-suit deck writes strips.
    ASSERT_TRUE(fnDeleteFileQuiet(stripFile()));
    // SuitCount is still 1 here. The old strip had to go first, or its file would hide whether
    // anything was written.
    cards().Cache.SaveCache();
    EXPECT_FALSE(fnFileExists(stripFile()));
}

// The strip is written by the first full redraw of a game, animated or not (a start without the deal
// animation, an opened or resumed game), unless the caller asks for no write.
TEST_F(CardImageCache, AFullRedrawWithoutTheDealAnimationWritesTheStrip)
{
    ASSERT_TRUE(cards().Load.LoadCardSet());
    fnSetFlag(kFlagGameInProgress, true);
    bool outside = false;
    // The third argument set to true suppresses the write. This call has to come first, since a
    // strip once written would still be there for the check.
    fnRedrawTable(DrawSurface::BackBuffer, false, true, outside);
    EXPECT_FALSE(fnFileExists(stripFile())) << "asked not to write";
    fnRedrawTable(DrawSurface::BackBuffer, false, false, outside);
    EXPECT_TRUE(fnFileExists(stripFile()));
    fnSetFlag(kFlagGameInProgress, false);
}

TEST_F(CardImageCache, ATruncatedOrForeignStripIsDeletedAndWrittenAnew)
{
    ASSERT_TRUE(cards().Load.LoadCardSet());
    cards().Cache.SaveCache();
    const QString file = fnResolvePath(stripFile());
    const std::array<QImage, kCardImageCount> loaded = gCardBitmaps;

    QFile strip(file);
    ASSERT_TRUE(strip.open(QIODevice::ReadWrite));
    // The header still promises the full picture while half of the bytes are gone.
    ASSERT_TRUE(strip.resize(strip.size() / 2));
    strip.close();
    EXPECT_FALSE(cards().Cache.LoadCache());
    EXPECT_FALSE(QFile::exists(file));

    // A strip made for another card size is not used either.
    QImage(kCacheNoticeWidth + 54 * 71, 96, kBitmap24Format).save(file, "BMP");
    // This one is a well-formed bitmap with 54 cells of 71 x 96; its measurements alone rule it
    // out for the 146 x 198 set.
    EXPECT_FALSE(cards().Cache.LoadCache());
    EXPECT_FALSE(QFile::exists(file));

    // The next load goes back to the sheet, and the save writes a sound strip.
    ASSERT_TRUE(cards().Load.LoadCardSet());
    EXPECT_EQ(gCardBitmaps[20], loaded[20]);
    cards().Cache.SaveCache();
    gCardBitmaps = {};
    ASSERT_TRUE(cards().Cache.LoadCache());
    EXPECT_EQ(gCardBitmaps[20], loaded[20]);
}

TEST_F(CardImageCache, AStripWithoutTheStackFaceBuildsItFromTheTwoOfHearts)
{
    ASSERT_TRUE(cards().Load.LoadCardSet());
    cards().Cache.SaveCache();
    const QString file = fnResolvePath(stripFile());
    // The whole strip is read into memory first, so the shortened copy can be saved over the same
    // file.
    const QImage strip(file, "BMP");
    ASSERT_TRUE(strip.copy(0, 0, kCacheNoticeWidth + 53 * 146, 198).save(file, "BMP"));
    cards().StackFaceImage = QImage();
    ASSERT_TRUE(cards().Cache.LoadCache());
    EXPECT_EQ(cards().StackFaceImage.size(), QSize(146, 198));
    EXPECT_EQ(cards().StackFaceImage.pixel(10, 10), gCardBitmaps[1].pixel(10, 10));
}

TEST_F(CardImageCache, TheVersionCheckClearsOnlyTheProgramsStripsOnce)
{
    const QString folder = fnNativePath(cards().Cache.GetCacheFolder());
    ASSERT_TRUE(QDir().mkpath(folder));
    const char* files[] = {"CSS0012.DAT", "csz0013.dat", "cs12.dat", "CSZ0012.DAT.bak", "notes.txt"};
    // The files are empty, so their names have to decide. A failing ASSERT_TRUE in here leaves the
    // lambda, not the test.
    const auto make = [&] {
        for (const char* name : files) {
            QFile file(folder + QString::fromLatin1(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    };
    make();
    cards().Cache.CheckCacheVersion();
    EXPECT_EQ(fnSettingsFile().ReadString("Parameters", "Chvers_prg", ""), "001");
    // Names that are not cache file names survive. QDir::Name sorts by case, which puts CSZ before
    // cs.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
        (QStringList {"CSZ0012.DAT.bak", "cs12.dat", "notes.txt"}));

    make();
    cards().Cache.CheckCacheVersion();
    EXPECT_TRUE(QFile::exists(folder + "CSS0012.DAT")) << "the current version keeps its strips";

    // A stored version other than the current one clears the strips again; CSS0012.DAT is still
    // there from the second make.
    fnSettingsFile().WriteString("Parameters", "Chvers_prg", "000");
    cards().Cache.CheckCacheVersion();
    EXPECT_FALSE(QFile::exists(folder + "CSS0012.DAT"));
}
