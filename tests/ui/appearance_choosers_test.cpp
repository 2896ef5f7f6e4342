/*
 * Checks the thumbnail grid's arithmetic and the background values directly, then runs the whole
 * program and works its card back, background, card set and card size choosers. A fixture starts
 * the program, deals Klondike and calls the test's body, which builds a dialog on the main window,
 * picks something and ends with OK or Cancel. The effect is read from the settings, the settings
 * file, the global bitmaps and pictures of the table. Many results are gathered in variables
 * outside the body and checked after the program has ended. Tests of what is kept start the
 * program a second time.
 */
#include "rendering/card_sets.h"
#include "foundation/app_config.h"
#include "foundation/card_sizes.h"
#include "foundation/files.h"
#include "foundation/ini_file.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "modal_answer.h"
#include "platform/message_box.h"
#include "play/session/game_start.h"
#include "program_run.h"
#include "rendering/card_images.h"
#include "rendering/surfaces.h"
#include "ui/background_chooser.h"
#include "ui/card_back_chooser.h"
#include "ui/card_set_chooser.h"
#include "ui/card_size_dialog.h"
#include "ui/commands.h"
#include "ui/main_window.h"
#include "ui/table_widget.h"
#include "ui/thumbnail_grid.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>

#include <string>
#include <vector>

namespace {

// The fallback text tells a key that was never written from one stored empty.
std::string preference(const char* key)
{
    return fnSettingsFile().ReadString("Preference", key, "(missing)");
}

// The names come in display order, so a position in this list is also the cell's index in the
// grid.
std::vector<std::string> names(const TThumbnailGrid& grid)
{
    std::vector<std::string> shown;
    for (const TThumbnail& entry : grid.Entries())
        shown.push_back(entry.Name);
    return shown;
}

// Gives the first match when a name occurs twice, and -1 when it is not shown.
int indexOf(const TThumbnailGrid& grid, const std::string& name)
{
    const std::vector<std::string> shown = names(grid);
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == name)
            return static_cast<int>(i);
    return -1;
}

// Presses the cell of that name as the player does, a little inside its top-left corner.
void press(TThumbnailGrid& grid, const TGridGeometry& geometry, const std::string& name)
{
    const int index = indexOf(grid, name);
    // A failed ASSERT leaves only this helper. The calling test goes on without the press, so its
    // later checks may fail too.
    ASSERT_GE(index, 0) << name;
    // The number of columns depends on the canvas width, so the cell is located with the width the
    // canvas has now. The dialog should be shown first.
    const QPoint at = fnGridCellOrigin(geometry, grid.Canvas()->width(), index) + QPoint(10, 10);
    QTest::mouseClick(grid.Canvas(), Qt::LeftButton, {}, at);
}

// Looks through every level of the tree for the exact text. Where two nodes share a text the first
// one found is returned, and null when there is none.
QTreeWidgetItem* nodeNamed(QTreeWidget* tree, const char* text)
{
    const QList<QTreeWidgetItem*> found
        = tree->findItems(QString::fromLatin1(text), Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Keeps a picture of a dialog or of the table beside the test program, to be looked at.
void keep(const QImage& picture, const char* name)
{
    // The result of saving is ignored: a picture that cannot be written does not fail a test. A
    // later run overwrites pictures of the same name.
    picture.save(QCoreApplication::applicationDirPath() + QStringLiteral("/") + QString::fromLatin1(name)
        + QStringLiteral(".png"));
}

// Needs the main window, so it may be called only from inside a running program, not after run()
// has returned.
QImage tableShot()
{
    fnWait(50);
    return frmMain->Table()->grab().toImage();
}

// A pixel of the bare table near its top-left corner, where no pile lies.
QRgb tableCorner()
{
    // Read from the background bitmap and not from the table widget, so nothing drawn over the
    // background can change the answer.
    return gBackgroundBitmap.pixel(3, 3);
}

// The pixels of the rectangle that are not white.
int inkedPixels(const QImage& picture, const QRect& rect)
{
    int count = 0;
    // QRect's right and bottom edges are inclusive, hence the <= in both loops. QRect(25, 10, 85,
    // 115) covers x 25 to 109 and y 10 to 124, which is 85 x 115 = 9775 pixels. The picture must
    // be large enough to hold the rectangle.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += picture.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return count;
}

// Each channel may be off by up to 23, which leaves room for what JPEG compression does to a plain
// colour. The named colours compared here lie much further apart.
bool near(QRgb a, QColor b)
{
    return std::abs(qRed(a) - b.red()) < 24 && std::abs(qGreen(a) - b.green()) < 24
        && std::abs(qBlue(a) - b.blue()) < 24;
}

// Saves a sheet of the player's own card set: 5 x 12 plain cards of that size.
void saveCardSheet(const std::string& name, QSize card, QColor colour)
{
    // mkpath also succeeds when the folder is already there, so several sheets can be saved in one
    // test. The folder name is appended directly, so gDataFolder must end in a separator.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(gDataFolder + "custom card sets")));
    // For cards of 146 x 198 the sheet measures 730 x 2376 pixels.
    QImage sheet(5 * card.width(), 12 * card.height(), QImage::Format_RGB32);
    sheet.fill(colour);
    // The format is named because Qt would otherwise choose it from the file's suffix, and .crs is
    // none that it knows.
    ASSERT_TRUE(sheet.save(QString::fromStdString(gDataFolder + "custom card sets/" + name + ".crs"), "BMP"));
}

} // namespace

TEST(ThumbnailGridGeometry, CellsWrapAndAnswerPressesOnPictureAndCaptionOnly)
{
    // 400 pixels hold three columns of card backs, centred: (400 - 3 x 123) / 2 = 15, less than the margin.
    const int width = 400;
    // A column is 123 pixels wide, and 400 / 123 leaves room for three whole ones.
    EXPECT_EQ(fnGridColumns(kCardBackGrid, width), 3);
    EXPECT_EQ(fnGridLeft(kCardBackGrid, width), 32);
    EXPECT_EQ(fnGridCellOrigin(kCardBackGrid, width, 0), QPoint(32, 32));
    EXPECT_EQ(fnGridCellOrigin(kCardBackGrid, width, 2), QPoint(32 + 246, 32));
    // With three columns, cell 4 is in row 1, column 1, so its origin is one column width and one
    // row height past the margin.
    EXPECT_EQ(fnGridCellOrigin(kCardBackGrid, width, 4), QPoint(32 + 123, 32 + 173));
    // Seven cells fill two rows and begin a third: 3 x 173 plus the top margin of 32 gives 551.
    EXPECT_EQ(fnGridHeight(kCardBackGrid, width, 7), 3 * 173 + 32);
    // A grid narrower than one column still has one.
    EXPECT_EQ(fnGridColumns(kCardBackGrid, 50), 1);
    const struct {
        QPoint At;
        int Count;
        // The expected answer, where -1 means that the press hits no cell.
        int Cell;
    } cases[] = {
        {{32, 32}, 7, 0}, // the picture's corner
        {{32 + 85, 32 + 150}, 7, 0}, // the caption
        {{40, 32 + 160}, 7, -1}, // the band below the caption
        {{32 + 100, 60}, 7, -1}, // the gap between two columns
        {{20, 60}, 7, -1}, // the margin
        {{32 + 123 + 5, 32 + 173 + 5}, 7, 4},
        {{32 + 246 + 5, 32 + 2 * 173 + 5}, 7, -1}, // past the last of seven
        {{32 + 5, 32 + 2 * 173 + 5}, 7, 6},
    };
    // At this width the columns start at x 32, 155 and 278 and the rows at y 32, 205 and 378. The
    // press at (283, 383) is therefore in column 2 of row 2, which would be cell 8 and does not
    // exist among seven. The one at (37, 383) is cell 6, the last.
    for (const auto& c : cases)
        EXPECT_EQ(fnGridCellAt(kCardBackGrid, width, c.At, c.Count), c.Cell) << c.At.x() << "," << c.At.y();
}

TEST(BackgroundChoice, EachKindOfNodeStoresItsValues)
{
    const struct {
        // One number serves for every kind of node: a picture's number, a colour with its blue
        // part in the highest byte, or one of the named constants. Navy is 8388608, or 0x800000,
        // which is blue 128 and nothing else.
        int Id;
        // In order: the picture number, the flag for the default background, the fixed colour, the
        // flag for an own picture and the flag for a pack picture.
        TBackgroundValues Values;
    } cases[] = {
        {8388608, {"0", "N", 8388608, "N", "N"}}, // "Navy"
        {kBackgroundCustomColour, {"0", "N", 0, "N", "N"}},
        {502, {"502", "N", 0, "N", "N"}}, // "Leaves"
        {0, {"0", "Y", 0, "N", "N"}}, // a group: the default background
        {kAddOwnPicture, {"0", "Y", 0, "N", "N"}},
        {kOwnPicture, {"0", "N", 0, "Y", "N"}},
        {kPackPicture, {"0", "N", 0, "N", "Y"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fnBackgroundValues(c.Id), c.Values) << c.Id;
}

TEST(BackgroundChoice, AnOwnPictureEntryLeadsBackToItsFile)
{
    // The second path has brackets in its folder name. Its entry reads "b.png (/tmp/a (copy)/)",
    // so reading it back by splitting at the last opening bracket would lose part of the folder.
    for (const std::string path : {"/home/ann/Pictures/beach.jpg", "/tmp/a (copy)/b.png"}) {
        const std::string entry = fnOwnBackgroundEntryText(path);
        std::string back;
        fnResourceNameFromListEntry(entry, back);
        EXPECT_EQ(back, path) << entry;
    }
    EXPECT_EQ(fnOwnBackgroundEntryText("/home/ann/beach.jpg"), "beach.jpg (/home/ann/)");
}

// Adds to ProgramRun a start with a game on the table, which the table pictures and the next-deal
// checks need.
class AppearanceChoosers : public ProgramRun {
protected:
    // Runs the program with Klondike dealt; `body` gets the table as it was first drawn.
    int runWithGame(const std::function<void()>& body)
    {
        // A failed ASSERT inside the body returns from the body only. Control comes back here, the
        // window is still closed and the program ends instead of hanging.
        return run([&] {
            // A dialog that comes up at the start is dismissed first, because a modal dialog would
            // keep input from the main window.
            if (QDialog* chooser = waitForModal())
                chooser->reject();
            fnSelectGame(
                0, "Klondike", fnGetSetting(TSettingsStore::PlayerName), TGameNumberMode::Draw, true);
            fnWait(100);
            body();
            // Closing is left to the event loop, so it happens after this function has returned.
            // The window is looked up again then, as it may already be gone.
            QTimer::singleShot(0, [] {
                if (frmMain)
                    frmMain->close();
            });
        });
    }

    // Only joins the path and does not look for the file, so it also serves to name a file that is
    // meant to be missing.
    std::string homeFile(const char* name) const
    {
        return (mHome.path() + QStringLiteral("/") + QString::fromLatin1(name)).toStdString();
    }
};

TEST_F(AppearanceChoosers, TheCommandsOpenTheChoosers)
{
    std::vector<std::string> opened;
    std::vector<std::string> texts;
    const int status = runWithGame([&] {
        const TScopedMessageRecorder messages;
        for (const char* command : {"mnuSelectCardBack", "mnuSelectBackground", "mnuSelectCards"}) {
            // The answer is queued before the command is triggered. The modal dialog holds up
            // trigger() until it is closed, so code placed after the trigger would come too late
            // to close it.
            QTimer::singleShot(0, [&] {
                if (QDialog* dialog = waitForModal()) {
                    opened.push_back(dialog->objectName().toStdString());
                    keep(dialog->grab().toImage(), dialog->objectName().toLatin1().constData());
                    dialog->reject();
                }
            });
            ASSERT_NE(fnCommandAction(command), nullptr) << command;
            EXPECT_TRUE(fnCommandAction(command)->isVisible()) << command;
            fnCommandAction(command)->trigger();
        }
        // The recorder is destroyed at the end of the body, so its texts are copied out for the
        // check that follows the run.
        texts = messages.Texts();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(
        opened, (std::vector<std::string> {"frmChooseCardBack", "frmChooseBackground", "frmChooseCards"}));
    EXPECT_TRUE(texts.empty());
}

TEST_F(AppearanceChoosers, ACardBackPickedIsDrawnAndKeptForTheNextStart)
{
    std::vector<std::string> listed;
    std::string markedAtOpening;
    bool cancelKeptTheBack = false;
    bool backChanged = false;
    bool tableChanged = false;
    int status = runWithGame([&] {
        const QImage before = tableShot();
        // A deep copy, so that drawing into the global bitmap later cannot alter the picture it is
        // compared with.
        const QImage backBefore = gCardBackBitmap.copy();
        {
            // The first dialog lives in its own block, so it is gone before the second one opens
            // and reads the settings again.
            TfrmChooseCardBack dialog(frmMain);
            dialog.show();
            listed = names(*dialog.imgList);
            // A negative value means that no cell is marked, and it must not be used as an index.
            markedAtOpening = dialog.imgList->Selected() >= 0
                ? listed[static_cast<std::size_t>(dialog.imgList->Selected())]
                : "";
            press(*dialog.imgList, kCardBackGrid, "Sunflowers");
            dialog.btnCancel->click();
            // Both the setting and the bitmap are checked, as a press that already loaded the back
            // would change the bitmap while the setting still looked right.
            cancelKeptTheBack
                = fnGetSetting(TSettingsStore::BackCard) == "034" && gCardBackBitmap == backBefore;
        }
        TfrmChooseCardBack dialog(frmMain);
        dialog.show();
        press(*dialog.imgList, kCardBackGrid, "Puppy");
        EXPECT_EQ(dialog.imgList->Selected(), indexOf(*dialog.imgList, "Puppy"));
        keep(dialog.grab().toImage(), "card_back_chooser");
        dialog.btnOK->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        backChanged = gCardBackBitmap != backBefore;
        const QImage after = tableShot();
        keep(after, "table_after_card_back");
        tableChanged = after != before;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(listed,
        (std::vector<std::string> {"Cross - Red", "Mountains", "Orange Tabby Cat", "Puppy", "Rhombus - Blue",
            "Sunflowers", "Tropical Fish"}));
    EXPECT_EQ(markedAtOpening, "Rhombus - Blue");
    EXPECT_TRUE(cancelKeptTheBack);
    EXPECT_TRUE(backChanged);
    EXPECT_TRUE(tableChanged);

    std::string backAtNextStart;
    std::string markedAtNextStart;
    // The second start deals no game and sets nothing, so the card back it finds can only come
    // from what the first run stored.
    status = run([&] {
        fnWait(100);
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        backAtNextStart = fnGetSetting(TSettingsStore::BackCard);
        TfrmChooseCardBack dialog(frmMain);
        // With nothing marked this falls back to the first name, which is not the expected one, so
        // the test fails cleanly instead of indexing with -1.
        markedAtNextStart
            = names(*dialog.imgList)[static_cast<std::size_t>(std::max(0, dialog.imgList->Selected()))];
        // The file holds the number as "42", while the setting reads back as "042", padded to
        // three digits.
        EXPECT_EQ(preference("Back_Card"), "42");
        EXPECT_EQ(preference("Back_Card_Folder"), "Animals");
        frmMain->close();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(backAtNextStart, "042");
    EXPECT_EQ(markedAtNextStart, "Puppy");
}

TEST_F(AppearanceChoosers, PicksAreRefusedWhileRandomBacksOrSetsAreOn)
{
    std::vector<std::string> texts;
    const int status = runWithGame([&] {
        const TScopedMessageRecorder messages;
        // Both random options are switched on together, since this one run tries a press in the
        // card back chooser and another in the card set chooser.
        fnSetSetting(TSettingsStore::RandomDeck, "Y");
        fnSetSetting(TSettingsStore::RandomCard, "Y");
        TfrmChooseCardBack backs(frmMain);
        backs.show();
        // The mark is remembered as a position, so the check shows that the refused press left the
        // old cell marked and did not merely clear it.
        const int marked = backs.imgList->Selected();
        press(*backs.imgList, kCardBackGrid, "Puppy");
        EXPECT_EQ(backs.imgList->Selected(), marked);
        TfrmChooseCards sets(frmMain);
        sets.show();
        press(*sets.imgList, kCardSetGrid, "Modern");
        texts = messages.Texts();
        fnSetSetting(TSettingsStore::RandomDeck, "N");
        fnSetSetting(TSettingsStore::RandomCard, "N");
    });
    EXPECT_EQ(status, 0);
    // The texts are compared whole: the first ends in a full stop, the second does not.
    EXPECT_EQ(texts,
        (std::vector<std::string> {
            "To select a specific card back, first disable the Random Favorites option.",
            "To select a specific card set, first disable the Random Favorites option"}));
}

TEST_F(AppearanceChoosers, BackgroundsOfEveryKindArePaintedAndKept)
{
    // The order of the cases matters, because every table picture is compared with the one before
    // it. Two neighbours that look alike would fail. "Colors" is a group, so choosing it gives the
    // default background, a plain green.
    const struct {
        const char* Node;
        const char* Picture;
        const char* FixedColour;
        const char* Default;
        QColor Corner; // invalid: a picture
    } cases[] = {
        {"Navy", "0", "8388608", "N", QColor(0, 0, 128)},
        {"Leaves", "502", "0", "N", QColor()},
        {"White", "0", "16777215", "N", QColor(255, 255, 255)},
        {"Colors", "0", "0", "Y", QColor(0, 128, 0)},
        {"Felt", "501", "0", "N", QColor()},
    };
    std::vector<std::string> topLevel;
    const int status = runWithGame([&] {
        QImage table = tableShot();
        // The player's custom colour (pure red) outlives every other choice.
        fnSetSetting(TSettingsStore::BackgroundColor, "255");
        for (const auto& c : cases) {
            TfrmChooseBackground dialog(frmMain);
            dialog.show();
            // Fading is switched off so that the corner pixel can be compared with the unmixed
            // colour.
            dialog.chkFadeBackground->setChecked(false);
            QTreeWidgetItem* node = nodeNamed(dialog.trvBackGrounds, c.Node);
            ASSERT_NE(node, nullptr) << c.Node;
            dialog.trvBackGrounds->setCurrentItem(node);
            keep(dialog.grab().toImage(), (std::string("background_chooser_") + c.Node).c_str());
            dialog.btnOK->click();
            EXPECT_EQ(fnGetSetting(TSettingsStore::BackgroundImage), c.Picture) << c.Node;
            EXPECT_EQ(preference("Background_bmp"), c.Picture) << c.Node;
            EXPECT_EQ(preference("Background_Fixed_Col"), c.FixedColour) << c.Node;
            EXPECT_EQ(preference("Background_Def"), c.Default) << c.Node;
            EXPECT_EQ(preference("Background_Col"), "255") << c.Node;
            // Picture backgrounds have no single expected colour. For them the only check on the
            // screen is that the table looks different from before.
            if (c.Corner.isValid()) {
                EXPECT_TRUE(near(tableCorner(), c.Corner)) << c.Node << " " << std::hex << tableCorner();
            }
            const QImage after = tableShot();
            keep(after, (std::string("table_after_background_") + c.Node).c_str());
            EXPECT_NE(after, table) << c.Node;
            // Becomes the picture that the next case has to differ from.
            table = after;
        }
        // Opened only to be read: it is never shown or confirmed, so it leaves the last choice in
        // force.
        TfrmChooseBackground dialog(frmMain);
        for (int i = 0; i < dialog.trvBackGrounds->topLevelItemCount(); ++i)
            topLevel.push_back(dialog.trvBackGrounds->topLevelItem(i)->text(0).toStdString());
        // The choice in force is selected at the next opening.
        EXPECT_EQ(dialog.trvBackGrounds->currentItem()->text(0), QStringLiteral("Felt"));
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(
        topLevel, (std::vector<std::string> {"Felt", "Leaves", "Pink Silk Hearts", "Others", "Customized"}));
}

TEST_F(AppearanceChoosers, CancelLeavesTheBackgroundAsItWas)
{
    const int status = runWithGame([&] {
        const std::string picture = fnGetSetting(TSettingsStore::BackgroundImage);
        const std::string fixedColour = preference("Background_Fixed_Col");
        const QImage background = gBackgroundBitmap.copy();
        TfrmChooseBackground dialog(frmMain);
        dialog.show();
        // Goes from a colour to a picture and to another colour, so that Cancel has several
        // selections to discard and not just one.
        for (const char* node : {"Navy", "Leaves", "Teal"})
            dialog.trvBackGrounds->setCurrentItem(nodeNamed(dialog.trvBackGrounds, node));
        dialog.btnCancel->click();
        EXPECT_EQ(fnGetSetting(TSettingsStore::BackgroundImage), picture);
        EXPECT_EQ(preference("Background_Fixed_Col"), fixedColour);
        EXPECT_TRUE(gBackgroundBitmap == background);
    });
    EXPECT_EQ(status, 0);
}

TEST_F(AppearanceChoosers, OwnPicturesAreReadAsJpegAndPngAndADamagedOneChangesNothing)
{
    const struct {
        const char* File;
        const char* Format;
        QColor Colour;
    } pictures[] = {{"sea.jpg", "JPG", QColor(20, 60, 200)}, {"rose.png", "PNG", QColor(220, 30, 40)}};
    // The files are written before the program starts, into the home folder that the run will use.
    for (const auto& p : pictures) {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(p.Colour);
        ASSERT_TRUE(picture.save(QString::fromStdString(homeFile(p.File)), p.Format));
    }
    const struct {
        const char* File;
        // The first two begin with the real JPEG and PNG signatures followed by plain text. A
        // check of the opening bytes alone would accept them, and only decoding shows that there
        // is no picture. The third has no bytes at all.
        QByteArray Bytes;
    } damaged[] = {{"broken.jpg", QByteArray("\xFF\xD8\xFF\xE0 not a picture")},
        {"broken.png", QByteArray("\x89PNG\r\n\x1A\n not a picture")}, {"empty.bmp", QByteArray()}};
    for (const auto& d : damaged) {
        QFile file(QString::fromStdString(homeFile(d.File)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(d.Bytes);
    }

    std::vector<std::string> refusals;
    const int status = runWithGame([&] {
        for (const auto& p : pictures) {
            TfrmChooseBackground dialog(frmMain);
            dialog.show();
            // The result is asserted because the checks that follow read the new entry and its
            // preview.
            ASSERT_TRUE(dialog.AddOwnPicture(homeFile(p.File))) << p.File;
            EXPECT_EQ(dialog.trvBackGrounds->currentItem()->text(0).toStdString(),
                fnOwnBackgroundEntryText(homeFile(p.File)));
            // The plain fill makes any pixel inside the preview a fair sample, and near() absorbs
            // the losses of the JPEG file.
            EXPECT_TRUE(near(dialog.PreviewImage().pixel(10, 10), p.Colour)) << p.File;
            keep(dialog.grab().toImage(), (std::string("background_chooser_own_") + p.File).c_str());
            dialog.btnOK->click();
            EXPECT_EQ(fnGetSetting(TSettingsStore::HasCustomizedBackground), "Y");
            EXPECT_EQ(preference("Customized_Background"), homeFile(p.File));
            EXPECT_TRUE(near(tableCorner(), p.Colour)) << p.File << " " << std::hex << tableCorner();
            keep(tableShot(), (std::string("table_after_own_background_") + p.File).c_str());
        }
        // Taken after both good pictures were accepted, so the refusals below are compared with a
        // state that already holds two entries and has rose.png in use.
        const std::vector<std::string> entries = fnSettingsFile().ReadSection("Customized backgrounds");
        const QImage background = gBackgroundBitmap.copy();
        // Created after the good pictures have been added, so that the list holds only what the
        // refused files bring up.
        const TScopedMessageRecorder messages;
        TfrmChooseBackground dialog(frmMain);
        dialog.show();
        const int ownBefore = dialog.NodeById(kOwnPicturesGroup)->childCount();
        // The way to add another picture stays after the pictures, its caption whole.
        {
            const QTreeWidgetItem* own = dialog.NodeById(kOwnPicturesGroup);
            // Two added pictures and the hint. The hint is therefore child 2, the last one.
            ASSERT_EQ(own->childCount(), 3);
            const QTreeWidgetItem* hint = own->child(2);
            EXPECT_EQ(hint->text(0), QStringLiteral("(Double click to add a Background)"));
            QTreeWidget* tree = dialog.trvBackGrounds;
            tree->scrollToItem(hint);
            // Adds the row's left edge, the caption's width in the tree's font and the icon's
            // width, which gives roughly where the text ends. Beyond the viewport's width the
            // caption would be cut off.
            const int captionEnd = tree->visualItemRect(hint).left()
                + tree->fontMetrics().horizontalAdvance(hint->text(0)) + tree->iconSize().width();
            EXPECT_LE(captionEnd, tree->viewport()->width());
        }
        for (const auto& d : damaged) {
            EXPECT_FALSE(dialog.AddOwnPicture(homeFile(d.File))) << d.File;
            EXPECT_EQ(dialog.NodeById(kOwnPicturesGroup)->childCount(), ownBefore) << d.File;
        }
        // A file that does not exist is refused with a message of its own, different from the one
        // for a file that cannot be read as a picture.
        EXPECT_FALSE(dialog.AddOwnPicture(homeFile("missing.png")));
        refusals = messages.Texts();
        EXPECT_EQ(fnSettingsFile().ReadSection("Customized backgrounds"), entries);
        EXPECT_EQ(preference("Customized_Background"), homeFile("rose.png"));
        // Neither the refused files nor the dialog left without OK may touch the background on the
        // table.
        EXPECT_TRUE(gBackgroundBitmap == background);
    });
    EXPECT_EQ(status, 0);
    // The messages follow the order of the damaged files, with the missing one last.
    EXPECT_EQ(refusals,
        (std::vector<std::string> {"Image is not valid: " + homeFile("broken.jpg"),
            "Image is not valid: " + homeFile("broken.png"), "Image is not valid: " + homeFile("empty.bmp"),
            "Customized background image not found: " + homeFile("missing.png")}));
}

TEST_F(AppearanceChoosers, ACardSetPickedIsLoadedAndKeptForTheNextStart)
{
    std::vector<std::string> groups;
    std::vector<std::string> historySets;
    std::string markedAtOpening;
    std::vector<std::string> refusal;
    bool facesChanged = false;
    bool tableChanged = false;
    int status = runWithGame([&] {
        const QImage before = tableShot();
        const QImage aceBefore = gCardBitmaps[0].copy();
        TfrmChooseCards dialog(frmMain);
        dialog.show();
        for (int i = 0; i < dialog.trvCards->topLevelItemCount(); ++i)
            groups.push_back(dialog.trvCards->topLevelItem(i)->text(0).toStdString());
        // Joins the group and the marked set as "General/Modern", so one comparison covers both
        // the tree and the grid. If no set is marked, the first name of the group is used.
        markedAtOpening = dialog.trvCards->currentItem()->text(0).toStdString() + "/"
            + names(*dialog.imgList)[static_cast<std::size_t>(std::max(0, dialog.imgList->Selected()))];
        // The tile shows the set's cards, not a blank tile.
        EXPECT_GT(
            inkedPixels(dialog.imgList->Entries().front().Picture, QRect(25, 10, 85, 115)), 85 * 115 / 10);
        // Choosing another group refills the grid and leaves no set marked there. That is what
        // makes the OK below a refusal.
        dialog.trvCards->setCurrentItem(nodeNamed(dialog.trvCards, "History"));
        historySets = names(*dialog.imgList);
        {
            const TScopedMessageRecorder messages;
            dialog.btnOK->click();
            refusal = messages.Texts();
            // A refused OK must leave the dialog open, as the same dialog is used for the real
            // pick that follows.
            EXPECT_TRUE(dialog.isVisible());
        }
        press(*dialog.imgList, kCardSetGrid, "Medieval");
        keep(dialog.grab().toImage(), "card_set_chooser");
        dialog.btnOK->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // One face stands for the whole set here, and the table picture covers what is drawn from
        // it.
        facesChanged = gCardBitmaps[0] != aceBefore;

        const QImage after = tableShot();
        keep(after, "table_after_card_set");
        tableChanged = after != before;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(groups,
        (std::vector<std::string> {"Animals", "Art", "Children", "Classic", "Flowers", "Fun", "General", "History",
            "Large Print", "People", "Regional", "Royalty", "Scenic", "Seasonal and Events", "Traditional",
            "Customized", "New Cards"}));
    EXPECT_EQ(markedAtOpening, "General/Modern");
    // Without the graphics packs: the built-in set first, then the pack sets by name.
    EXPECT_EQ(historySets,
        (std::vector<std::string> {
            "Medieval", "Copperplate", "Gothic", "Heraldry", "Old Parchment", "Stained Glass"}));
    EXPECT_EQ(refusal, (std::vector<std::string> {"Please select a Card Set."}));
    EXPECT_TRUE(facesChanged);
    EXPECT_TRUE(tableChanged);

    std::string setAtNextStart;
    status = run([&] {
        fnWait(100);
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        setAtNextStart = fnGetSetting(TSettingsStore::CardSet);
        // A screen too narrow for the size forces a smaller one at the start and keeps the chosen set to
        // put back on a wider screen.
        if (setAtNextStart != "011")
            setAtNextStart = fnGetSetting(TSettingsStore::SavedCardSet);
        // The file must name the chosen set in either case, whether or not the size was reduced at
        // this start.
        EXPECT_EQ(preference("Card"), "011");
        EXPECT_EQ(preference("Card_Folder"), "History");
        frmMain->close();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(setAtNextStart, "011");
}

// The tree's groups list the sets of the graphics packs too: grey, and not taken, while their pack is
// missing. "New Cards" itself lists nothing; each of its releases lists the sets it brought.
TEST_F(AppearanceChoosers, PackSetsShowGreyAndAreNotTakenWhileTheirPackIsMissing)
{
    std::vector<std::string> newCards;
    std::vector<std::string> firstRelease;
    std::vector<std::string> traditional;
    bool builtInInColour = false;
    bool packGrey = false;
    bool stayedOpen = false;
    const int status = runWithGame([&] {
        TfrmChooseCards dialog(frmMain);
        dialog.show();
        dialog.trvCards->setCurrentItem(nodeNamed(dialog.trvCards, "New Cards"));
        newCards = names(*dialog.imgList);
        dialog.trvCards->setCurrentItem(nodeNamed(dialog.trvCards, "Release 1"));
        firstRelease = names(*dialog.imgList);
        dialog.trvCards->setCurrentItem(nodeNamed(dialog.trvCards, "Traditional"));
        traditional = names(*dialog.imgList);
        // A reference into the grid's own list, so it should be used before another group is
        // chosen and the list filled again.
        const std::vector<TThumbnail>& tiles = dialog.imgList->Entries();
        // Both tiles are indexed next, so a list of another length ends the body here.
        ASSERT_EQ(tiles.size(), 2U);
        // isGrayscale() is true only if every pixel is grey, so a single coloured pixel is enough
        // to tell the built-in tile from the other.
        builtInInColour = !tiles[0].Picture.isGrayscale();
        packGrey = tiles[1].Picture.isGrayscale();
        keep(dialog.grab().toImage(), "card_set_chooser_packs");
        press(*dialog.imgList, kCardSetGrid, "Baroque");
        const TScopedMessageRecorder messages;
        dialog.btnOK->click();
        // OK on a grey set is refused silently: the dialog stays open and no message appears,
        // unlike OK with no set marked, which asks for one.
        stayedOpen = dialog.isVisible() && messages.Texts().empty();
        dialog.btnCancel->click();
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(newCards.empty());
    EXPECT_EQ(firstRelease, (std::vector<std::string> {"Large Print", "Large Print Classic"}));
    EXPECT_EQ(traditional, (std::vector<std::string> {"English Pattern", "Baroque"}));
    EXPECT_TRUE(builtInInColour) << "the built-in set's tile is its preview picture";
    EXPECT_TRUE(packGrey);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(fnGetSetting(TSettingsStore::HasAdditionalCardsSet), "N");
    EXPECT_EQ(preference("Additional_Cards_Set"), "(missing)") << "nothing was written";
}

TEST_F(AppearanceChoosers, ThePlayersOwnCardSheetIsListedAndTaken)
{
    std::vector<std::string> listed;
    int inked = 0;
    const int status = runWithGame([&] {
        // Plain blue cards of the largest size.
        saveCardSheet("Blue Sheet", QSize(146, 198), QColor(30, 60, 190));
        TfrmChooseCards dialog(frmMain);
        dialog.show();
        dialog.trvCards->setCurrentItem(nodeNamed(dialog.trvCards, "Customized"));
        listed = names(*dialog.imgList);
        // front() on an empty list is undefined, so the body ends early and the comparison of the
        // names after the run reports the failure.
        if (listed.empty())
            return;
        inked = inkedPixels(dialog.imgList->Entries().front().Picture, QRect(25, 10, 85, 115));
        press(*dialog.imgList, kCardSetGrid, "Blue Sheet");
        dialog.btnOK->click();
        EXPECT_EQ(fnGetSetting(TSettingsStore::HasCustomizedCardsSet), "Y");
        EXPECT_EQ(preference("Customized_Cards_Set"), "Blue Sheet");
        EXPECT_EQ(preference("Card_Folder"), "Customized");
        const QImage& face = gCardBitmaps[5];
        // Every card of the sheet has the same colour, so neither the choice of face 5 nor scaling
        // to the table's card size matters.
        EXPECT_TRUE(near(face.pixel(face.width() / 2, face.height() / 2), QColor(30, 60, 190)));
        keep(tableShot(), "table_after_own_card_set");
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(listed, (std::vector<std::string> {"Blue Sheet"}));
    // The sheet contains no white, so all 9775 pixels of the rectangle must count, which also
    // shows that the cards fill it without a gap.
    EXPECT_EQ(inked, 85 * 115);
}

TEST_F(AppearanceChoosers, TheCardSizeButtonSizesTheNextDealOrRefusesAFixedSizeSet)
{
    // Size 'M' is the one expected from slider position 2, which the size dialog is set to below.
    // Changing one means changing the other.
    const TCardSize* chosen = fnFindCardSize('M');
    ASSERT_NE(chosen, nullptr);
    int widthAtNextDeal = 0;
    int heightAtNextDeal = 0;
    bool sizeDialogOnFixedSet = false;
    std::vector<std::string> refusal;
    const int status = runWithGame([&] {
        {
            TfrmChooseCards dialog(frmMain);
            dialog.show();
            keep(dialog.grab().toImage(), "card_set_chooser_toolbar");
            // Arranged before the button is triggered, for the modal size dialog has to be
            // answered while trigger() is still waiting.
            answerNextModal<TfrmChooseCardsSize>([](TfrmChooseCardsSize& size) {
                size.TrackBar1->setValue(2);
                keep(size.grab().toImage(), "card_size_dialog");
                size.btnOK->click();
            });
            dialog.tbSize->trigger();
            // Cancelling the chooser does not take back the size, which was confirmed in its own
            // dialog.
            dialog.btnCancel->click();
        }
        // A new size takes effect with a new deal, so the card width and height are read only
        // after this one.
        fnSelectGame(0, "Klondike", fnGetSetting(TSettingsStore::PlayerName), TGameNumberMode::Draw, true);
        fnWait(100);
        widthAtNextDeal = gCardWidth;
        heightAtNextDeal = gCardHeight;
        keep(tableShot(), "table_after_card_size");

        // A set of the player's own drawn at one size only.
        saveCardSheet("Small Sheet", QSize(85, 115), QColor(200, 40, 40));
        {
            TfrmChooseCards dialog(frmMain);
            dialog.show();
            dialog.trvCards->setCurrentItem(nodeNamed(dialog.trvCards, "Customized"));
            press(*dialog.imgList, kCardSetGrid, "Small Sheet");
            // OK makes the single-size sheet the set in use, and the next chooser opens with it in
            // force.
            dialog.btnOK->click();
        }
        TfrmChooseCards dialog(frmMain);
        dialog.show();
        // Should the size dialog open all the same, it is noted and closed.
        QTimer::singleShot(200, &dialog, [&] {
            if (auto* size = dynamic_cast<TfrmChooseCardsSize*>(QApplication::activeModalWidget())) {
                sizeDialogOnFixedSet = true;
                size->reject();
            }
        });
        const TScopedMessageRecorder messages;
        dialog.tbSize->trigger();
        refusal = messages.Texts();
        // Longer than the 200 of the timer above, so a size dialog that did open has been noticed
        // before the flag is judged.
        fnWait(300);
        dialog.btnCancel->click();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(widthAtNextDeal, chosen->Width);
    EXPECT_EQ(heightAtNextDeal, chosen->Height);
    EXPECT_FALSE(sizeDialogOnFixedSet);
    ASSERT_EQ(refusal.size(), 1U);
    // rfind with position 0 can match only at the start, so this tests the beginning of the
    // message and leaves its further wording free.
    EXPECT_EQ(refusal.front().rfind("You are using a fixed card size.", 0), 0U) << refusal.front();
}

TEST_F(AppearanceChoosers, RandomBackgroundMarksAreChangedAndKeptOnlyOnOk)
{
    using TMarks = std::vector<std::pair<std::string, std::string>>;
    // Opens the file anew on each call, so it sees what has been written and not what a dialog
    // still holds. The marks keep the order of the file, and the comparisons below depend on that
    // order.
    auto storedMarks = [] {
        TMarks marks;
        const C_TIni file(gDataFolder + "Rnd_cfg.dat");
        for (const std::string& key : file.ReadSection("Backgrounds"))
            marks.emplace_back(key, file.ReadString("Backgrounds", key, ""));
        return marks;
    };
    TMarks afterInclude;
    TMarks afterCancel;
    TMarks afterClearAll;
    // Starts as true so that a body which ends before the check makes the test fail.
    bool randomOffWrote = true;
    const int status = runWithGame([&] {
        // Random backgrounds off: no marks to show, and OK leaves the marks file alone.
        {
            fnSetSetting(TSettingsStore::RandomBackground, "N");
            TfrmChooseBackground dialog(frmMain);
            dialog.show();
            EXPECT_FALSE(dialog.pnlRandomBackgrounds->isVisible());
            dialog.btnOK->click();
            randomOffWrote = QFile::exists(QString::fromStdString(gDataFolder + "Rnd_cfg.dat"));
        }
        fnSetSetting(TSettingsStore::RandomBackground, "Y");
        // A mark is "y" or "n", a space and the node's number. This one excludes Leaves before any
        // dialog has written marks.
        C_TIni(gDataFolder + "Rnd_cfg.dat").WriteString("Backgrounds", "Leaves", "n 502");
        {
            TfrmChooseBackground dialog(frmMain);
            dialog.show();
            EXPECT_TRUE(dialog.pnlRandomBackgrounds->isVisible());
            // Never marked: included.
            EXPECT_TRUE(TfrmChooseBackground::Included(nodeNamed(dialog.trvBackGrounds, "Felt")));
            EXPECT_FALSE(TfrmChooseBackground::Included(nodeNamed(dialog.trvBackGrounds, "Leaves")));
            dialog.trvBackGrounds->setCurrentItem(nodeNamed(dialog.trvBackGrounds, "Navy"));
            // The caption names what a click would do, so a background that is included shows
            // "Unselect" with the button pressed in.
            EXPECT_EQ(dialog.btnBackgroundInclude->text(), QStringLiteral("Unselect"));
            EXPECT_TRUE(dialog.btnBackgroundInclude->isChecked());
            dialog.btnBackgroundInclude->click();
            EXPECT_EQ(dialog.btnBackgroundInclude->text(), QStringLiteral("Select"));
            keep(dialog.grab().toImage(), "background_chooser_random");
            // A group takes no mark.
            dialog.trvBackGrounds->setCurrentItem(nodeNamed(dialog.trvBackGrounds, "Colors"));
            EXPECT_FALSE(dialog.btnBackgroundInclude->isEnabled());
            EXPECT_FALSE(dialog.btnBackgroundAll->isEnabled());
            // OK also applies the current node as the background, so the selection is moved off
            // the group to a real picture first.
            dialog.trvBackGrounds->setCurrentItem(nodeNamed(dialog.trvBackGrounds, "Felt"));
            dialog.btnOK->click();
            afterInclude = storedMarks();
        }
        EXPECT_TRUE(QFile::exists(QString::fromStdString(gDataFolder + "Rnd_read.dat")));
        {
            TfrmChooseBackground dialog(frmMain);
            dialog.show();
            // A new dialog must read the mark back from the file, as the one in which it was
            // changed is gone.
            EXPECT_FALSE(TfrmChooseBackground::Included(nodeNamed(dialog.trvBackGrounds, "Navy")));
            dialog.trvBackGrounds->setCurrentItem(nodeNamed(dialog.trvBackGrounds, "Felt"));
            // Would turn Felt from "y 501" to "n 501", which must not reach the file after Cancel.
            dialog.btnBackgroundInclude->click();
            dialog.btnCancel->click();
            afterCancel = storedMarks();
        }
        TfrmChooseBackground dialog(frmMain);
        dialog.show();
        {
            // Answers the question with Yes, without which the marks would not be cleared.
            const TScopedMessageRecorder yes(TMessageResult::Yes);
            dialog.btnBackgroundClear->click();
            EXPECT_EQ(yes.Texts(), std::vector<std::string> {"Clear all?"});
        }
        // Clearing changes the marks in the dialog, and OK is what stores them.
        dialog.btnOK->click();
        afterClearAll = storedMarks();
    });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(randomOffWrote);
    // Only Leaves, excluded beforehand, and Navy, switched off in the dialog, carry an "n". OK
    // writes a mark for every background, so those never touched appear with "y". Blue is
    // 16711680, or 0xFF0000, with the blue part in the highest byte.
    const TMarks expected {{"Felt", "y 501"}, {"Leaves", "n 502"}, {"Pink Silk Hearts", "y 503"},
        {"(Custom color)", "y 1"}, {"Blue", "y 16711680"}, {"Green", "y 32768"}, {"Navy", "n 8388608"},
        {"Olive", "y 32896"}, {"Teal", "y 8421376"}, {"White", "y 16777215"}};
    EXPECT_EQ(afterInclude, expected);
    EXPECT_EQ(afterCancel, expected);
    // Checked before the loop, since an empty file would pass the loop without a single
    // comparison.
    ASSERT_EQ(afterClearAll.size(), expected.size());
    for (const auto& [text, mark] : afterClearAll)
        EXPECT_EQ(mark.front(), 'n') << text;
}
