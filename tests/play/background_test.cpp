/*
 * Paints table backgrounds into small in-memory images and checks single pixels to tell whether a
 * picture was filled, tiled, stretched, cropped or replaced by the green table. The fixture gives
 * each test its own data folder, cache folder, settings and game, and collects messages instead of
 * showing them. PaintBackground and Paint are checked on the table image and on the bare
 * background kept beside it, while the loading, tiling and cropping steps are also called directly
 * with images of known size. The test pictures are coloured so that a wrong offset or a leftover
 * pixel shows up as a different colour.
 */
#include "play/session/background.h"

#include "foundation/app_config.h"
#include "foundation/bitmap_filters.h"
#include "foundation/files.h"
#include "foundation/ini_file.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "model/main_game.h"
#include "rendering/surfaces.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

QImage plainImage(int width, int height, QRgb colour)
{
    // A new QImage has undefined pixels until it is filled, so without the fill later comparisons
    // would mean nothing.
    QImage image(width, height, kBitmap24Format);
    image.fill(colour);
    return image;
}

TEST(OldBackgroundSettingTest, NumbersOfTheOldRangeNameTheirPackPicture)
{
    struct Case {
        const char* setting;
        const char* name;
    };
    // 257 and 408 have names while 256 and 409, just outside them, have none; 261 and 300 lie
    // between and still give none. 2660 would pass for 266 if only its first three digits were
    // read.
    for (const Case c : {Case {"266", "J_FLOWERS"}, Case {"257", "J_OCEAN"}, Case {"408", "J_ALGAE"},
             Case {"270", "J_CARVED_WOOD"}, Case {"261", ""}, Case {"300", ""}, Case {"409", ""},
             Case {"256", ""}, Case {"2660", ""}, Case {"26", ""}, Case {"", ""}})
        EXPECT_EQ(fnOldBackgroundPackName(c.setting), c.name) << c.setting;
}

class BackgroundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mFolder.isValid() && mCache.isValid());
        // The closing slash is needed because file names are appended directly, as in gDataFolder
        // + "own.bmp".
        gDataFolder = QDir(mFolder.path()).absolutePath().toStdString() + "/";
        // The stretched pictures this test makes go to a cache of its own, never the user's.
        mOldCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", mCache.path().toLocal8Bit());
        fnInitSettings(true);
        fnSetSetting(TSettingsStore::SettingsFileName, "Cnfg.dat");
        gMainGame = std::make_unique<TMainGame>();
        // The table is 40 by 30, so pixel 39,29 used below is its last one.
        fnSetTableBufferSize(40, 30);
        // Answers every message with Ok at once, so no test waits for a user, and keeps the text
        // for checking.
        setMessagePresenter([this](const TMessageRequest& request) {
            mMessages.push_back(request.Text);
            return TMessageResult::Ok;
        });
    }
    void TearDown() override
    {
        // The presenter holds a pointer to this fixture, so it has to go before the fixture is
        // destroyed.
        setMessagePresenter({});
        qputenv("XDG_CACHE_HOME", mOldCache);
        gMainGame.reset();
        gBackBuffer = QImage();
        gBackgroundBitmap = QImage();
    }

    // Both folders are deleted with the fixture. The cache is kept apart from the data folder, so
    // pictures saved by a test are not counted as cached files.
    QTemporaryDir mFolder;
    QTemporaryDir mCache;
    QByteArray mOldCache;
    std::vector<std::string> mMessages;
    // Built before SetUp and destroyed after TearDown, so its constructor and destructor run
    // without the game that SetUp creates.
    C_TBackground mBackground;
};

TEST_F(BackgroundTest, PlainKindsFillTheTableAndWithoutPreviewTheBareBackgroundToo)
{
    fnSetSetting(TSettingsStore::FadeBackground, "N");
    QImage preview = plainImage(40, 30, qRgb(1, 1, 1));
    gBackgroundBitmap.fill(qRgb(1, 1, 1));
    // Colours are 0xBBGGRR; a fixed colour above 0 wins over the colour.
    mBackground.PaintBackground(preview, 1, "", true, 0x0000FF, 0xFF0000);
    // 0x0000FF has its red byte lowest and gives red; had the other colour, 0xFF0000, been used,
    // the pixel would be blue.
    EXPECT_EQ(preview.pixel(39, 29), qRgb(255, 0, 0));
    // A preview must not touch the background that the real table relies on.
    EXPECT_EQ(gBackgroundBitmap.pixel(0, 0), qRgb(1, 1, 1));
    mBackground.PaintBackground(gBackBuffer, 0, "", false, 0, 0);
    // With both colours 0, the plain kind gives the default green.
    EXPECT_EQ(gBackBuffer.pixel(39, 29), qRgb(0, 128, 0));
    EXPECT_EQ(gBackgroundBitmap.pixel(0, 0), qRgb(0, 128, 0));

    fnSetSetting(TSettingsStore::FadeBackground, "Y");
    mBackground.PaintBackground(gBackBuffer, 0, "", false, 0, 0);
    // The fade runs from lighter at the top to darker at the bottom.
    EXPECT_GT(qGreen(gBackBuffer.pixel(0, 0)), qGreen(gBackBuffer.pixel(0, 29)));
}

TEST_F(BackgroundTest, SmallPicturesAreTiledAndLargeOnesStretched)
{
    // Left half red, right half blue: tiling repeats the red half at the right edge, stretching does not.
    auto halves = [](int width, int height) {
        QImage image = plainImage(width, height, qRgb(255, 0, 0));
        for (int y = 0; y < height; ++y)
            for (int x = width / 2; x < width; ++x)
                image.setPixel(x, y, qRgb(0, 0, 255));
        return image;
    };
    QImage target = plainImage(700, 500, qRgb(0, 0, 0));
    ASSERT_TRUE(
        mBackground.LoadBackgroundBitmap(target, 700, 500, "", false, halves(300, 200), false, 1, false));
    // Tiles 300 wide start at 0, 300 and 600, so column 690 is column 90 of its tile, in the red
    // half. Column 450 is column 150, the first blue one.
    EXPECT_EQ(target.pixel(690, 10), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(450, 450), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(699, 499), qRgb(255, 0, 0));

    QImage stretched = plainImage(700, 500, qRgb(0, 0, 0));
    ASSERT_TRUE(
        mBackground.LoadBackgroundBitmap(stretched, 700, 500, "", false, halves(600, 400), false, 1, false));
    // Stretched to 700, the halves meet at 350, so column 690 is blue; tiled at 600 it would be
    // column 90 again and red.
    EXPECT_EQ(stretched.pixel(690, 10), qRgb(0, 0, 255));
    EXPECT_EQ(stretched.pixel(10, 490), qRgb(255, 0, 0));
}

TEST_F(BackgroundTest, AStretchedPictureIsCachedAndNeverShownForAnotherPictureOrSize)
{
    const std::string path = gDataFolder + "own.bmp";
    const QDir cacheFolder(mCache.path() + "/Halvorn/Kestrow/BG");
    // The left half of the picture in one colour, the right half in the other: stretched to the width,
    // the halves meet in the middle; a picture stretched to another width and tiled would not.
    auto load = [&](QRgb left, QRgb right, int width, int height) {
        // Each call overwrites the same file with a picture of the same dimensions, so neither
        // path nor dimensions can tell the cache that the picture has changed.
        QImage picture = plainImage(600, 400, left);
        QPainter(&picture).fillRect(300, 0, 300, 400, QColor::fromRgb(right));
        EXPECT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
        // Passed in empty, so the loader has to create the image at the requested size itself.
        QImage target;
        EXPECT_TRUE(mBackground.LoadBackgroundBitmap(target, width, height, path, false, QImage(), false, 0, false));
        return target;
    };
    // Near the seam the stretching blends the halves a little.
    auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) < 8 && std::abs(qGreen(a) - qGreen(b)) < 8
            && std::abs(qBlue(a) - qBlue(b)) < 8;
    };
    auto halvesMeetInTheMiddle = [&](const QImage& image, QRgb left, QRgb right) {
        // At width 40 the middle is 20 and the probes are columns 17 and 23. The picture is 15
        // times wider, so they fall near its columns 255 and 345, well clear of the seam at 300.
        const int middle = image.width() / 2;
        return near(image.pixel(middle - 3, 5), left) && near(image.pixel(middle + 3, 5), right)
            && near(image.pixel(image.width() - 1, image.height() - 1), right);
    };
    const QRgb red = qRgb(200, 0, 0);
    const QRgb blue = qRgb(0, 0, 200);
    EXPECT_TRUE(halvesMeetInTheMiddle(load(red, blue, 40, 30), red, blue));
    // This also makes sure that the damaging loop below has a file to work on; with an empty
    // folder it would pass without testing anything.
    ASSERT_EQ(cacheFolder.entryList(QDir::Files).size(), 1);
    // Read back from the cache; a changed picture of the same size, or another size, is made anew.
    EXPECT_TRUE(halvesMeetInTheMiddle(load(red, blue, 40, 30), red, blue));
    // With the colours swapped, a picture wrongly taken from the cache would show red on the left.
    EXPECT_TRUE(halvesMeetInTheMiddle(load(blue, red, 40, 30), blue, red));
    const QImage larger = load(blue, red, 80, 60);
    EXPECT_EQ(larger.size(), QSize(80, 60));
    // A 40 wide picture tiled to 80 would start again at column 40 and show the left colour at
    // column 43, where the right one is expected.
    EXPECT_TRUE(halvesMeetInTheMiddle(larger, blue, red));

    // Damaged cache files (their last pixel changed) are not shown: the picture is decoded again.
    for (const QFileInfo& info : cacheFolder.entryInfoList(QDir::Files)) {
        QFile file(info.absoluteFilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Overwriting the last four bytes keeps the file's length, so the length cannot give the
        // damage away. The corner pixel checked afterwards should have red 200, while the written
        // bytes are 85, far beyond the tolerance of 8.
        ASSERT_TRUE(file.seek(file.size() - 4));
        ASSERT_EQ(file.write("\x55\x55\x55\x55", 4), 4);
    }
    EXPECT_TRUE(halvesMeetInTheMiddle(load(blue, red, 80, 60), blue, red));
}

TEST_F(BackgroundTest, TilingRepeatsThePictureAndCutsTheLastBand)
{
    // The six pixels all differ, and their blue of 9 keeps them distinct from the target's fill,
    // so both a shifted tile and an unpainted pixel are noticed.
    QImage picture(3, 2, kBitmap24Format);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            picture.setPixel(x, y, qRgb(x * 50, y * 50, 9));
    QImage target = plainImage(9, 7, qRgb(1, 1, 1));
    // Across, 7 is two whole tiles of 3 and one column; down, 5 is two tiles of 2 and one row. The
    // target is larger, so painting past 7 by 5 would show.
    fnTileBackground(picture, target, 7, 5);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(target.pixel(x, y), x < 7 && y < 5 ? picture.pixel(x % 3, y % 2) : qRgb(1, 1, 1))
                << x << "," << y;
}

TEST_F(BackgroundTest, OnlyAWideScreenPictureOnANarrowScreenIsCropped)
{
    QImage wide = plainImage(1920, 1200, qRgb(1, 2, 3));
    // The answer depends on the screen the test runs on, so the expected result follows it.
    const bool narrow = fnIsNarrowScreen();
    EXPECT_EQ(mBackground.CropWideBackground(wide), narrow);
    // Cropping takes 320 columns off the width and leaves the height alone.
    EXPECT_EQ(wide.size(), narrow ? QSize(1600, 1200) : QSize(1920, 1200));
    QImage other = plainImage(1920, 1080, qRgb(1, 2, 3));
    EXPECT_FALSE(mBackground.CropWideBackground(other));
    EXPECT_EQ(other.size(), QSize(1920, 1080));
}

TEST_F(BackgroundTest, AMissingOwnPictureFallsBackToTheGreenTableAndResetsThePreferences)
{
    fnSetSetting(TSettingsStore::BackgroundDef, "N");
    fnSetSetting(TSettingsStore::HasCustomizedBackground, "Y");
    fnSetSetting(TSettingsStore::FadeBackground, "N");
    // The setting holds a bare name; the folder and ".bmp" are added when the picture is looked
    // for, as the message shows. The data folder is new, so there is no such file.
    fnSettingsFile().WriteString("Preference", "Customized_Background", "holiday");
    mBackground.Paint(gBackBuffer);
    // An assertion, because the next line reads the first message and must not run on an empty
    // list.
    ASSERT_EQ(mMessages.size(), 1u);
    EXPECT_EQ(mMessages[0], "Customized background image not found: " + gDataFolder + "holiday.bmp");
    EXPECT_EQ(fnGetSetting(TSettingsStore::BackgroundDef), "Y");
    EXPECT_EQ(fnGetSetting(TSettingsStore::HasCustomizedBackground), "N");
    // The fallback "?" tells a missing key from an emptied one: the key must still be there, with
    // nothing in it.
    EXPECT_EQ(fnSettingsFile().ReadString("Preference", "Customized_Background", "?"), "");
    EXPECT_EQ(fnSettingsFile().ReadString("Preference", "Background_Def", "?"), "Y");
    // The faded default green (the fade preference was reset to "Y").
    EXPECT_EQ(qRed(gBackBuffer.pixel(0, 0)), 0);
    EXPECT_GT(qGreen(gBackBuffer.pixel(0, 0)), qGreen(gBackBuffer.pixel(0, 29)));
}

TEST_F(BackgroundTest, ABuiltInPictureThatDoesNotLoadLeavesTheGreenTable)
{
    fnSetSetting(TSettingsStore::FadeBackground, "N");
    // Starts from black, so the green found afterwards must come from this paint.
    gBackBuffer.fill(Qt::black);
    mBackground.PaintBackground(gBackBuffer, 999, "", false, 0, 0);
    EXPECT_EQ(gBackBuffer.pixel(5, 5), qRgb(0, 128, 0));
}

} // namespace

TEST_F(BackgroundTest, APictureOnTheTableIsTheBareBackgroundTooWhateverSizeTheTableImageHas)
{
    QImage picture(5, 4, kBitmap24Format);
    // Each of the 20 pixels gets its own colour, so a tile shifted by even one pixel fails the
    // comparison.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            picture.setPixel(x, y, qRgb(x * 40, y * 60, 7));
    const std::string path = gDataFolder + "own.bmp";
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
    auto sameAsTiled = [&](const QImage& image, int width, int height) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (image.pixel(x, y) != picture.pixel(x % 5, y % 4))
                    return false;
        return true;
    };
    // Blue is 1 here and 7 in the picture, so a pixel that was not repainted cannot pass for a
    // tiled one.
    gBackgroundBitmap.fill(qRgb(1, 1, 1));
    mBackground.PaintBackground(gBackBuffer, 2, path, false, 0, 0);
    EXPECT_TRUE(sameAsTiled(gBackBuffer, 40, 30));
    EXPECT_TRUE(sameAsTiled(gBackgroundBitmap, 40, 30));

    // A table image smaller than the background image cannot supply all of it.
    gBackgroundBitmap.fill(qRgb(1, 1, 1));
    QImage small = plainImage(20, 10, qRgb(0, 0, 0));
    mBackground.PaintBackground(small, 2, path, false, 0, 0);
    EXPECT_TRUE(sameAsTiled(small, 20, 10));
    // Three quarters of the columns or rows would not be enough: the whole 40 by 30 is compared
    // although the painted table was only 20 by 10.
    EXPECT_TRUE(sameAsTiled(gBackgroundBitmap, 40, 30));
}

TEST_F(BackgroundTest, APictureShownAgainAtTheSameSizeIsTheSameWhateverWasPaintedBetween)
{
    QImage picture(5, 4, kBitmap24Format);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            picture.setPixel(x, y, qRgb(x * 40, y * 60, 9));
    const std::string path = gDataFolder + "own.bmp";
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
    auto showsPicture = [&](const QImage& image) {
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                if (image.pixel(x, y) != picture.pixel(x % 5, y % 4))
                    return false;
        return true;
    };
    fnSetSetting(TSettingsStore::FadeBackground, "N");
    // Cards drawn on the table between two paints; a plain table between two paints.
    const std::vector<std::function<void()>> between = {
        [] { QPainter(&gBackBuffer).fillRect(3, 3, 10, 10, Qt::white); },
        [this] { mBackground.PaintBackground(gBackBuffer, 0, "", false, 0, 0); },
    };
    // The first case spoils only the table image, while the plain paint, being no preview,
    // replaces the bare background too. A second paint that was skipped because path and size had
    // not changed would leave those traces behind.
    for (const auto& paint : between) {
        mBackground.PaintBackground(gBackBuffer, 2, path, false, 0, 0);
        paint();
        mBackground.PaintBackground(gBackBuffer, 2, path, false, 0, 0);
        EXPECT_TRUE(showsPicture(gBackBuffer));
        EXPECT_TRUE(showsPicture(gBackgroundBitmap));
    }
}
