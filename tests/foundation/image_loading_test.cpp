/*
 * Checks how pictures are loaded from bitmap files, JPEG files and resource bundles. The fixture
 * fills a temporary folder with small pictures, some with a name that contradicts their content,
 * and points the global data folder there. The tests then follow three rules through the loaders:
 * the file name picks the decoder, the target keeps its pixel format but takes the picture's size,
 * and a failed load leaves the target unchanged. The message recorder shows which failures speak
 * up and which stay silent.
 */
#include "foundation/files.h"
#include "support/test_files.h"

#include "foundation/program_state.h"
#include "platform/file_lookup.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/test_bundles.h"

namespace {

// A failed save is reported with EXPECT because ASSERT cannot be used in a function that returns a
// value.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format, 95));
    return data;
}

QImage plainPicture(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Builds a bundle named `name` in `dir` from (path inside the bundle, content) pairs.
QString makeBundle(
    const QTemporaryDir& dir, const QString& name, const std::vector<std::pair<QString, QByteArray>>& entries)
{
    const QString output = dir.filePath(name);
    fnMakeTestBundle(dir.path(), output, entries);
    return output;
}

class ImageLoading : public ::testing::Test {
protected:
    // The text in root ends with "/" so that tests can append file names directly. The mixed case
    // of the names is deliberate, because the tests ask for them in another case.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = fnPathText(dir.path()) + "/";
        savedDataFolder = gDataFolder;
        gDataFolder = root;
        fnWriteTestFile(dir.filePath(QStringLiteral("Back.BMP")), encoded(plainPicture(3, 2, Qt::red), "BMP"));
        fnWriteTestFile(dir.filePath(QStringLiteral("photo.jpg")), encoded(plainPicture(8, 6, Qt::blue), "JPG"));
        fnWriteTestFile(dir.filePath(QStringLiteral("Photo.JPEG")), encoded(plainPicture(8, 6, Qt::blue), "JPG"));
        // From here some names and contents disagree: this one holds bitmap data under a JPEG
        // name. Such files show whether the decoder follows the name or the content.
        fnWriteTestFile(
            dir.filePath(QStringLiteral("bitmap_named.jpg")), encoded(plainPicture(3, 2, Qt::red), "BMP"));
        fnWriteTestFile(
            dir.filePath(QStringLiteral("jpeg_named.bmp")), encoded(plainPicture(8, 6, Qt::blue), "JPG"));
        fnWriteTestFile(dir.filePath(QStringLiteral("png_named.bmp")), encoded(plainPicture(3, 2, Qt::red), "PNG"));
        fnWriteTestFile(dir.filePath(QStringLiteral("picture.PNG")), encoded(plainPicture(3, 2, Qt::red), "PNG"));
        fnWriteTestFile(dir.filePath(QStringLiteral("bitmap_named.png")), encoded(plainPicture(3, 2, Qt::red), "BMP"));
        fnWriteTestFile(dir.filePath(QStringLiteral("broken.jpg")), "not a picture");
    }
    // The data folder is global; left as it is, later tests would look in a temporary folder that
    // has been deleted.
    void TearDown() override { gDataFolder = savedDataFolder; }

    QTemporaryDir dir;
    std::string root;
    std::string savedDataFolder;
    TScopedMessageRecorder messages;
};

TEST_F(ImageLoading, CanLoadImageFileDecidesTheDecoderByTheName)
{
    // A name without a folder is looked up in the data folder with ".bmp" added, so "back" finds
    // "Back.BMP". With a folder, the extension chooses JPEG, PNG or bitmap, and content of another
    // type counts as not loadable.
    const std::pair<std::string, bool> cases[] = {
        {"back", true}, // a bare name is a bitmap of the data folder
        {"photo.jpg", false}, // bare too: looks for "photo.jpg.bmp"
        {root + "photo.jpg", true},
        {root + "PHOTO.jpeg", true},
        {root + "back.bmp", true},
        {root + "bitmap_named.jpg", false}, // a JPEG name must decode as JPEG
        {root + "jpeg_named.bmp", false}, // any other name must load as a bitmap
        {root + "png_named.bmp", false},
        {root + "picture.PNG", true}, // a PNG name is read as PNG
        {root + "bitmap_named.png", false},
        {root + "broken.jpg", false},
        {root + "absent.bmp", false},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(fnCanLoadImageFile(path), expected) << path;
    }
    // This check only answers yes or no; even the broken and absent files bring no message.
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(ImageLoading, BitmapFilesTakeTheirSizeAndKeepTheTargetsFormat)
{
    QImage fresh;
    // A null target has no format to keep, so it ends up as RGB32.
    ASSERT_TRUE(fnLoadBitmapFile(fresh, "BACK"));
    EXPECT_EQ(fresh.size(), QSize(3, 2));
    EXPECT_EQ(fresh.format(), QImage::Format_RGB32);
    // In a picture 3 wide and 2 high, (2, 1) is the last pixel, so the fill has to reach the far
    // corner.
    EXPECT_EQ(QColor(fresh.pixel(2, 1)), QColor(Qt::red));

    // The target's 50 by 50 size is discarded, but its RGB888 format has to survive the load.
    QImage packed(50, 50, QImage::Format_RGB888);
    ASSERT_TRUE(fnLoadBitmapFile(packed, root + "back.bmp"));
    EXPECT_EQ(packed.size(), QSize(3, 2));
    EXPECT_EQ(packed.format(), QImage::Format_RGB888);
    EXPECT_TRUE(messages.Texts().empty());

    // A missing file leaves the target as it was and says nothing; a bad one says so.
    const QImage before = packed;
    EXPECT_FALSE(fnLoadBitmapFile(packed, root + "absent.bmp"));
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_FALSE(fnLoadBitmapFile(packed, root + "jpeg_named.bmp"));
    EXPECT_EQ(packed, before);
    // The whole list is compared, which also proves that the absent file before it added nothing.
    EXPECT_EQ(messages.Texts(), std::vector<std::string> {"Image is not valid: " + root + "jpeg_named.bmp"});
}

TEST_F(ImageLoading, JpegFilesDecodeOrSayTheyAreNotValid)
{
    QImage picture(1, 1, QImage::Format_ARGB32);
    // This finds "photo.jpg", since case is ignored but the extension still has to match.
    ASSERT_TRUE(fnLoadJpegFile(picture, root + "PHOTO.JPG"));
    EXPECT_EQ(picture.size(), QSize(8, 6));
    EXPECT_EQ(picture.format(), QImage::Format_ARGB32);

    const QImage before = picture;
    EXPECT_FALSE(fnLoadJpegFile(picture, root + "absent.jpg"));
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_FALSE(fnLoadJpegFile(picture, root + "broken.jpg"));
    EXPECT_EQ(picture, before);
    EXPECT_EQ(messages.Texts(), std::vector<std::string> {"Image is not valid: " + root + "broken.jpg"});
}

TEST_F(ImageLoading, JpegResourcesComeFromAnOpenModuleOrFromTheModuleFile)
{
    // The folder inside the bundle gives the resource type. The JPEG loader looks in RCDATA, so
    // the BITMAP entry is there to be refused.
    const QString bundle = makeBundle(dir, QStringLiteral("QEL.RGF"),
        {{QStringLiteral("RCDATA/cz012.jpg"), encoded(plainPicture(20, 10, Qt::green), "JPG")},
            {QStringLiteral("RCDATA/damaged.jpg"), QByteArray("not a picture")},
            {QStringLiteral("BITMAP/b001.bmp"), encoded(plainPicture(2, 2, Qt::red), "BMP")}});
    const std::string moduleFile = root + "qel.rgf";

    QImage picture;
    // With module 0 the loader opens the named file itself. The file name and the resource name
    // both differ in case from what was stored, and the resource is named without its extension.
    ASSERT_TRUE(fnLoadJpegResource(picture, "CZ012", moduleFile, 0));
    EXPECT_EQ(picture.size(), QSize(20, 10));
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);

    const TModuleHandle module = fnLoadLibrary(fnPathText(bundle));
    ASSERT_NE(module, 0);
    QImage packed(1, 1, QImage::Format_RGB888);
    // With an open module the file name may be empty.
    ASSERT_TRUE(fnLoadJpegResource(packed, "cz012", "", module));
    EXPECT_EQ(packed.size(), QSize(20, 10));
    EXPECT_EQ(packed.format(), QImage::Format_RGB888);

    // Missing, of another type, or not a JPEG at all: false, and the bitmap stays as it was.
    const QImage before = packed;
    EXPECT_FALSE(fnLoadJpegResource(packed, "absent", "", module));
    EXPECT_FALSE(fnLoadJpegResource(packed, "b001", "", module));
    EXPECT_FALSE(fnLoadJpegResource(packed, "damaged", "", module));
    EXPECT_FALSE(fnLoadJpegResource(packed, "cz012", root + "absent.rgf", 0));
    EXPECT_EQ(packed, before);
    // Unlike the JPEG file loader, which reports "broken.jpg", the resource loader says nothing
    // about damaged data.
    EXPECT_TRUE(messages.Texts().empty());

    // The call that opened the module file itself has released it again.
    fnFreeLibrary(module);
    EXPECT_FALSE(fnIsResourceBundleOpen(module));
}

} // namespace
