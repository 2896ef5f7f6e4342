/*
 * Exercises a folder of cached pictures, each stored under a text key, and the hashes of pictures
 * and bytes. The fixture gives each test a temporary folder of its own, and the tests write a
 * picture, read it back and then change the file or its age behind the cache's back. A read has to
 * give exactly the picture written under that key or a null image, and a write also removes the
 * oldest pictures beyond the number it is told to keep.
 */
#include "foundation/picture_cache.h"

#include "foundation/bitmap_filters.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <string>

namespace {

// The colours depend only on the position, so two calls with the same size give equal pictures;
// pixel 9, 9 is always red 63, green 99, blue 18.
QImage gradientPicture(int width, int height)
{
    QImage picture(width, height, kBitmap24Format);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) % 256));
    return picture;
}

class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mFolder.isValid());
        // The subfolder is not created here, so a first read meets a missing folder and a first
        // write has to succeed all the same.
        mCache = mFolder.path().toStdString() + "/sub/";
    }

    QString path(const std::string& key) const { return QString::fromStdString(fnCachedPictureFile(mCache, key)); }

    QByteArray fileBytes() const
    {
        QFile file(path("key"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Truncate matters for the shortened variants, as old bytes would otherwise remain at the end.
    // The file closes on return, so the bytes are written out before the cache reads them. A
    // failed ASSERT leaves only this helper, not the calling test.
    void setFileBytes(const QByteArray& bytes) const
    {
        QFile file(path("key"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir mFolder;
    std::string mCache;
};

TEST_F(PictureCacheTest, APictureReadsBackOnlyUnderItsOwnKeyAndTheOldestGoBeyondTheKeptNumber)
{
    // An odd width gives rows with padding at their end.
    const QImage picture = gradientPicture(33, 17);
    EXPECT_TRUE(fnReadCachedPicture(mCache, "picture 1 33x17").isNull());
    ASSERT_TRUE(fnWriteCachedPicture(mCache, "picture 1 33x17", picture, 2));
    EXPECT_EQ(fnReadCachedPicture(mCache, "picture 1 33x17"), picture);
    EXPECT_TRUE(fnReadCachedPicture(mCache, "picture 1 33x18").isNull());
    EXPECT_TRUE(fnReadCachedPicture(mCache, "").isNull());
    // Older than the pictures written next, whatever the resolution of the file times.
    QFile first(path("picture 1 33x17"));
    // ReadWrite opens the file without emptying it, and the time can be set only while it is open.
    ASSERT_TRUE(first.open(QIODevice::ReadWrite));
    ASSERT_TRUE(first.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    first.close();

    // A file that is not the cache's own stays.
    QFile own(QString::fromStdString(mCache) + "notes.dat");
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    const QImage second = gradientPicture(8, 9);
    // The last argument is the number of pictures kept. This write makes two, so both stay; the
    // third exceeds it, and the first, dated an hour back, has to go.
    ASSERT_TRUE(fnWriteCachedPicture(mCache, "second", second, 2));
    EXPECT_EQ(fnReadCachedPicture(mCache, "picture 1 33x17"), picture);
    ASSERT_TRUE(fnWriteCachedPicture(mCache, "third", picture, 2));
    EXPECT_TRUE(fnReadCachedPicture(mCache, "picture 1 33x17").isNull());
    EXPECT_FALSE(QFile::exists(path("picture 1 33x17")));
    EXPECT_EQ(fnReadCachedPicture(mCache, "second"), second);
    EXPECT_EQ(fnReadCachedPicture(mCache, "third"), picture);
    EXPECT_TRUE(own.exists());
}

TEST_F(PictureCacheTest, ADamagedFileGivesNoPicture)
{
    const QImage picture = gradientPicture(20, 10);
    ASSERT_TRUE(fnWriteCachedPicture(mCache, "key", picture, 1));
    const QByteArray sound = fileBytes();
    ASSERT_FALSE(sound.isEmpty());
    struct Damage {
        const char* what;
        std::function<QByteArray(QByteArray)> apply;
    };
    // The key fills bytes 12 to 14, so changing byte 13 turns "key" into "kay". The width follows
    // in bytes 15 to 18 with its low byte last, so 40 in byte 18 doubles the 20.
    const Damage damages[] = {
        {"empty", [](QByteArray) { return QByteArray(); }},
        {"cut short by one byte", [](QByteArray b) { return b.left(b.size() - 1); }},
        {"cut inside the header", [](QByteArray b) { return b.left(20); }},
        {"one byte more", [](QByteArray b) { return b + 'x'; }},
        {"a pixel changed", [](QByteArray b) { b[b.size() - 5] = static_cast<char>(b[b.size() - 5] ^ 0x40); return b; }},
        {"the magic changed", [](QByteArray b) { b[0] = 'X'; return b; }},
        // The key "key" is stored after the magic (8 bytes) and its length (4 bytes).
        {"the key changed", [](QByteArray b) { b[13] = 'a'; return b; }},
        // The width (the first field after the key) doubled: the pixels no longer fill the picture.
        {"the width changed", [](QByteArray b) { b[18] = static_cast<char>(40); return b; }},
        {"a foreign file", [](QByteArray b) { return QByteArray(b.size(), 'z'); }},
    };
    for (const Damage& damage : damages) {
        // Each damage starts from the sound bytes, not from the previous damage.
        setFileBytes(damage.apply(sound));
        EXPECT_TRUE(fnReadCachedPicture(mCache, "key").isNull()) << damage.what;
    }
    // Putting the sound bytes back proves that the refusals came from the damage and leave nothing
    // behind that blocks a later read.
    setFileBytes(sound);
    EXPECT_EQ(fnReadCachedPicture(mCache, "key"), picture);
}

TEST(PictureHashTest, PicturesThatDifferInOnePixelOrInSizeHashDifferently)
{
    const QImage picture = gradientPicture(10, 10);
    QImage changed = picture;
    changed.setPixel(9, 9, qRgb(1, 2, 3));
    EXPECT_EQ(fnHashPicture(picture), fnHashPicture(gradientPicture(10, 10)));
    EXPECT_NE(fnHashPicture(picture), fnHashPicture(changed));
    // Both have 200 pixels, so a hash that took in only their number and not the shape would be
    // too weak.
    EXPECT_NE(fnHashPicture(gradientPicture(10, 20)), fnHashPicture(gradientPicture(20, 10)));
    EXPECT_NE(fnHashBytes("abc", 3), fnHashBytes("abd", 3));
    // The fourth byte is a NUL, so the hash has to go by the given length and not stop at the end
    // of the text.
    EXPECT_NE(fnHashBytes("abc", 3), fnHashBytes("abc\0", 4));
}

} // namespace
