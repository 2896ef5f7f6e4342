/*
 * Checks the art that the build leaves in the program folder, and the code that generates it. One
 * table of expected resources drives the tests on the two bundles, which are opened once and
 * shared by the ArtBundles tests; these decode pictures, icons, cursors and sounds and check their
 * sizes, transparency, loudness and hot spots. The remaining tests cover the skins, the output
 * collector, the SVG path reader and the cursor writer, with small inputs of their own, temporary
 * folders or the built skin files.
 */
#include "art/art_output.h"
#include "art/art_sources.h"
#include "art/icon_files.h"
#include "art/table_art.h"
#include "art/vector_paths.h"
#include "foundation/file_size_caps.h"
#include "foundation/files.h"
#include "foundation/sound_player.h"
#include "foundation/window_skins.h"
#include "platform/jpeg_decoder.h"
#include "platform/resource_bundle.h"
#include "platform/string_list.h"
#include "support/build_folder.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Picks the loader and the checks for a resource. OpaquePicture loads as Picture does but must
// also come without an alpha channel; Wave is checked as sound and skips the picture checks.
enum class TArtKind { Picture, OpaquePicture, Jpeg, Wave, Cursor, Icon };

struct TExpectedArt {
    // Compared by text in ArtBundles::bundle(), where "QEL.RGF" picks the first bundle and another
    // name the second.
    const char* Bundle;
    std::string Type;
    std::string Name;
    TArtKind Kind;
    QSize Size; // The exact pixel size, or invalid when any size will do.
};

// Every resource the program reads from the two bundles, apart from the card faces, shapes and
// overlays, which the card tests list.
std::vector<TExpectedArt> expectedTableArt()
{
    std::vector<TExpectedArt> art;
    // The default QSize() is invalid, which tells the format test to skip the size comparison for
    // that entry.
    const auto add = [&art](const char* bundle, const std::string& type, const std::string& name,
                         TArtKind kind, QSize size = QSize()) {
        art.push_back({bundle, type, name, kind, size});
    };

    // Card backs: "DZ" and "DB", and the deck markers "D" + size letter, for every built-in back.
    const std::vector<std::pair<std::string, QSize>> sizes = {{"N", {49, 66}}, {"M", {59, 80}},
        {"B", {71, 96}}, {"S", {85, 115}}, {"X", {102, 138}}, {"Y", {122, 165}}, {"Z", {146, 198}}};
    // Each back is listed at seven sizes, the letter standing before the number: "DN019" must be
    // 49 x 66 and "DZ019" 146 x 198.
    for (const char* back : {"019", "023", "034", "037", "040", "041", "042"}) {
        for (const auto& [letter, size] : sizes) {
            add("QEL.RGF", "BITMAP", "D" + letter + back, TArtKind::OpaquePicture, size);
        }
    }
    add("QEL.RGF", "BITMAP", "sel_card_back_gp", TArtKind::OpaquePicture, {146, 198});

    // Backgrounds: the large pictures are stretched over the table, the fallback is tiled.
    for (const char* background : {"B501", "B502", "B503"}) {
        add("QEL.RGF", "RCDATA", background, TArtKind::Jpeg, {1920, 1200});
    }
    // Listed without a size, so here it just has to decode; that it stays small enough to be tiled
    // is the matter of LargeBackgroundsStretchAndTheFallbackTiles.
    add("QEL.RGF", "RCDATA", "B323", TArtKind::Jpeg);

    // Empty-pile markers, opaque because the table copies them as they are.
    for (const char* code : {"001", "003", "004", "005", "006", "008", "009", "010", "011", "012", "013",
             "014", "015", "016", "017", "018", "019", "020", "021", "022", "_WASTE", "_TABLEAU"}) {
        // The entries with an underscore join the same way as the numbers: "_WASTE" becomes
        // "WZ_WASTE".
        add("QEL.RGF", "BITMAP", std::string("WZ") + code, TArtKind::OpaquePicture, {146, 198});
    }

    add("QEL.RGF", "BITMAP", "Panel_pk", TArtKind::OpaquePicture);
    for (const char* suit : {"HEARTS", "DIAMONDS", "CLUBS", "SPADES"}) {
        add("QEL.RGF", "BITMAP", std::string("SUIT_") + suit, TArtKind::Picture, {12, 12});
        add("QEL.RGF", "BITMAP", std::string("SUIT_") + suit + "_WHITE", TArtKind::Picture, {12, 12});
    }
    for (const char* pile : {"STOCK", "WASTE", "FOUNDATION", "TABLEAU", "RESERVE"}) {
        add("QEL.RGF", "BITMAP", std::string("STATUSBAR_") + pile, TArtKind::Picture, {16, 16});
    }
    add("QEL.RGF", "BITMAP", "TB_RESTORE_AFTER_F11_SMALL", TArtKind::Picture, {16, 16});
    add("QEL.RGF", "BITMAP", "TB_RESTORE_AFTER_F11_LARGE", TArtKind::Picture, {32, 32});
    add("QEL.RGF", "BITMAP", "SPLASH", TArtKind::OpaquePicture, {443, 240});
    add("QEL.RGF", "ICON", "ICON_ORVELLA", TArtKind::Icon);
    add("QEL.RGF", "ICON", "ICON_ORVELLA_16X16_256_SKINS", TArtKind::Icon, {16, 16});

    for (const char* hand : {"ARROW", "RIGHT_HAND", "LEFT_HAND"}) {
        for (const char* variant : {"1A", "2A", "1B", "2B"}) {
            // Three figures in four variants make twelve cursors, from "CUR_ARROW1A" to
            // "CUR_LEFT_HAND2B". The size of 32 x 32 matters to the mirror test, which counts
            // columns from 31.
            add("QEL.RGF", "CURSOR", std::string("CUR_") + hand + variant, TArtKind::Cursor, {32, 32});
        }
    }

    for (const char* sound : {"card_up", "card_down", "Shuffle", "Redeal", "Red_no_a", "Stock", "Tableau",
             "Foundation", "Eddy", "Autoplay", "Face_up", "Pairing", "Undo", "Redo", "Restart", "New", "Won",
             "Scores", "Reorder", "_tmp_stop_"}) {
        add("QEL.RGF", "WAVE", sound, TArtKind::Wave);
    }

    // Command icons: the menu and toolbar lists at 16, 24 and 32 pixels, with the disabled pictures.
    const auto icons = [&add](const std::vector<const char*>& stems, const std::string& suffix, int size) {
        for (const char* stem : stems) {
            add("QEL2.RGF", "ICON", stem + suffix, TArtKind::Icon, {size, size});
        }
    };
    icons(
        {"NEW_", "OPEN_", "RESTART_", "SELECT_", "SAVE_", "PLAYERS_", "EXIT_", "UNDO_", "REDO_", "BOOKMARK_",
            "PAUSE_", "AUTOPLAY_", "SERIES_", "STAT_", "FAVORITES_", "CUSTOMIZE_", "RULESWIZARD_",
            "CARDCOUNTER_", "RULES_", "WEB_", "SCORE_", "TIME_", "MOVES_", "HISCORES_", "COMMENTS_",
            "PUBLISH_", "NEWSLETTER_", "CUSTOM_ITEM_", "BTN_WON_", "BTN_RECENT_", "FAVORITES_ADD_"},
        "001_xp_16X16", 16);
    // Disabled pictures are listed for a few commands, not for the whole list above; a stem added
    // there does not call for one here.
    icons({"RESTART_", "SAVE_", "UNDO_", "REDO_", "AUTOPLAY_"}, "001_xp_16X16_DISABLED", 16);
    add("QEL2.RGF", "ICON", "_tree_folder_favorites_16x16", TArtKind::Icon, {16, 16});
    icons({"NEW_", "OPEN_", "RESTART_", "UNDO_", "REDO_", "AUTOPLAY_", "STATS_", "HELP_", "EXIT_", "BTN_NEW_",
              "BTN_EDIT_", "BTN_CUSTOM_ITEM_", "BTN_DELETE_", "BTN_OPTIONS_", "BTN_SIZE_", "BTN_FAVORITES_",
              "BTN_ALL_GAMES_", "BTN_SELECTED_", "BTN_GROUPS_", "BTN_MORE_", "BTN_CUSTOM_IMAGE_"},
        "001_xp_24x24", 24);
    // The disabled icons of this size have "256" in their names where the enabled ones have "xp",
    // so the suffix cannot be had by adding "_DISABLED" to the one above.
    icons({"RESTART_", "UNDO_", "REDO_", "AUTOPLAY_"}, "001_256_24x24_DISABLED", 24);
    icons({"NEW_", "OPEN_", "RESTART_", "UNDO_", "REDO_", "AUTOPLAY_", "STATS_", "HELP_", "EXIT_", "ABOUT_",
              "NEWSLETTER_", "FAVORITES_ADD_", "FAVORITES_ORGANIZE_", "FAVORITES_MY_", "HISCORES_", "LOGS_",
              "PUBLISH_", "RULES_", "HELP_CONTENT_", "COMMENTS_", "CARD_COUNTER_", "OPTIONS_", "PLAYERS_",
              "FULL_SCREEN_", "RULES_WIZARD_", "SELECT_CARD_SET_", "SELECT_CARD_BACK_", "SELECT_BACKGROUND_",
              "MULTI_PLAYER_", "SERIES_", "GAME_DEMO_", "ON_THE_WEB_", "SHOW_LEGAL_MOVE_", "QUICK_SELECT_",
              "RANDOM_GAME_", "MY_PICTURES_", "FIX_RIBBON_TABS_", "COLOR_SCHEME_BLACK_", "COLOR_SCHEME_BLUE_",
              "COLOR_SCHEME_SILVER_", "SWITCH_TOOLBARS_", "OTHER_OPTIONS_", "SHOW_FLOATING_TOOLBAR_",
              "ORVELLA_", "DOWNLOAD_", "INFO_", "SAVE_", "BOOKMARK_", "BOOKMARK_GO_", "OPEN_SAVED_"},
        "001_XP_32x32", 32);
    icons({"RESTART_", "UNDO_", "REDO_", "AUTOPLAY_"}, "001_XP_32x32_DISABLED", 32);
    return art;
}

// The samples of a 16-bit mono PCM WAVE file as the generator writes it.
std::vector<std::int16_t> waveSamples(const QByteArray& wave)
{
    std::vector<std::int16_t> samples;
    // The tag is searched for instead of expected at a fixed offset, so other chunks may stand
    // between the format and the samples.
    const qsizetype data = wave.indexOf("data");
    // The size is tested first, which keeps the reads at offsets 22 (channels) and 34 (bits per
    // sample) inside the data. Both offsets count on the format chunk coming first in the file.
    // Data of another form gives an empty list, which the sound test reports as a failure.
    if (wave.size() < 44 || data < 0 || qFromLittleEndian<std::uint16_t>(wave.constData() + 22) != 1
        || qFromLittleEndian<std::uint16_t>(wave.constData() + 34) != 16) {
        return samples;
    }
    const auto length = qFromLittleEndian<std::uint32_t>(wave.constData() + data + 4);
    // The samples start 8 bytes after the tag, behind the tag itself and the four-byte length. The
    // loop ends at the stated length or at the end of the file, whichever comes first, and an odd
    // last byte is not read as half a sample.
    for (qsizetype at = data + 8; at + 1 < wave.size() && at < data + 8 + static_cast<qsizetype>(length);
         at += 2) {
        samples.push_back(qFromLittleEndian<std::int16_t>(wave.constData() + at));
    }
    return samples;
}

// Opens both bundles once for the whole suite and closes them after its last test. The handles are
// static because GoogleTest makes a new fixture object for each test; the tests read through them
// and must not close them.
class ArtBundles : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sQel = fnOpenResourceBundle(QString::fromStdString(fnBuildProgramFolder() + "QEL.RGF"));
        sQel2 = fnOpenResourceBundle(QString::fromStdString(fnBuildProgramFolder() + "QEL2.RGF"));
    }

    static void TearDownTestSuite()
    {
        fnCloseResourceBundle(sQel);
        fnCloseResourceBundle(sQel2);
    }

    static TModuleHandle bundle(const char* name) { return std::string(name) == "QEL.RGF" ? sQel : sQel2; }

    // The result of the read is not looked at. A resource that cannot be read is expected to show
    // as empty data, which the callers check for.
    static QByteArray read(const TExpectedArt& art)
    {
        QByteArray data;
        fnReadBundleResource(bundle(art.Bundle), art.Type, art.Name, data);
        return data;
    }

    // 0 stands for a bundle that is not open, which is what BothBundlesOpen tests against.
    inline static TModuleHandle sQel = 0;
    inline static TModuleHandle sQel2 = 0;
};

TEST_F(ArtBundles, BothBundlesOpen)
{
    // Naming the folder in the message points to a missing or misplaced build before the resource
    // tests fail one by one.
    EXPECT_NE(sQel, 0) << "QEL.RGF in " << fnBuildProgramFolder();
    EXPECT_NE(sQel2, 0) << "QEL2.RGF in " << fnBuildProgramFolder();
}

TEST_F(ArtBundles, HoldEveryResourceTheProgramReadsInItsFormat)
{
    for (const TExpectedArt& art : expectedTableArt()) {
        SCOPED_TRACE(std::string(art.Bundle) + " " + art.Type + "/" + art.Name);
        const QByteArray data = read(art);
        // An assertion, so the first missing resource ends the test; the trace above says which
        // one it was.
        ASSERT_FALSE(data.isEmpty());
        // Each kind is read the way the program reads it.
        QImage image;
        switch (art.Kind) {
        case TArtKind::Picture:
        case TArtKind::OpaquePicture:
            image = fnLoadBitmapResource(bundle(art.Bundle), art.Name);
            break;
        case TArtKind::Icon: {
            const QIcon icon = fnLoadIconResource(bundle(art.Bundle), art.Name);
            // constFirst() must not be called on an empty list, so an icon without pictures has to
            // stop the test here.
            ASSERT_FALSE(icon.availableSizes().isEmpty());
            image = icon.pixmap(icon.availableSizes().constFirst()).toImage();
            break;
        }
        case TArtKind::Cursor:
            image = QImage::fromData(data);
            break;
        case TArtKind::Jpeg:
            EXPECT_TRUE(fnLoadJpegResource(image, art.Name, "", bundle(art.Bundle)));
            break;
        case TArtKind::Wave:
            EXPECT_TRUE(fnIsPlayableWave(data));
            // Goes on with the next resource of the loop. A break would lead to the picture checks
            // below, where the image, never filled for a sound, would fail.
            continue;
        }
        ASSERT_FALSE(image.isNull());
        if (art.Size.isValid()) {
            EXPECT_EQ(image.size(), art.Size);
        }
        if (art.Kind == TArtKind::OpaquePicture) {
            EXPECT_FALSE(image.hasAlphaChannel());
        }
    }
}

TEST_F(ArtBundles, LargeBackgroundsStretchAndTheFallbackTiles)
{
    // Pictures from 512 x 384 up are stretched over the table, smaller ones are repeated.
    for (const char* name : {"B501", "B502", "B503", "B323"}) {
        SCOPED_TRACE(name);
        QByteArray data;
        ASSERT_TRUE(fnReadBundleResource(sQel, "RCDATA", name, data));
        const QImage image = fnDecodeJpeg(data).Image;
        // Both sides have to reach the limit. A picture of 1920 x 1200 is stretched, while one of
        // 600 x 300 would be tiled because of its height.
        const bool stretched = image.width() >= 512 && image.height() >= 384;
        EXPECT_EQ(stretched, std::string(name) != "B323");
    }
}

TEST_F(ArtBundles, SoundsAreShortAndSoftAndTheStopSoundIsSilent)
{
    for (const TExpectedArt& art : expectedTableArt()) {
        if (art.Kind != TArtKind::Wave) {
            continue;
        }
        SCOPED_TRACE(art.Name);
        const QByteArray wave = read(art);
        const std::vector<std::int16_t> samples = waveSamples(wave);
        // Also guards the next read: a list with samples in it proves that the header is at least
        // 44 bytes long, so the sample rate at offset 24 is there.
        ASSERT_FALSE(samples.empty());
        const int rate = static_cast<int>(qFromLittleEndian<std::uint32_t>(wave.constData() + 24));
        // With one channel the sample count is the playing time multiplied by the rate, so at
        // 22050 samples a second the limit would be 44100.
        EXPECT_LE(samples.size(), static_cast<std::size_t>(rate) * 2) << "longer than two seconds";
        int peak = 0;
        for (const std::int16_t sample : samples) {
            // The peak is kept as int because the lowest sample, -32768, has no positive
            // counterpart in 16 bits.
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        // The stop sound has to be all zeros, so it is kept apart from the loudness limits, which
        // it could not meet. For the others the integer divisions allow peaks from 3277 to 16382.
        if (art.Name == "_tmp_stop_") {
            EXPECT_EQ(peak, 0);
        } else {
            EXPECT_GT(peak, 32767 / 10) << "too quiet to hear";
            EXPECT_LT(peak, 32767 / 2) << "louder than half of full scale";
            // A sound that starts or ends away from silence clicks.
            EXPECT_LT(std::abs(static_cast<int>(samples.front())), 200);
            EXPECT_LT(std::abs(static_cast<int>(samples.back())), 200);
        }
    }
}

TEST_F(ArtBundles, CursorHotSpotsLieOnTheFigureAndLeftHandsMirrorRightHands)
{
    for (const char* variant : {"1A", "2A", "1B", "2B"}) {
        for (const char* hand : {"ARROW", "RIGHT_HAND", "LEFT_HAND"}) {
            SCOPED_TRACE(std::string(hand) + variant);
            QByteArray data;
            ASSERT_TRUE(fnReadBundleResource(sQel, "CURSOR", std::string("CUR_") + hand + variant, data));
            QPoint hotspot;
            ASSERT_TRUE(fnCursorHotspot(data, hotspot));
            const QImage image = QImage::fromData(data);
            ASSERT_FALSE(image.isNull());
            // Checked before the pixel is read, since a hot spot outside the picture has no pixel
            // to ask for.
            ASSERT_TRUE(image.rect().contains(hotspot));
            EXPECT_GT(qAlpha(image.pixel(hotspot)), 0) << "the hot spot lies on a transparent pixel";
        }
        // The arrow has no counterpart, so just the two hands of a variant are compared.
        QByteArray right;
        QByteArray left;
        ASSERT_TRUE(fnReadBundleResource(sQel, "CURSOR", std::string("CUR_RIGHT_HAND") + variant, right));
        ASSERT_TRUE(fnReadBundleResource(sQel, "CURSOR", std::string("CUR_LEFT_HAND") + variant, left));
        QPoint rightSpot;
        QPoint leftSpot;
        ASSERT_TRUE(fnCursorHotspot(right, rightSpot));
        ASSERT_TRUE(fnCursorHotspot(left, leftSpot));
        // In a picture 32 pixels wide, column x lands on 31 - x when mirrored: a right hand
        // pointing at (10, 4) needs a left hand pointing at (21, 4). The row stays the same
        // because the flip is horizontal only.
        EXPECT_EQ(leftSpot, QPoint(31 - rightSpot.x(), rightSpot.y()));
        EXPECT_EQ(QImage::fromData(left), QImage::fromData(right).mirrored(true, false));
    }
}

TEST(ArtSkins, EverySkinOfTheListReadsWithEveryColourFilledIn)
{
    const std::string folder = fnBuildProgramFolder();
    StringList list;
    ASSERT_TRUE(list.loadFromFile(QString::fromStdString(fnBuildProgramFolder() + "qelk.dat"), kListFileCap));
    EXPECT_GE(list.count(), 3);
    std::vector<QColor> faces;
    for (const std::string& line : list) {
        SCOPED_TRACE(line);
        // A line has the form resource=name, and the skin is asked for by the part behind the
        // sign: "sk_a=A" gives "A". In a line without the sign, npos + 1 wraps to 0 and the whole
        // line is taken.
        const std::string name = line.substr(line.find('=') + 1);
        ASSERT_TRUE(fnLoadSkinFromFile(folder + "qelk.rgf", folder + "qelk.dat", name));
        // Placeholders are written as @face@ in the sheet, so an @ left in the loaded sheet means
        // a colour that was not filled in.
        EXPECT_FALSE(SkinData1.Skin.StyleSheet.contains(QLatin1Char('@')));
        // Counted before this skin's own colour is added, so a match can come only from an earlier
        // skin of the list.
        EXPECT_EQ(std::count(faces.begin(), faces.end(), SkinData1.Skin.FaceColour), 0)
            << "two skins look alike";
        faces.push_back(SkinData1.Skin.FaceColour);
    }
    // fnLoadSkinFromFile leaves its result in this global, so it is emptied for the tests that run
    // afterwards.
    SkinData1 = {};
}

TEST(ArtSkins, ASkinWithoutAColourTheSheetAsksForFailsTheTool)
{
    QTemporaryDir sources;
    QDir(sources.path()).mkpath("skins");
    // An assertion inside the lambda leaves just the lambda: the failure is recorded, but the test
    // body carries on.
    const auto write = [&](const char* name, const QByteArray& text) {
        QFile file(QDir(sources.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("skins/skin.qss", "QDialog { background: @face@; color: @text@; }");
    // The JSON text is left open after "colours": and each case supplies the colours together with
    // the brackets that close the file.
    const QByteArray head
        = R"({"sheet": "skins/skin.qss", "skins": [{"resource": "sk_a", "name": "A", "colours": )";
    // The second case lacks a colour the sheet uses, and the third has one that cannot be read as
    // a colour. Both must end in the same "no colour" error.
    const struct {
        const char* Colours;
        bool Made;
    } cases[] = {
        {R"({"face": "#102030", "text": "#ffffff"}}]})", true},
        {R"({"face": "#102030"}}]})", false},
        {R"({"text": "#ffffff", "face": "blue-ish"}}]})", false},
    };
    // Has to be taken before the source folder is changed, or it would name the temporary folder.
    const QString usual = QDir::cleanPath(fnArtSourcePath(QStringLiteral(".")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Colours);
        write("skins/skins.json", head + c.Colours);
        fnSetArtSourceFolder(sources.path());
        ArtOutput qelk("qelk");
        ArtOutput program("program");
        fnGenerateSkins(qelk, program);
        // Put back straight after the run and before the assertions, because a failing one leaves
        // the test and would otherwise keep later tests on a folder that is deleted with it.
        fnSetArtSourceFolder(usual);
        EXPECT_EQ(qelk.errors().isEmpty(), c.Made) << qelk.errors().join(' ').toStdString();
        if (!c.Made) {
            EXPECT_TRUE(qelk.errors().join(' ').contains(QStringLiteral("skin A: no colour")))
                << qelk.errors().join(' ').toStdString();
        }
        if (c.Made) {
            ASSERT_NE(qelk.find("SKINS", "sk_a"), nullptr);
            // The generated sheet starts with a comment that repeats the face colour, and the
            // placeholders are replaced by the values of the case.
            EXPECT_EQ(qelk.find("SKINS", "sk_a")->data,
                "/* face: #102030 */\nQDialog { background: #102030; color: #ffffff; }");
            ASSERT_NE(program.find("DATA", "qelk"), nullptr);
            // The list goes to the other output, as one resource=name line ending in CR LF.
            EXPECT_EQ(program.find("DATA", "qelk")->data, "sk_a=A\r\n");
        }
    }
}

TEST(ArtOutput, RefusesNamesTakenTwiceOrUnusableAsFileNames)
{
    struct TCase {
        const char* Type;
        const char* Name;
        bool Accepted;
    } const cases[] = {
        {"BITMAP", "DZ034", true},
        {"bitmap", "dz034", false}, // The program looks names up without regard to case.
        {"RCDATA", "DZ034", true}, // The same name under another type is another resource.
        {"BITMAP", "../DZ034", false},
        {"BITMAP", "", false},
        {"WAVE", "_tmp_stop_", true},
        {"WAVE", "a/b", false},
    };
    // One output takes all the rows, and their order counts: the second row is refused only
    // because the first has already taken its name.
    ArtOutput output("TEST");
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Type) + "/" + c.Name);
        // Errors add up over the rows, so a row counts as accepted when the number has not grown
        // since just before it.
        const qsizetype errors = output.errors().size();
        output.addFile(c.Type, c.Name, QByteArray("x"));
        EXPECT_EQ(output.errors().size() == errors, c.Accepted);
    }
    // The accepted rows are DZ034 under BITMAP, DZ034 under RCDATA and _tmp_stop_; a refused one
    // leaves no entry behind.
    EXPECT_EQ(output.entries().size(), 3U);
    QTemporaryDir folder;
    QString error;
    // The three good entries do not help: errors recorded while adding block the writing as a
    // whole, and the reason has to come back in the string.
    EXPECT_FALSE(output.writeBundleSource(folder.path(), error))
        << "a bundle with errors must not be written";
    EXPECT_FALSE(error.isEmpty());
}

TEST(ArtOutput, WritesTheFilesAndTheirListAndDropsFilesOfEarlierRuns)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("BITMAP"));
    // Stands for a picture left by an earlier run. It lies in a type folder that the new run
    // writes to as well, but is not among the new entries.
    QFile stale(folder.filePath("BITMAP/OLD.png"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    ArtOutput output("TEST");
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    output.addImage("BITMAP", "Mark", picture);
    // With a format given the picture is stored as .jpg, while the one added without a format ends
    // up as .png.
    output.addImage("RCDATA", "B501", picture, "JPG", 80);
    output.addFile("WAVE", "card_up", QByteArray("RIFF"));
    ASSERT_TRUE(output.errors().isEmpty());
    QString error;
    ASSERT_TRUE(output.writeBundleSource(folder.path(), error)) << error.toStdString();

    EXPECT_FALSE(QFile::exists(folder.filePath("BITMAP/OLD.png")));
    EXPECT_EQ(QImage(folder.filePath("BITMAP/Mark.png")).size(), QSize(4, 3));
    EXPECT_FALSE(QImage(folder.filePath("RCDATA/B501.jpg")).isNull());
    EXPECT_TRUE(QFile::exists(folder.filePath("WAVE/card_up.wav")));
    QFile list(folder.filePath("TEST.qrc"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QByteArray text = list.readAll();
    for (const char* entry :
        {"<file>BITMAP/Mark.png</file>", "<file>RCDATA/B501.jpg</file>", "<file>WAVE/card_up.wav</file>"}) {
        EXPECT_TRUE(text.contains(entry)) << entry;
    }
    // The list must be free of the old file too, since rcc would otherwise look for a file that
    // has been removed.
    EXPECT_FALSE(text.contains("OLD"));
}

TEST(SvgPath, ReadsAbsoluteAndRelativeCommands)
{
    // Bounds gives left, top, width and height, not two corners: "M1 2 L3 4" runs from (1, 2) to
    // (3, 4) and so has the box (1, 2, 2, 2). In "M0-1L2.5.5" the second point begins a new
    // number, giving the end (2.5, 0.5) and a height of 1.5.
    struct TCase {
        const char* Data;
        QRectF Bounds;
    } const cases[] = {
        {"M1 2 L3 4", QRectF(1, 2, 2, 2)},
        {"m1 1 l2 0 l0 2 z", QRectF(1, 1, 2, 2)},
        {"M0 0 H10 V5 H0 Z", QRectF(0, 0, 10, 5)},
        {"M0 0 10 0 10 10", QRectF(0, 0, 10, 10)}, // Pairs after a move are lines.
        {"M0-1L2.5.5", QRectF(0, -1, 2.5, 1.5)}, // Numbers may follow one another without blanks.
        {"M0,0 Q5,10 10,0 T20,0", QRectF(0, -5, 20, 10)}, // T reflects the last control point.
        {"M1e1 0 L2e1 1E1", QRectF(10, 0, 10, 10)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Data);
        QString error;
        const QPainterPath path = fnParseSvgPath(QString::fromLatin1(c.Data), &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        // boundingRect() follows the curve itself, not its control points. In the Q and T case the
        // controls lie at y 10 and -10, yet the curve only reaches 5 and -5, hence a top of -5 and
        // a height of 10.
        const QRectF bounds = path.boundingRect();
        EXPECT_NEAR(bounds.left(), c.Bounds.left(), 0.01);
        EXPECT_NEAR(bounds.top(), c.Bounds.top(), 0.01);
        EXPECT_NEAR(bounds.width(), c.Bounds.width(), 0.01);
        EXPECT_NEAR(bounds.height(), c.Bounds.height(), 0.01);
    }
    // S reflects the second control point of the curve before it, so this curve swings below zero.
    const QPainterPath smooth = fnParseSvgPath(QStringLiteral("M0 0 C0 10 10 10 10 0 S20 -10 20 0"));
    // The reflected control point is (10, -10), so both inner controls of the second curve lie at
    // -10 and the curve reaches -7.5 halfway.
    EXPECT_LT(smooth.boundingRect().top(), -1.0);
}

TEST(SvgPath, RefusesMalformedData)
{
    // In turn: a move with one coordinate, an unknown command, numbers before the first command, a
    // curve with too few numbers, and numbers after a close. Some begin with a valid move, so the
    // empty result also shows that no partial path is handed back.
    for (const char* data : {"M1", "M1 2 X3 4", "12 3", "M1 2 C1 2 3", "M1 2 Z 3 4"}) {
        SCOPED_TRACE(data);
        QString error;
        EXPECT_TRUE(fnParseSvgPath(QString::fromLatin1(data), &error).isEmpty());
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(CursorFile, KeepsThePictureAndTheHotSpot)
{
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // A diagonal line gives neighbouring pixels that differ: (3, 3) is on it and (3, 4) is not, so
    // colour and transparency can both be checked after reading back.
    for (int i = 0; i < 20; ++i) {
        picture.setPixel(i, i, qRgba(10, 20, 30, 255));
    }
    // The two coordinates differ, so a swap of x and y would be noticed.
    const QByteArray file = fnCursorFile(picture, QPoint(5, 7));
    QPoint hotspot;
    ASSERT_TRUE(fnCursorHotspot(file, hotspot));
    EXPECT_EQ(hotspot, QPoint(5, 7));
    const QImage read = QImage::fromData(file).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(read.size(), QSize(32, 32));
    EXPECT_EQ(read.pixel(3, 3), qRgba(10, 20, 30, 255));
    EXPECT_EQ(qAlpha(read.pixel(3, 4)), 0);
    // Icon and cursor files share one layout and differ in the type given in the header, so an
    // icon must be turned down and not have other header fields read as a hot spot.
    EXPECT_FALSE(fnCursorHotspot(fnIconFile({picture}), hotspot)) << "an icon file has no hot spot";
}

} // namespace
