/*
 * Tests opening resource bundles, finding resources and files in them, the record of bundles that
 * passed their check, and loading modules from the program folder. The fixture class opens one
 * bundle before each of its tests and closes it afterwards. A lookup gives a path that QFile can
 * read, and that path goes dead when the last user closes the bundle. User counts and the program
 * folder outlive a single call, so a test that changes them has to restore them.
 */
#include "foundation/files.h"
#include "platform/bundle_check_record.h"
#include "platform/file_stamp.h"
#include "platform/resource_bundle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kFixture = QStringLiteral(KESTROW_FIXTURE_DIR "/lookup_fixture.rgf");

// An unreadable path and an empty file both give an empty array, so callers compare with known
// content that is not empty.
QByteArray readResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ResourceBundle : public ::testing::Test {
protected:
    void SetUp() override
    {
        handle = fnOpenResourceBundle(kFixture);
        // A fatal failure here skips the test body but not TearDown, which then closes handle 0.
        ASSERT_NE(handle, 0) << "fixture bundle missing: " << kFixture.toStdString();
    }
    void TearDown() override { fnCloseResourceBundle(handle); }

    TModuleHandle handle = 0;
};

// Each case goes two ways, by looking up a path and reading it, and by reading straight into a
// buffer. Both must agree.
TEST_F(ResourceBundle, FindsResourcesByTypeAndNameWithoutRegardToCaseOrExtension)
{
    struct Case {
        const char* type;
        const char* name;
        const char* content; // nullptr: not found
    };
    const Case cases[] = {
        {"RCDATA", "note", "note of the fixture\n"},
        {"rcdata", "NOTE", "note of the fixture\n"},
        {"RCDATA", "Plain", "no extension\n"},
        {"RCDATA", "note.txt", nullptr}, // the name never carries the extension
        {"BITMAP", "note", nullptr}, // the right name under another type
        {"RCDATA", "missing", nullptr},
        {"NOSUCHTYPE", "note", nullptr},
        {"", "note", nullptr},
        {"RCDATA", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.name);
        const QString path = fnFindBundleResource(handle, c.type, c.name);
        // The marker text shows that a failed read leaves the caller's buffer as it was instead of
        // clearing it.
        QByteArray data("untouched");
        const bool read = fnReadBundleResource(handle, c.type, c.name, data);
        if (c.content == nullptr) {
            EXPECT_TRUE(path.isEmpty());
            EXPECT_FALSE(read);
            EXPECT_EQ(data, QByteArray("untouched"));
        } else {
            EXPECT_EQ(readResource(path), QByteArray(c.content));
            EXPECT_TRUE(read);
            EXPECT_EQ(data, QByteArray(c.content));
        }
    }
}

TEST_F(ResourceBundle, FindsFilesByPathInsideTheBundle)
{
    // Backslashes, a leading slash and another letter case must all lead to the same file.
    EXPECT_EQ(readResource(fnFindBundleFile(handle, QStringLiteral("DOCS\\sub\\page.TXT"))),
        QByteArray("a page\n"));
    EXPECT_EQ(
        readResource(fnFindBundleFile(handle, QStringLiteral("/docs/Sub/Page.txt"))), QByteArray("a page\n"));
    EXPECT_TRUE(fnFindBundleFile(handle, QStringLiteral("docs/Sub/Other.txt")).isEmpty());
    // A folder inside the bundle does not count as a file.
    EXPECT_TRUE(fnFindBundleFile(handle, QStringLiteral("docs")).isEmpty());
}

TEST_F(ResourceBundle, HandlesLookLikeLoadedModuleHandles)
{
    EXPECT_GE(handle, 32);
    EXPECT_TRUE(fnIsResourceBundleOpen(handle));
    EXPECT_EQ(QFileInfo(fnResourceBundleFile(handle)).fileName(), QStringLiteral("lookup_fixture.rgf"));
    // The program's own resources are always there, and closing them changes nothing.
    const TModuleHandle builtIn = fnMainInstance();
    EXPECT_GE(builtIn, 32);
    EXPECT_NE(builtIn, handle);
    fnCloseResourceBundle(builtIn);
    EXPECT_TRUE(fnIsResourceBundleOpen(builtIn));
    EXPECT_TRUE(fnFindBundleResource(builtIn, "RCDATA", "note").isEmpty());
}

TEST_F(ResourceBundle, OpeningTwiceCountsUsersAndTheLastCloseUnregisters)
{
    // The second open gives the same handle and makes two users, so the first close below leaves
    // the bundle registered and its paths readable.
    const TModuleHandle again = fnOpenResourceBundle(kFixture);
    EXPECT_EQ(again, handle);
    const QString path = fnFindBundleResource(handle, "RCDATA", "note");
    fnCloseResourceBundle(again);
    EXPECT_TRUE(fnIsResourceBundleOpen(handle));
    EXPECT_FALSE(readResource(path).isEmpty());

    // This gives up the fixture's own use, the last one, so even the path found earlier stops
    // existing.
    fnCloseResourceBundle(handle);
    EXPECT_FALSE(fnIsResourceBundleOpen(handle));
    EXPECT_TRUE(fnFindBundleResource(handle, "RCDATA", "note").isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    handle = fnOpenResourceBundle(kFixture); // for TearDown
}

TEST_F(ResourceBundle, TwoBundlesWithTheSameNamesDoNotMix)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.rgf"));
    // Same content under another path: the bundles need separate handles and separate resource
    // paths, or one would answer for the other.
    ASSERT_TRUE(QFile::copy(kFixture, copy));
    const TModuleHandle other = fnOpenResourceBundle(copy);
    ASSERT_NE(other, 0);
    EXPECT_NE(other, handle);
    const QString mine = fnFindBundleResource(handle, "RCDATA", "note");
    const QString theirs = fnFindBundleResource(other, "RCDATA", "note");
    EXPECT_NE(mine, theirs);
    // Closing one bundle must take away its own paths and leave those of the other readable.
    fnCloseResourceBundle(other);
    EXPECT_EQ(readResource(mine), QByteArray("note of the fixture\n"));
    EXPECT_TRUE(readResource(theirs).isEmpty());
}

TEST(ResourceBundleOpen, AFileThatIsNoBundleDoesNotOpen)
{
    QTemporaryDir dir;
    const auto write = [&dir](const char* name, const QByteArray& data) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        // The file object closes on return, which flushes the data to disk before the bundle is
        // opened.
        return file.fileName();
    };
    QByteArray truncated = readResource(kFixture);
    // The start of a real bundle remains, so a check of the first bytes alone would not be enough
    // to refuse it.
    truncated.truncate(20);
    const QString paths[] = {
        dir.filePath(QStringLiteral("missing.rgf")),
        write("empty.rgf", QByteArray()),
        write("garbage.rgf", QByteArray("this is not a resource bundle at all")),
        write("truncated.rgf", truncated),
        dir.path(),
        QString(),
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(fnOpenResourceBundle(path), 0);
    }
    // Lookups through a handle that names nothing find nothing.
    EXPECT_TRUE(fnFindBundleResource(0, "RCDATA", "note").isEmpty());
    EXPECT_TRUE(fnFindBundleFile(12345, QStringLiteral("docs/Sub/Page.txt")).isEmpty());
    fnCloseResourceBundle(12345);
}

TEST(BundleCheckRecord, ListsEachFileWithItsLatestStampAndForgetsTheOldest)
{
    QTemporaryDir dir;
    // The cache folder does not exist yet, so the first entry has to create it too.
    const QString record = dir.filePath(QStringLiteral("cache/checks.txt"));
    const QString a = QStringLiteral("/bundles/a.rgf");
    const QString b = QStringLiteral("/bundles/b.rgf");
    fnRecordBundleCheck(record, a, "1:2 3 4.0 4.0");
    fnRecordBundleCheck(record, b, "1:5 6 7.0 7.0");
    // This replaces the older stamp of a and also makes a newer than b, which decides below which
    // of them is forgotten.
    fnRecordBundleCheck(record, a, "1:2 3 9.0 9.0");
    // Written as it is, this path would break into two lines, so its first part must not turn up
    // as an entry.
    fnRecordBundleCheck(record, QStringLiteral("/bundles/new\nline.rgf"), "1:8 1 1.0 1.0");
    struct Case {
        QString File;
        std::string Stamp;
        bool Recorded;
    };
    const Case cases[] = {
        {a, "1:2 3 9.0 9.0", true},
        {a, "1:2 3 4.0 4.0", false}, // the file has changed since
        {b, "1:5 6 7.0 7.0", true},
        {b, "", false},
        {QStringLiteral("/bundles/c.rgf"), "1:5 6 7.0 7.0", false},
        {QStringLiteral("/bundles/new"), "1:8 1 1.0 1.0", false},
    };
    // Path and stamp must both match, and an empty stamp fails even for the listed b.
    for (const Case& c : cases)
        EXPECT_EQ(fnBundleCheckRecorded(record, c.File, c.Stamp), c.Recorded) << c.File.toStdString() << c.Stamp;

    // One entry less than the limit leaves room for one older entry. That is a, since it was
    // recorded again after b. Had the path with the line break taken a line, it would be newer
    // than a and push it out.
    for (int i = 0; i < kBundleCheckRecordLines - 1; ++i)
        fnRecordBundleCheck(record, QStringLiteral("/more/%1.rgf").arg(i), "1:1 1 1.0 1.0");
    EXPECT_TRUE(fnBundleCheckRecorded(record, a, "1:2 3 9.0 9.0"));
    EXPECT_FALSE(fnBundleCheckRecorded(record, b, "1:5 6 7.0 7.0"));

    // A damaged record lists nothing and is written anew.
    QFile damaged(record);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The length is given because the data begins with a zero byte, where a plain C string would
    // end. The second line is a lone tab, with neither path nor stamp.
    damaged.write(QByteArray("\0\x01garbage\tno\n\t\n", 15));
    damaged.close();
    EXPECT_FALSE(fnBundleCheckRecorded(record, a, "1:2 3 9.0 9.0"));
    fnRecordBundleCheck(record, a, "1:2 3 9.0 9.0");
    EXPECT_TRUE(fnBundleCheckRecorded(record, a, "1:2 3 9.0 9.0"));
}

// The record spares the check of a bundle that passed it and is unchanged since; a file changed moments
// ago is checked whatever the record says, since its stamp may not show its next change yet.
TEST(ResourceBundleOpen, TheRecordSparesOnlyTheCheckOfASettledUnchangedFile)
{
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("checks.txt"));
    const QString fixture = QFileInfo(kFixture).canonicalFilePath();
    // The first round opens a bundle the record does not know, the second one it lists; both must
    // give the same content.
    for (int open = 0; open < 2; ++open) {
        const TModuleHandle handle = fnOpenRecordedResourceBundle(kFixture, record);
        ASSERT_NE(handle, 0);
        EXPECT_EQ(readResource(fnFindBundleResource(handle, "RCDATA", "note")), QByteArray("note of the fixture\n"));
        fnCloseResourceBundle(handle);
        // Entries are kept under the canonical path, so the question has to use it too.
        EXPECT_TRUE(fnBundleCheckRecorded(record, fixture, fnFileStamp(fixture)));
    }

    QByteArray truncated = readResource(kFixture);
    truncated.truncate(truncated.size() / 2);
    const QString damaged = dir.filePath(QStringLiteral("damaged.rgf"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(truncated);
    // The stamp below must describe the finished file, so the data has to be written out first.
    file.close();
    const QString canonical = QFileInfo(damaged).canonicalFilePath();
    // The record now claims that the damaged file passed. Being just written, it must be checked
    // all the same, and the open fails.
    fnRecordBundleCheck(record, canonical, fnFileStamp(canonical));
    EXPECT_EQ(fnOpenRecordedResourceBundle(damaged, record), 0);
}

TEST(ModuleLoading, LoadsModulesFromTheProgramFolderWithoutRegardToCase)
{
    fnSetProgramFolder(KESTROW_FIXTURE_DIR);
    const TModuleHandle module = fnLoadLibrary("LOOKUP_FIXTURE.RGF");
    ASSERT_NE(module, 0);
    EXPECT_EQ(fnLoadLibrary("no_such_module.rgf"), 0);
    EXPECT_EQ(fnLoadLibrary(""), 0);

    const QImage bitmap = fnLoadBitmapResource(module, "cb004h");
    ASSERT_EQ(bitmap.size(), QSize(2, 1));
    EXPECT_EQ(QColor(bitmap.pixel(0, 0)), QColor(Qt::red));
    EXPECT_EQ(QColor(bitmap.pixel(1, 0)), QColor(Qt::blue));
    // The name exists, but as RCDATA and not as a bitmap, so the image is null.
    EXPECT_TRUE(fnLoadBitmapResource(module, "note").isNull());
    EXPECT_FALSE(fnLoadIconResource(module, "app_icon").isNull());
    EXPECT_TRUE(fnLoadIconResource(module, "missing").isNull());

    // The stream loader opens and releases the module itself: afterwards the one user is ours.
    QByteArray stream("old");
    EXPECT_TRUE(fnLoadResourceToStream("lookup_fixture.rgf", "NOTE", "rcdata", stream));
    EXPECT_EQ(stream, QByteArray("note of the fixture\n"));
    EXPECT_FALSE(fnLoadResourceToStream("lookup_fixture.rgf", "absent", "RCDATA", stream));
    EXPECT_FALSE(fnLoadResourceToStream("absent.rgf", "note", "RCDATA", stream));
    // Both failed loads must leave the earlier content in place.
    EXPECT_EQ(stream, QByteArray("note of the fixture\n"));
    // One release is enough to unregister the module only if the stream loader gave back each of
    // its own opens, also after the resource was not found.
    fnFreeLibrary(module);
    EXPECT_FALSE(fnIsResourceBundleOpen(module));
    fnSetProgramFolder("");
}

} // namespace
