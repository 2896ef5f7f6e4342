/*
 * Checks how card sets and card backs are named, found and chosen. The plain tests compare size
 * letters, list entries and the table of built-in sets with constants. The fixture tests load the
 * graphics module and switch the external sets off; a test then writes pack files, sheets or
 * preferences before it calls the code under test. A choice lives both in the settings in memory
 * and in the preference file, so the fallback and reset tests look at both.
 */
#include "rendering/card_sets.h"

#include "play/installed_game_fixture.h"
#include "play/session/startup.h"
#include "rendering/card_images.h"

#include <QFile>

#include <string>

namespace {

// The text goes out as a C string, so it ends at its first zero byte. A failed open ends only this
// helper: the calling test is marked as failed but runs on.
void writeFile(const std::string& path, const std::string& text)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.c_str());
}

} // namespace

TEST(CardSets, SizeLettersGiveTheCardSize)
{
    // The last three rows are letters that name no size; they get 71 x 96, the same as 'B'. The
    // small 'z' shows that case matters, as 'Z' gives 146 x 198.
    const struct {
        char letter;
        int width;
        int height;
    } cases[] = {{'N', 49, 66}, {'M', 59, 80}, {'B', 71, 96}, {'S', 85, 115}, {'X', 102, 138},
        {'Y', 122, 165}, {'Z', 146, 198}, {'L', 25, 32}, {'Q', 71, 96}, {' ', 71, 96}, {'z', 71, 96}};
    for (const auto& c : cases) {
        int width = 0;
        int height = 0;
        fnCardSizeFromLetter(c.letter, width, height);
        EXPECT_EQ(width, c.width) << c.letter;
        EXPECT_EQ(height, c.height) << c.letter;
    }
}

TEST(CardSets, ListEntriesBecomeResourceNames)
{
    // The code in brackets moves to the front and the name follows without the blank before the
    // bracket. An entry without brackets still loses its last character, so "Plain" gives "Plai".
    const struct {
        const char* entry;
        const char* name;
    } cases[] = {{"Autumn Leaves (J_CZ01_011)", "J_CZ01_011Autumn Leaves"}, {"Blue (J12)   ", "J12Blue"},
        {"Plain", "Plai"}, {"", ""}};
    for (const auto& c : cases) {
        std::string name = "old";
        fnResourceNameFromListEntry(c.entry, name);
        EXPECT_EQ(name, c.name) << '"' << c.entry << '"';
    }
}

TEST(CardSets, TheNamedSetsListHasTheBuiltInRowsSortedOnce)
{
    const TCardsNamesList list;
    // The sort check lets equal neighbours pass, so the exact count is what would reveal a row
    // entered twice.
    ASSERT_EQ(list.Count(), 51);
    EXPECT_TRUE(std::is_sorted(list.Rows.begin(), list.Rows.end()));
    int row = 0;
    list.FindByDisplayName("Modern", row);
    std::string field;
    list.GetField(row, 3, field);
    EXPECT_EQ(field, "012");
    list.GetField(row, 1, field);
    EXPECT_EQ(field, "preview_cards_modern");
    // A name that is not found sets the row to -1 instead of leaving the row of the last hit.
    list.FindByDisplayName("No Such Set", row);
    EXPECT_EQ(row, -1);
    list.GetField(99, 1, field);
    EXPECT_EQ(field, "");
}

// ---------------------------------------------------------------------------------------------
// With the built graphics module and a pack folder of the test's own.

class CardSetChoices : public InstalledGameFixture {
protected:
    void SetUp() override
    {
        InstalledGameFixture::SetUp();
        ASSERT_TRUE(mProgram.isValid());
        gGraphicsModule = fnLoadLibrary(programFolder() + "QEL.RGF");
        ASSERT_NE(gGraphicsModule, 0);
        // Customized and additional sets and backs start switched off; the tests of custom sheets,
        // of the back and of the reset turn on the one flag they need.
        for (SettingField field :
            {TSettingsStore::HasCustomizedCardsSet, TSettingsStore::HasAdditionalCardsSet,
                TSettingsStore::HasCustomizedDeck, TSettingsStore::HasAdditionalDeck})
            fnSetSetting(field, "N");
    }

    // The module and the back image are globals and would otherwise reach the next test; the base
    // part goes last, in reverse of SetUp.
    void TearDown() override
    {
        fnFreeLibrary(gGraphicsModule);
        gGraphicsModule = 0;
        gCardBackBitmap = QImage();
        InstalledGameFixture::TearDown();
    }

    // The program folder becomes the test's own, with a pack folder holding these files.
    void usePackFiles(std::initializer_list<std::pair<const char*, const char*>> files)
    {
        const std::string folder = mProgram.path().toStdString() + "/";
        // Opening a file does not create its folder, so the folder has to come first. The program
        // folder is switched only when the files are in place.
        QDir(mProgram.path()).mkdir("plus");
        for (const auto& [name, text] : files)
            writeFile(folder + "plus/" + name, text);
        fnSetProgramFolder(folder);
    }

    QTemporaryDir mProgram;
};

TEST_F(CardSetChoices, PackListsAreSearchedInOrderAndPackSetFilesGiveCodes)
{
    // Autumn Leaves stands in both files with different values, so a lookup by name shows which
    // file wins. The second file has no [Cards Z] section at all.
    usePackFiles({{"c01.dat",
                      "Autumn Leaves=J_CZ01_011\r\nLeaves=J_CZ01_012\r\n[Cards COD]\r\n"
                      "J_CZ01_011=J11\r\n[Cards Z]\r\nJ_CZ01_011=1\r\nJ_CZ01_012=\r\nJ_CZ01_001=1\r\n"},
        {"c02.dat", "Harbour=J_CZ02_001\r\nAutumn Leaves=J_CZ02_099\r\n[Cards COD]\r\nJ_CZ02_001=J21\r\n"}});
    std::string text;
    // The kind of list is spelled CARDS, cards and Cards in these calls: its case does not matter.
    fnPackItemNameByValue("J_CZ01_011", "CARDS", text);
    EXPECT_EQ(text, "Autumn Leaves");
    fnPackItemNameByValue("J_CZ02_001", "cards", text);
    EXPECT_EQ(text, "Harbour");
    fnPackItemNameByValue("CZ01_011", "cards", text);
    EXPECT_EQ(text, "") << "the whole value must match";
    fnPackItemValueByName("Autumn Leaves", "Cards", text);
    EXPECT_EQ(text, "J_CZ01_011") << "the first file decides";
    fnPackItemValueByName("Autumn", "Cards", text);
    EXPECT_EQ(text, "");

    fnPackItemValueByName("Autumn Leaves", "fonts", text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(mMessages.Texts().back(), "File not found:");

    C_TIni file = settings();
    // The preference is changed in the file, and the next call follows it with no reload between.
    // J_CZ01_011 is looked up under [Cards COD] and gives J11; J_CZ02_001 gives J21 from the
    // second file.
    file.WriteString("Preference", "Additional_Cards_Set", "J_CZ01_011");
    fnAdditionalCardSetCode(text);
    EXPECT_EQ(text, "J11");
    EXPECT_TRUE(fnAdditionalCardSetInCardsZ());
    file.WriteString("Preference", "Additional_Cards_Set", "J_CZ02_001");
    fnAdditionalCardSetCode(text);
    EXPECT_EQ(text, "J21");
    EXPECT_FALSE(fnAdditionalCardSetInCardsZ());
    file.WriteString("Preference", "Additional_Cards_Set", "J_CZ01_012");
    EXPECT_FALSE(fnAdditionalCardSetInCardsZ()) << "an empty value does not count";

    const TCardsNamesList list;
    int row = 0;
    bool packPresent = false;
    // The two answers are separate: the return value is about the set in this row, packPresent
    // about the pack. So Baroque is not available while packPresent is true.
    list.FindByDisplayName("Autumn Leaves", row);
    EXPECT_TRUE(list.IsSetAvailable(row, packPresent));
    EXPECT_TRUE(packPresent);
    list.FindByDisplayName("Baroque", row);
    EXPECT_FALSE(list.IsSetAvailable(row, packPresent));
    EXPECT_TRUE(packPresent);
    list.FindByDisplayName("Medieval", row);
    EXPECT_TRUE(list.IsSetAvailable(row, packPresent));
}

TEST_F(CardSetChoices, CustomizedSheetsGiveTheirSizeLetter)
{
    QDir(mData.path()).mkdir("custom card sets");
    const std::string folder = gDataFolder + "custom card sets/";
    // The pixels are never filled in, so the size alone has to decide: 355 x 1152 is 5 columns of
    // 71 by 12 rows of 96, which is size B. The format is named because Qt cannot tell it from the
    // .crs ending.
    QImage(355, 1152, QImage::Format_RGB32).save(QString::fromStdString(folder + "Mine.crs"), "BMP");
    QImage(300, 900, QImage::Format_RGB32).save(QString::fromStdString(folder + "Odd.crs"), "BMP");
    fnSetSetting(TSettingsStore::HasCustomizedCardsSet, "Y");
    std::string letter;
    EXPECT_TRUE(fnCustomCardSetSizeLetter(folder + "Mine.crs", letter));
    EXPECT_EQ(letter, "B");
    EXPECT_FALSE(fnCustomCardSetSizeLetter(folder + "Odd.crs", letter));
    EXPECT_EQ(letter, " ");
    // The preference holds the bare name; the lookup adds the folder and the .crs ending.
    settings().WriteString("Preference", "Customized_Cards_Set", "Mine");
    EXPECT_TRUE(fnCustomCardSetSizeLetter("", letter));
    EXPECT_EQ(letter, "B");
    settings().WriteString("Preference", "Customized_Cards_Set", "Missing");
    EXPECT_FALSE(fnCustomCardSetSizeLetter("", letter));
    // Neither the odd nor the missing sheet raises a message; the return value alone tells the
    // caller.
    EXPECT_TRUE(mMessages.Texts().empty());
}

TEST_F(CardSetChoices, TheBackLoadsAtTheCardSizeAndFallsBackToBack34)
{
    fnSetSetting(TSettingsStore::CardSizeLetter, "");
    fnSetSetting(TSettingsStore::BackCard, "034");
    fnLoadCardBack();
    EXPECT_EQ(fnGetSetting(TSettingsStore::CardSizeLetter), "Z");
    EXPECT_EQ(gCardBackBitmap.size(), QSize(146, 198));
    EXPECT_EQ(gMainGame->BackCornerMask, gCardBackBitmap);
    const QImage back34 = gCardBackBitmap;

    // A customized back that names no file: the message with its path, then back 34.
    fnSetSetting(TSettingsStore::HasCustomizedDeck, "Y");
    settings().WriteString("Preference", "Customized_Deck", "Gone");
    fnSetSetting(TSettingsStore::BackCard, "037");
    fnLoadCardBack();
    ASSERT_FALSE(mMessages.Texts().empty());
    EXPECT_EQ(mMessages.Texts().back(),
        "Customized deck image not found: " + gDataFolder + "custom decks/Gone.bmp");
    // The fallback changes the choice itself, not just the picture: the customized flag goes off
    // and back 34 is stored, as "034" in the settings but as "34" in the file.
    EXPECT_EQ(fnGetSetting(TSettingsStore::BackCard), "034");
    EXPECT_EQ(fnGetSetting(TSettingsStore::HasCustomizedDeck), "N");
    EXPECT_EQ(settings().ReadString("Preference", "Back_Card", ""), "34");
    EXPECT_EQ(gCardBackBitmap, back34);

    // An unknown back number is reset once, and a smaller size resamples the back.
    fnSetSetting(TSettingsStore::BackCard, "999");
    fnSetSetting(TSettingsStore::CardSizeLetter, "M");
    fnLoadCardBack();
    EXPECT_EQ(fnGetSetting(TSettingsStore::BackCard), "034");
    EXPECT_EQ(gCardBackBitmap.size(), QSize(59, 80));
}

TEST_F(CardSetChoices, ResettingTheSetChoosesTheDefaultAndClearsTheExternalSets)
{
    fnSetSetting(TSettingsStore::CardSizeLetter, "");
    fnSetSetting(TSettingsStore::HasAdditionalCardsSet, "Y");
    fnSetSetting(TSettingsStore::CardSet, "002");
    settings().WriteString("Preference", "Additional_Cards_Set", "J_CZ01_011");
    fnResetCardSetPreference();
    EXPECT_EQ(fnGetSetting(TSettingsStore::CardSizeLetter), "Z");
    EXPECT_EQ(fnGetSetting(TSettingsStore::CardSet), "012");
    EXPECT_EQ(fnGetSetting(TSettingsStore::HasAdditionalCardsSet), "N");
    // The default "x" would come back for a missing key, so the key must still be there with its
    // value emptied.
    EXPECT_EQ(settings().ReadString("Preference", "Additional_Cards_Set", "x"), "");
    EXPECT_EQ(settings().ReadString("Preference", "Card", ""), "012");
    EXPECT_EQ(settings().ReadString("Preference", "Card_Size", ""), "Z");

    // The built module holds the fixed set "004", so the default check keeps the choice.
    fnCheckDefaultCardSet();
    EXPECT_EQ(fnGetSetting(TSettingsStore::CardSet), "012");
    QImage marker;
    EXPECT_TRUE(fnLoadModuleBitmap(marker, "cb004h"));
    EXPECT_FALSE(fnLoadModuleBitmap(marker, "no_such_bitmap"));
}
