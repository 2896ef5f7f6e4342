#include "foundation/raw_ini.h"

#include "platform/file_lookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

class RawIni : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return fnPathText(mDir.path()) + "/" + name; }

    void write(const std::string& name, const std::string& bytes) const
    {
        QFile file(fnNativePath(path(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(
            file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    }

    std::string read(const std::string& name) const
    {
        QFile file(fnNativePath(path(name)));
        if (!file.open(QIODevice::ReadOnly))
            return "<missing>";
        const QByteArray bytes = file.readAll();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }

    QTemporaryDir mDir;
};

// A file whose header "[Game]" begins at the byte `headerAt`, preceded by filler lines.
std::string fileWithHeaderAt(std::size_t headerAt)
{
    std::string text = "[Version]\r\n";
    while (text.size() + 2 < headerAt)
        text += std::string(std::min<std::size_t>(60, headerAt - text.size() - 2), 'f') + "\r\n";
    text.resize(headerAt - 2, 'f');
    text += "\r\n[Game]\r\nBest=42\r\n";
    return text;
}

const std::vector<std::string> kRows = {"01-01", "01-02"};

} // namespace

TEST(RawIniLineStart, FindsTextOnlyWhereItBeginsALine)
{
    struct Case {
        std::string block;
        std::string text;
        int position;
    };
    const Case cases[] = {
        {"Best=1\r\nWorst=2", "Best=", 1},
        {"Worst=2\r\nBest=1", "Best=", 10},
        {"Worst=2\nBest=1", "Best=", 9}, // LF-only files are read too
        {"XBest=1\r\nWorst=2", "Best=", 0},
        {"XBest=1\r\nBest=3", "Best=", 10}, // the later occurrence that does begin a line
        {"", "Best=", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fnFindLineStart(c.block, c.text), c.position) << c.block;
    EXPECT_EQ(fnFindKeyLine("A=1\r\nBest=9", "Best"), 6);
}

TEST_F(RawIni, FindsSectionHeaderAcrossChunkBoundaries)
{
    for (const std::size_t headerAt :
        {std::size_t {8190}, std::size_t {8192}, std::size_t {8186}, std::size_t {20000}}) {
        write("Stat.dat", fileWithHeaderAt(headerAt));
        std::int64_t offset = -1;
        ASSERT_TRUE(fnFindIniSection(nullptr, path("Stat.dat"), "[Game]", offset)) << headerAt;
        EXPECT_EQ(offset, static_cast<std::int64_t>(headerAt));
        std::string value;
        EXPECT_TRUE(fnReadIniBlockValue(nullptr, path("Stat.dat"), "Game", "Best", "0", value));
        EXPECT_EQ(value, "42");
    }
}

TEST_F(RawIni, HeaderTextInsideALineIsNotTheSection)
{
    write("Stat.dat", "[0003]\r\nBob[0005]=0001\r\n\r\n[0005]\r\nBob=0002\r\n");
    std::int64_t offset = -1;
    ASSERT_TRUE(fnFindIniSection(nullptr, path("Stat.dat"), "[0005]", offset));
    EXPECT_EQ(offset, 26);
    std::string value;
    EXPECT_TRUE(fnReadIniBlockValue(nullptr, path("Stat.dat"), "0005", "Bob", "", value));
    EXPECT_EQ(value, "0002");
    EXPECT_FALSE(fnFindIniSection(nullptr, path("Stat.dat"), "[0007]", offset));
    EXPECT_FALSE(fnFindIniSection(nullptr, path("Missing.dat"), "[0005]", offset));
}

TEST_F(RawIni, ReadsOneKeyOfASection)
{
    const std::string file = "[Version]\r\nVersion=0300\r\n\r\n[0005]\r\nBest=00123  \r\nAnn =7\r\nXBob=1\r\n"
                             "\r\n[0006]\r\nBob=9\r\nLate=1\r\n";
    struct Case {
        std::string section;
        std::string key;
        bool found;
        std::string value;
    };
    const Case cases[] = {
        {"0005", "Best", true, "00123"}, // first line after the header, trailing blanks removed
        {"0005", "Ann", true, "7"}, // the form with a blank before "="
        {"0005", "Bob", false, "dflt"}, // only "XBob" in this section
        {"0005", "Late", false, "dflt"}, // a key of a later section is not found
        {"0006", "Late", true, "1"}, // last line of the file
        {"0007", "Best", false, "dflt"},
    };
    write("Stat.dat", file);
    for (const Case& c : cases) {
        std::string value = "old";
        EXPECT_EQ(fnReadIniBlockValue(nullptr, path("Stat.dat"), c.section, c.key, "dflt", value), c.found)
            << c.section << " " << c.key;
        EXPECT_EQ(value, c.value) << c.section << " " << c.key;
    }

    // LF-only lines and a caller's open handle, used for several reads and left open.
    write("Lf.dat", "[0005]\nBest=5\n[0006]\nBest=6\n");
    QFile handle(fnNativePath(path("Lf.dat")));
    ASSERT_TRUE(handle.open(QIODevice::ReadOnly));
    for (const auto& [section, expected] : {std::pair {"0005", "5"}, std::pair {"0006", "6"}}) {
        std::string value;
        EXPECT_TRUE(fnReadIniBlockValue(&handle, path("Lf.dat"), section, "Best", "", value));
        EXPECT_EQ(value, expected);
    }
    EXPECT_TRUE(handle.isOpen());
}

TEST_F(RawIni, SectionEndIsFoundWhereItStraddlesAChunk)
{
    // The section block is read from just after "[A]": "\r\n", "Key=1\r\n", then a filler line whose
    // line break falls around the last byte of the first chunk.
    for (int extra = -2; extra <= 2; ++extra) {
        const std::string filler
            = "Fill=" + std::string(static_cast<std::size_t>(8176 + extra), 'f') + "\r\n";
        write("Stat.dat", "[A]\r\nKey=1\r\n" + filler + "[B]\r\nOnly=2\r\n");
        std::string value;
        EXPECT_FALSE(fnReadIniBlockValue(nullptr, path("Stat.dat"), "A", "Only", "-", value)) << extra;
        EXPECT_TRUE(fnReadIniBlockValue(nullptr, path("Stat.dat"), "B", "Only", "-", value)) << extra;
        EXPECT_EQ(value, "2");

        fnWriteIniBlockValues(path("Stat.dat"), "A", {"Key"}, {"9"});
        EXPECT_EQ(read("Stat.dat"), "[A]\r\nKey=9\r\n" + filler + "[B]\r\nOnly=2\r\n") << extra;
    }
}

TEST_F(RawIni, ReadsSeveralKeysInOnePass)
{
    write("Stat_scr.dat", "[0005]\r\nBest=00123  \r\nAnn =7\r\n[0006]\r\nWorst=1\r\n");
    std::vector<std::string> values;
    EXPECT_TRUE(fnReadIniBlockValues(path("Stat_scr.dat"), "0005", {"Ann", "Best"}, {"a", "b"}, values));
    EXPECT_EQ(values, (std::vector<std::string> {"7", "00123  "})); // untrimmed

    // One key missing (present only in the next section): false, the found value and the default.
    EXPECT_FALSE(fnReadIniBlockValues(path("Stat_scr.dat"), "0005", {"Best", "Worst"}, {"b", "w"}, values));
    EXPECT_EQ(values, (std::vector<std::string> {"00123  ", "w"}));

    // Fewer defaults than keys, and a missing file.
    EXPECT_FALSE(fnReadIniBlockValues(path("None.dat"), "0005", {"Best", "Worst"}, {"b"}, values));
    EXPECT_EQ(values, (std::vector<std::string> {"b", ""}));
}

TEST_F(RawIni, SameWidthValuesAreRewrittenInPlace)
{
    const std::string before
        = "[Version]\r\nVersion=0300\r\n\r\n[0005]\r\n01-01=AAA\r\n01-02=BBB\r\n\r\n[0006]\r\n01-01=CCC\r\n";
    write("Stat_scr.dat", before);
    QFile opened(fnNativePath(path("Stat_scr.dat")));
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));

    fnWriteIniBlockValues(path("Stat_scr.dat"), "0005", kRows, {"XXX", "YYY"});

    std::string after = before;
    after.replace(after.find("AAA"), 3, "XXX");
    after.replace(after.find("BBB"), 3, "YYY");
    EXPECT_EQ(read("Stat_scr.dat"), after);
    // The handle opened before the write sees the new bytes: the same file was changed, not replaced.
    const QByteArray seen = opened.readAll();
    EXPECT_EQ(std::string(seen.constData(), static_cast<std::size_t>(seen.size())), after);
}

TEST_F(RawIni, OtherChangesRewriteTheWholeFileKeepingEveryOtherRecord)
{
    const std::string head = "[Version]\r\nVersion=0300\r\n\r\n[0005]\r\n";
    const std::string tail = "\r\n[0006]\r\n01-01=CCC\r\n";
    struct Case {
        const char* what;
        std::string section;
        std::vector<std::string> keys;
        std::vector<std::string> values;
        std::string newSection;
    };
    const Case cases[] = {
        {"a wider value", "01-01=AAA\r\n01-02=BBB\r\n", kRows, {"AAAA", "B"}, "01-01=AAAA\r\n01-02=B\r\n"},
        {"another scoring type of the same width", "01-01=AAA\r\n01-02=BBB\r\n", {"02-01", "02-02"},
            {"PPP", "QQQ"}, "02-01=PPP\r\n02-02=QQQ\r\n01-01=AAA\r\n01-02=BBB\r\n"},
        {"a key the section lacks", "01-01=AAA\r\nNote=keep\r\n", kRows, {"AAA", "NEW"},
            "01-01=AAA\r\n01-02=NEW\r\nNote=keep\r\n"},
        {"an LF-only line", "01-01=AAA\n01-02=BBB\r\n", kRows, {"AAA", "BBB"}, "01-01=AAA\r\n01-02=BBB\r\n"},
    };
    for (const Case& c : cases) {
        write("Stat_scr.dat", head + c.section + tail);
        fnWriteIniBlockValues(path("Stat_scr.dat"), "0005", c.keys, c.values);
        EXPECT_EQ(read("Stat_scr.dat"), head + c.newSection + tail) << c.what;
    }

    // A header that is the last line of the file, without a line break.
    write("Stat_scr.dat", "[0005]");
    fnWriteIniBlockValues(path("Stat_scr.dat"), "0005", {"01-01"}, {"A"});
    EXPECT_EQ(read("Stat_scr.dat"), "[0005]\r\n01-01=A\r\n");
}

TEST_F(RawIni, MissingSectionIsAppended)
{
    write("Stat_scr.dat", "[Version]\r\nVersion=0300\r\n");
    fnWriteIniBlockValues(path("Stat_scr.dat"), "0005", kRows, {"A"});
    EXPECT_EQ(read("Stat_scr.dat"), "[Version]\r\nVersion=0300\r\n\r\n[0005]\r\n01-01=A\r\n01-02=\r\n");

    // Through a caller's handle, which stays open.
    QFile handle(fnNativePath(path("Stat_scr.dat")));
    ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
    EXPECT_TRUE(fnAppendIniBlock(&handle, path("Stat_scr.dat"), "0006", {"K"}, {"V"}));
    EXPECT_TRUE(handle.isOpen());
    EXPECT_EQ(read("Stat_scr.dat"),
        "[Version]\r\nVersion=0300\r\n\r\n[0005]\r\n01-01=A\r\n01-02=\r\n\r\n[0006]\r\nK=V\r\n");
}

TEST_F(RawIni, MissingFileRaisesOpenError)
{
    try {
        fnWriteIniBlockValues(path("Stat_scr.dat"), "0005", kRows, {"A", "B"});
        FAIL() << "no error raised";
    } catch (const TFileOpenError& error) {
        EXPECT_EQ(error.FileName(), path("Stat_scr.dat"));
        EXPECT_EQ(std::string(error.what()), "Open error: " + path("Stat_scr.dat"));
    }
    EXPECT_EQ(read("Stat_scr.dat"), "<missing>");
}

// A file that cannot be written says so, not that it could not be opened.
TEST_F(RawIni, AFailedWriteIsReportedAsOne)
{
    // A folder where the file should be exists but takes no writes, whoever runs the test.
    ASSERT_TRUE(QDir().mkpath(fnNativePath(path("Stat_scr.dat"))));
    try {
        fnAppendIniBlock(nullptr, path("Stat_scr.dat"), "0006", {"K"}, {"V"});
        FAIL() << "no error raised";
    } catch (const TFileOpenError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Error saving the file: " + path("Stat_scr.dat"), 0), 0u)
            << error.what();
    }
}
