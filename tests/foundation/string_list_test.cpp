#include "platform/file_size_cap.h"
#include "platform/string_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

TEST(StringList, SetTextSplitsOnEveryLineBreak)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}}, {"a", {"a"}}, {"a\r\n", {"a"}}, // a final line break adds no empty line
        {"a\n", {"a"}}, {"a\r\nb\nc", {"a", "b", "c"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}}, // inner empty lines stay
        {"\r\n", {""}}, {"a\rb", {"a", "b"}}, {"a\n\r\nb", {"a", "", "b"}},
        {"  x  \r\n", {"  x  "}}, // blanks are kept
    };
    for (const auto& c : cases) {
        StringList list;
        list.setText(c.text);
        EXPECT_EQ(list.lines(), c.lines) << c.text;
    }
}

TEST(StringList, TextEndsEveryLineWithCrLf)
{
    EXPECT_EQ(StringList({"a", "", "b"}).text(), "a\r\n\r\nb\r\n");
    EXPECT_EQ(StringList().text(), "");
}

TEST(StringList, FileRoundTripKeepsLatin1BytesAndWritesCrLf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Stat.dat");
    const StringList written({"[Sect1]", std::string("Caf\xe9 \xff\x80", 7), "", "x=1"});
    QString error;
    ASSERT_TRUE(written.saveToFile(path, &error)) << error.toStdString();
    const char expected[] = "[Sect1]\r\nCaf\xe9 \xff\x80\r\n\r\nx=1\r\n";
    EXPECT_EQ(readBytes(path), QByteArray(expected, sizeof expected - 1));

    StringList read;
    ASSERT_TRUE(read.loadFromFile(path, 64, &error)) << error.toStdString();
    EXPECT_EQ(read, written);
}

TEST(StringList, ReadsLfFilesAndOverwritesWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("games.dat");
    writeBytes(path, "one\ntwo\nthree\n");
    StringList list;
    ASSERT_TRUE(list.loadFromFile(path, 64));
    EXPECT_EQ(list.lines(), (std::vector<std::string> {"one", "two", "three"}));

    ASSERT_TRUE(StringList({"short"}).saveToFile(path));
    EXPECT_EQ(readBytes(path), QByteArray("short\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {"games.dat"}); // no temporary left
}

TEST(StringList, MissingFileIsAVisibleErrorAndKeepsTheList)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    StringList list({"kept"});
    QString error;
    EXPECT_FALSE(list.loadFromFile(dir.filePath("missing.dat"), 64, &error));
    EXPECT_TRUE(error.contains("missing.dat"));
    EXPECT_EQ(list.lines(), (std::vector<std::string> {"kept"}));
}

// A file larger than its reader's cap is refused before it is read, with the reason, and the list
// keeps what it held; a file of exactly the cap is read.
TEST(StringList, FileLargerThanTheCapIsRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("qelr.dat");
    writeBytes(path, "0123456\r\n");
    StringList list({"kept"});
    QString error;
    EXPECT_FALSE(list.loadFromFile(path, 8, &error));
    EXPECT_TRUE(error.contains("qelr.dat") && error.contains("larger than 8 bytes")) << error.toStdString();
    EXPECT_EQ(list.lines(), (std::vector<std::string> {"kept"}));
    EXPECT_TRUE(fnFileOverCap(path, 8));

    ASSERT_TRUE(list.loadFromFile(path, 9, &error)) << error.toStdString();
    EXPECT_EQ(list.lines(), (std::vector<std::string> {"0123456"}));
    EXPECT_FALSE(fnFileOverCap(path, 9));
    EXPECT_FALSE(fnFileOverCap(dir.filePath("missing.dat"), 0));
}

// Files are read in pieces up to the cap: a file of several pieces comes whole, and a file that tells no
// size (one of /proc) is read to its end, or refused when it goes beyond the cap.
TEST(StringList, WholeFileIsReadInPiecesUpToTheCap)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Stat.dat");
    QByteArray genuine;
    for (int k = 0; genuine.size() < 200000; ++k)
        genuine += QByteArray::number(k) + "\r\n";
    writeBytes(path, genuine);
    QByteArray bytes;
    ASSERT_TRUE(fnReadWholeFile(path, 1024 * 1024 * 1024, bytes));
    EXPECT_EQ(bytes, genuine);
    EXPECT_FALSE(fnReadWholeFile(path, genuine.size() - 1, bytes));

    const QString sizeless = QStringLiteral("/proc/self/status");
    ASSERT_TRUE(fnReadWholeFile(sizeless, 1024 * 1024, bytes));
    EXPECT_TRUE(bytes.contains("VmRSS:") && bytes.endsWith('\n'));
    QString error;
    EXPECT_FALSE(fnReadWholeFile(sizeless, 16, bytes, &error));
    EXPECT_TRUE(error.contains("larger than 16 bytes")) << error.toStdString();
}

TEST(StringList, FailedSaveIsReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    // A file in a folder that does not exist cannot be written.
    EXPECT_FALSE(StringList({"x"}).saveToFile(dir.filePath("no/such/folder/a.dat"), &error));
    EXPECT_TRUE(error.contains("a.dat"));
}

TEST(StringList, OutOfRangeIndexesAreHarmless)
{
    StringList list({"a", "b"});
    EXPECT_EQ(list.at(-1), "");
    EXPECT_EQ(list.at(2), "");
    EXPECT_FALSE(list.set(2, "x"));
    EXPECT_FALSE(list.removeAt(-1));
    list.insert(99, "c");
    list.insert(-3, "z");
    EXPECT_EQ(list.lines(), (std::vector<std::string> {"z", "a", "b", "c"}));
    EXPECT_TRUE(list.removeAt(0));
    EXPECT_EQ(list.indexOf("b"), 1);
    EXPECT_EQ(list.indexOf("B"), -1);
}
