/*
 * Checks how a graphics pack is recognised and read from a folder that each test fills with just
 * the files it needs. Data files are texts of key lines, some under section headers, and modules
 * are bundles that hold pictures under BITMAP or RCDATA. Where several files could answer a query,
 * they are tried in list order and the first that holds the name decides. A recorder shows which
 * failures reach the user as messages and which only give false.
 */
#include "foundation/graphics_packs.h"

#include "platform/message_box.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/test_bundles.h"

#include <map>

namespace {

// BMP keeps the colour exactly and JPG does not, so the tests compare JPG colours with a
// threshold.
QByteArray pictureBytes(QColor colour, const char* format)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The pack folder "plus" of a test; bundles are made with the resource compiler.
class GraphicsPackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(mRoot.path()).mkpath("plus");
        // Tests add files after this call and even between two queries, so the pack must look at
        // the folder afresh.
        mPack.SetFolder(folder());
    }

    std::string folder() const { return QDir(mRoot.path()).filePath("plus").toStdString(); }

    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(QDir(mRoot.path()).filePath("plus/" + name));
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Writes the module `name` holding the files (paths like "BITMAP/b_ca01.bmp").
    void writeModule(const QString& name, const std::map<QString, QByteArray>& files) const
    {
        ASSERT_TRUE(fnMakeTestBundle(
            mRoot.path(), QDir(mRoot.path()).filePath("plus/" + name), {files.begin(), files.end()}));
    }

    // Declared first and so destroyed last, after the pack that reads from the folder.
    QTemporaryDir mRoot;
    TGraphicsPack mPack;
    TScopedMessageRecorder mMessages;
};

TEST_F(GraphicsPackTest, APackIsInstalledWhenItsThreeDataFilesExist)
{
    // Empty files are enough: only their presence counts here.
    writeFile("b01.dat", "");
    writeFile("c01.dat", "");
    EXPECT_FALSE(mPack.IsPackInstalled(1)) << "d01.dat is missing";
    writeFile("D01.DAT", "");
    EXPECT_TRUE(mPack.IsPackInstalled(1)) << "names are found whatever their case";
    // Pack 2 is needed as well, and its three files follow below.
    EXPECT_FALSE(mPack.IsInstalled());

    for (const char* name : {"b02.dat", "c02.dat", "d02.dat"})
        writeFile(name, "");
    EXPECT_TRUE(mPack.IsInstalled());

    TGraphicsPack otherMode(2);
    otherMode.SetFolder(folder());
    EXPECT_FALSE(otherMode.IsPackInstalled(1)) << "packs count only in start-up mode 1";
}

TEST_F(GraphicsPackTest, ListsAndNames)
{
    StringList list {"old"};
    struct Case {
        int kind;
        std::vector<std::string> modules;
    };
    for (const Case& c :
        {Case {1, {"c01.rgf", "c01a.rgf", "c01b.rgf", "c02.rgf"}}, Case {2, {"d01.rgf", "d02.rgf"}},
            Case {3, {"b01.rgf", "b02.rgf"}}, Case {4, {"k01.rgf"}}, Case {5, {}},
            Case {0,
                {"c01.rgf", "c01a.rgf", "c01b.rgf", "c02.rgf", "d01.rgf", "d02.rgf", "b01.rgf", "b02.rgf",
                    "k01.rgf"}}}) {
        // The same list serves every round, so each call must replace what the last one left. Kind
        // 0 joins the lists of kinds 1 to 4 in that order, and kind 5 leaves the list empty.
        mPack.GetModuleFileList(c.kind, list);
        EXPECT_EQ(list.lines(), c.modules) << "kind " << c.kind;
    }

    StringList data {"untouched"};
    TGraphicsPack::GetDataFileList(1, data);
    // A kind without data files leaves the list alone, whereas GetModuleFileList empties it for a
    // kind it does not know.
    EXPECT_EQ(data.lines(), std::vector<std::string> {"untouched"});
    TGraphicsPack::GetDataFileList(3, data);
    EXPECT_EQ(data.lines(), (std::vector<std::string> {"b01.dat", "b02.dat"}));
    TGraphicsPack::GetDataFileList(4, data);
    EXPECT_EQ(data.lines(), std::vector<std::string> {"k01.dat"});

    // J_ and b_ are cut off but x_ is not, and a text too short to hold a prefix comes back
    // unchanged.
    for (const auto& [name, stripped] : std::map<std::string, std::string> {
             {"J_QUEEN", "QUEEN"}, {"b_CA01", "CA01"}, {"x_QUEEN", "x_QUEEN"}, {"j", "j"}, {"", ""}})
        EXPECT_EQ(TGraphicsPack::StripNamePrefix(name), stripped) << name;
    EXPECT_EQ(TGraphicsPack::TwoDigits(7), "07");
}

TEST_F(GraphicsPackTest, NumbersNamesFollowTheFirstCardSetFileThatMapsTheName)
{
    std::string result;
    // With no data file there, the name is made from the picture name without its prefix: b_CA01
    // and S give CA01_NUMBERS_S.
    mPack.GetCardSetNumbersName("b_CA01", "S", result);
    EXPECT_EQ(result, "CA01_NUMBERS_S");

    writeFile("c01.dat", "[Numbers]\r\nb_CA02=3\r\n");
    writeFile("c02.dat", "[NUMBERS]\r\nB_ca01=7\r\n");
    mPack.GetCardSetNumbersName("b_CA01", "S", result);
    // c01.dat maps only b_CA02, so the search goes on to c02.dat. Its number 02 and the value 7
    // make CZ02_NUMBERS_7_S, and section and key match whatever their case.
    EXPECT_EQ(result, "CZ02_NUMBERS_7_S");
    mPack.GetCardSetNumbersName("b_CA02", "Z", result);
    EXPECT_EQ(result, "CZ01_NUMBERS_3_Z");
}

TEST_F(GraphicsPackTest, DataFileKeysMustBeFollowedByTheEqualsSign)
{
    writeFile("b02.dat", "[List]\r\nskin1 = x\r\nJ_GREEN=Green\r\n");
    writeFile("k01.dat", "Aqua=1\r\n");
    // The key is all the text before the equals sign, blanks included: "skin1 = x" holds the key
    // "skin1 " and not "skin1".
    EXPECT_TRUE(mPack.DataFilesHaveKey(3, "skin1 "));
    EXPECT_FALSE(mPack.DataFilesHaveKey(3, "skin1"));
    EXPECT_TRUE(mPack.DataFilesHaveKey(3, "j_green"));
    // k01.dat has no section header, and its key is found all the same.
    EXPECT_TRUE(mPack.DataFilesHaveKey(4, "AQUA"));
    EXPECT_FALSE(mPack.DataFilesHaveKey(1, "J_GREEN")) << "only kinds 3 and 4 have data files";
}

TEST_F(GraphicsPackTest, LoadsPicturesFromTheFirstModuleThatHasThem)
{
    writeModule("c01a.rgf",
        {{"BITMAP/b_CA01.bmp", pictureBytes(Qt::red, "BMP")},
            {"RCDATA/j_CA02.jpg", pictureBytes(Qt::blue, "JPG")}});
    writeModule("c02.rgf",
        {{"BITMAP/b_CA01.bmp", pictureBytes(Qt::green, "BMP")},
            {"BITMAP/b_CA03.bmp", pictureBytes(Qt::green, "BMP")}});
    writeModule("B02.RGF", {{"RCDATA/J_GREEN.jpg", pictureBytes(Qt::green, "JPG")}});

    QImage picture;
    // c01.rgf does not exist, so c01a.rgf is the first module found, and its red picture wins over
    // the green one of the same name in c02.rgf.
    ASSERT_TRUE(mPack.LoadBitmap(picture, "B_CA01", 1));
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::red));
    ASSERT_TRUE(mPack.LoadBitmap(picture, "b_ca03", 1));
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::green));
    // The same call also serves a JPG stored under RCDATA.
    ASSERT_TRUE(mPack.LoadBitmap(picture, "J_CA02", 1));
    EXPECT_EQ(picture.size(), QSize(4, 3));
    EXPECT_GT(picture.pixelColor(1, 1).blue(), 200);

    const QImage before = picture;
    EXPECT_FALSE(mPack.LoadBitmap(picture, "b_CA01", 2)) << "no card-back module exists";
    EXPECT_FALSE(mPack.LoadBitmap(picture, "j_missing", 1));
    EXPECT_EQ(picture, before) << "a failed load leaves the picture as it was";

    // The module on disk is B02.RGF and the picture J_GREEN, so file and picture names both match
    // without regard to case.
    ASSERT_TRUE(mPack.LoadJpegBitmap(picture, "j_green", 0)) << "b01.rgf is missing and skipped";
    EXPECT_GT(picture.pixelColor(1, 1).green(), 100);
    EXPECT_TRUE(mMessages.Texts().empty());
}

TEST_F(GraphicsPackTest, ErrorsAreShownAndGiveFalse)
{
    QImage picture;
    // Kind 3 has modules, yet LoadBitmap refuses it with a message. A missing module or picture,
    // as in the test before, gives false in silence.
    EXPECT_FALSE(mPack.LoadBitmap(picture, "b_CA01", 3));
    // Without SetFolder each loader reports an error code of its own.
    TGraphicsPack unset;
    EXPECT_FALSE(unset.LoadBitmap(picture, "b_CA01", 1));
    EXPECT_FALSE(unset.LoadJpegBitmap(picture, "J_GREEN", 0));
    EXPECT_EQ(
        mMessages.Texts(), (std::vector<std::string> {"RBGP - Error 01", "Error RLGP01", "Error RLJGP01"}));
}

} // namespace
