/*
 * Checks how a skin is parsed, how its display name is looked up in a list file, and how it is
 * loaded into the global SkinData1. The fixture points the program folder at a temporary
 * directory, so the lists (.dat) and modules (.rgf) that a test writes there are the ones
 * fnLoadSkin reads. A load turns the display name into a resource name through a list, then takes
 * the sheet of that name from the module beside it, with the pack in "plus" as the second source.
 * The recorder collects the messages shown on the way, so the tests can tell a quiet failure from
 * a reported one.
 */
#include "foundation/window_skins.h"

#include "foundation/files.h"
#include "platform/message_box.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/test_bundles.h"

namespace {

const QByteArray kBlueSkin = "/* face: #2040a0 */\nQDialog { background: #2040a0; }\n";
// Blanks before the comment and none inside it: the parser has to accept this spacing as well as
// that of the blue skin.
const QByteArray kGreySkin = "  /*face:#c0c0c0*/ QPushButton { color: black; }";

// A program folder of a test with its own skins and, when wanted, a pack's.
class WindowSkins : public ::testing::Test {
protected:
    void SetUp() override
    {
        fnSetProgramFolder(mRoot.path().toStdString());
        // QFile creates a file but not its folder, so "plus" must exist before a test writes the
        // pack's files.
        QDir(mRoot.path()).mkpath("plus");
        SkinData1 = {};
    }

    void TearDown() override
    {
        // The folder setting and SkinData1 outlive the fixture, while mRoot deletes its directory
        // on destruction. Without this reset the next test would start with a skin and a path left
        // over from this one.
        fnSetProgramFolder("");
        SkinData1 = {};
    }

    std::string path(const char* relative) const
    {
        return QDir(mRoot.path()).filePath(relative).toStdString();
    }

    void write(const char* relative, const QByteArray& bytes) const
    {
        // The bytes reach the disk when the local QFile is destroyed, so the file is complete once
        // the call returns. A failed assertion here ends only this helper, not the test that
        // called it.
        QFile file(QString::fromStdString(path(relative)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void writeModule(const char* relative, std::vector<std::pair<QString, QByteArray>> skins) const
    {
        ASSERT_TRUE(fnMakeTestBundle(mRoot.path(), QString::fromStdString(path(relative)), skins));
    }

    QTemporaryDir mRoot;
    TScopedMessageRecorder mMessages;
};

} // namespace

TEST(SkinFiles, ParseTakesTheFaceColourOfTheOpeningComment)
{
    // The zero-byte case passes its length because a plain literal would end at the zero: 19 bytes
    // of comment, the zero, seven letters and the literal's own terminator make 28. The last case
    // is 19 bytes longer than kLargestSkin, so it is refused for its size although its comment is
    // well formed.
    const struct {
        QByteArray Data;
        bool Reads;
        QColor Face;
    } cases[] = {
        {kBlueSkin, true, QColor(0x20, 0x40, 0xa0)},
        {kGreySkin, true, QColor(0xc0, 0xc0, 0xc0)},
        {"QDialog { }\n/* face: #2040a0 */", false, {}}, // the colour must open the sheet
        {"/* face: blue */ QDialog { }", false, {}},
        {"/* face: #2040a */ QDialog { }", false, {}},
        {"/* colour: #2040a0 */", false, {}},
        {QByteArray("/* face: #2040a0 */\0garbage", 28), false, {}},
        {"", false, {}},
        {"/* face: #2040a0 */" + QByteArray(kLargestSkin, ' '), false, {}},
    };
    for (const auto& c : cases) {
        // Filled beforehand, so that a refused sheet can be seen to leave both fields as they
        // were.
        TSkin skin {QStringLiteral("kept"), Qt::red};
        EXPECT_EQ(fnParseSkin(c.Data, skin), c.Reads) << c.Data.left(40).toStdString();
        EXPECT_EQ(skin.FaceColour, c.Reads ? c.Face : QColor(Qt::red));
        // The sheet is kept whole, the opening comment included.
        EXPECT_EQ(skin.StyleSheet, c.Reads ? QString::fromLatin1(c.Data) : QStringLiteral("kept"));
    }
}

TEST_F(WindowSkins, NameByValueMatchesTheFirstLineWithoutTrailingBlanks)
{
    // Two lines share the value Autumn to show that the earlier one wins. Blanks at the end are
    // ignored in the list and in the value asked for, but a leading blank or another case prevents
    // a match.
    write("qelk.dat", "no equals sign\r\nsk_a=Autumn  \r\nsk_b=Autumn\r\nsk_c=Winter=Cold\r\n=Nameless\r\n");
    const struct {
        const char* Value;
        bool Found;
        const char* Name;
    } cases[] = {
        {"Autumn", true, "sk_a"},
        {"Autumn   ", true, "sk_a"},
        {"Winter=Cold", true, "sk_c"}, // the first "=" divides
        {"Nameless", true, ""},
        {" Autumn", false, ""},
        {"autumn", false, ""},
        {"Spring", false, ""},
        {"   ", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        // A line such as "=Nameless" gives an empty name and still counts as found, so only the
        // return value tells success from failure.
        std::string name = "untouched";
        EXPECT_EQ(fnSkinNameByValue(path("qelk.dat"), c.Value, name), c.Found) << c.Value;
        EXPECT_EQ(name, c.Found ? c.Name : "untouched") << c.Value;
    }
    std::string name;
    EXPECT_FALSE(fnSkinNameByValue(path("missing.dat"), "Autumn", name));
}

TEST_F(WindowSkins, LoadsFromTheProgramsSkinsThenFromThePack)
{
    write("qelk.dat", "sk_blue=Blue\r\n");
    writeModule("qelk.rgf", {{"SKINS/sk_blue.qss", kBlueSkin}});
    write("plus/K01.dat", "SK_GREY=Grey\r\n");
    writeModule("plus/K01.rgf", {{"SKINS/sk_grey.qss", kGreySkin}});

    EXPECT_TRUE(fnLoadSkin("Blue"));
    EXPECT_TRUE(SkinData1.Active);
    EXPECT_EQ(SkinData1.Skin.FaceColour, QColor(0x20, 0x40, 0xa0));
    EXPECT_TRUE(fnLoadSkin("Grey")) << "the pack's skin, its resource name found whatever the case";
    EXPECT_EQ(SkinData1.Skin.FaceColour, QColor(0xc0, 0xc0, 0xc0));
    EXPECT_FALSE(fnLoadSkin("Summer")) << "a name no list knows";
    EXPECT_FALSE(SkinData1.Active);
    // Loaded again because the unknown name has just switched the skin off, and the next check
    // needs an active one.
    EXPECT_TRUE(fnLoadSkin("Blue"));
    EXPECT_FALSE(fnLoadSkin("")) << "the empty name switches the skin off";
    EXPECT_FALSE(SkinData1.Active);
    EXPECT_TRUE(mMessages.Texts().empty());
}

TEST_F(WindowSkins, AMissingModuleIsNamedUnlessItIsThePacks)
{
    write("qelk.dat", "sk_blue=Blue\r\n");
    write("plus/K01.dat", "sk_grey=Grey\r\n");
    writeModule("plus/K01.rgf", {{"SKINS/sk_grey.qss", kGreySkin}});
    // Grey is listed only by the pack, yet the program's missing module is reported on the way to
    // it.
    EXPECT_TRUE(fnLoadSkin("Grey")) << "the pack still serves";
    ASSERT_EQ(mMessages.Texts().size(), 1U);
    EXPECT_EQ(mMessages.Texts().front(), "File not found: " + path("qelk.rgf"));

    mMessages.Clear();
    // Now both modules are missing, but the count stays at one.
    QFile::remove(QString::fromStdString(path("plus/K01.rgf")));
    EXPECT_FALSE(fnLoadSkin("Grey"));
    EXPECT_EQ(mMessages.Texts().size(), 1U) << "the pack's missing module is passed over quietly";
}

TEST_F(WindowSkins, ADamagedModuleOrSkinSaysSoAndLoadsNothing)
{
    // The list names all three skins, but the module holds "Bad" without a face colour and "Gone"
    // not at all. Both must be reported as damage to the module, unlike a name that no list knows.
    write("qelk.dat", "sk_blue=Blue\r\nsk_bad=Bad\r\nsk_gone=Gone\r\n");
    writeModule("qelk.rgf", {{"SKINS/sk_blue.qss", kBlueSkin}, {"SKINS/sk_bad.qss", "QDialog { }"}});
    ASSERT_TRUE(fnLoadSkin("Blue"));
    for (const char* name : {"Bad", "Gone"}) {
        mMessages.Clear();
        EXPECT_FALSE(fnLoadSkin(name)) << name;
        ASSERT_EQ(mMessages.Texts().size(), 1U) << name;
        EXPECT_NE(mMessages.Texts().front().find(path("qelk.rgf") + " is damaged"), std::string::npos);
        EXPECT_EQ(SkinData1.Skin.FaceColour, QColor(0x20, 0x40, 0xa0)) << "the skin loaded before stays";
    }

    QFile module(QString::fromStdString(path("qelk.rgf")));
    // ReadWrite keeps the contents, where WriteOnly alone would empty the file before it could be
    // cut in half.
    ASSERT_TRUE(module.open(QIODevice::ReadWrite));
    module.resize(module.size() / 2);
    module.close();
    mMessages.Clear();
    EXPECT_FALSE(fnLoadSkin("Blue"));
    ASSERT_EQ(mMessages.Texts().size(), 1U);
    EXPECT_NE(mMessages.Texts().front().find("is damaged"), std::string::npos);
}
