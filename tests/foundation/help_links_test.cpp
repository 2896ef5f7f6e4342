/*
 * Checks how help addresses, web and mail links and file names are built, and what happens when
 * they are opened. The tests of names and links compare returned strings. The opening tests swap
 * the desktop's link opener for a recorder, so no browser or mail program starts. The window tests
 * go through fnHtmlHelp with a small fixture bundle and inspect the window it returns, which is
 * one shared window that later calls reuse. That window, the link opener and the override cursor
 * are global state, so the helpers here restore or free what they touch and some tests check that
 * nothing is left behind.
 */
#include "foundation/files.h"
#include "foundation/help_links.h"
#include "platform/window/help_window.h"
#include "platform/message_box.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests append "::/" and a page path to this file name to address a page; without that suffix
// the name addresses the bundle as a whole.
const std::string kFixtureHelpFile = std::string(KESTROW_FIXTURE_DIR) + "/help_fixture.chm";

// Records the links handed to the desktop instead of opening them.
class TRecordedLinks {
public:
    // The answer is what the code under test gets back from the desktop, so false plays a desktop
    // that refuses. The link is recorded in both cases.
    explicit TRecordedLinks(bool answer = true)
    {
        // The setter returns the opener it replaces, which is kept for the destructor. The lambda
        // holds the address of this object, so the object must stay where it is while it is
        // installed.
        FPrevious = fnSetUrlOpener([this, answer](const QUrl& url) {
            Urls.push_back(url);
            return answer;
        });
    }
    // Putting the old opener back here, before the members are destroyed, keeps a later call from
    // writing into a dead Urls list.
    ~TRecordedLinks() { fnSetUrlOpener(FPrevious); }
    // A copy would restore the previous opener a second time, and the installed lambda would still
    // write to the original.
    TRecordedLinks(const TRecordedLinks&) = delete;
    TRecordedLinks& operator=(const TRecordedLinks&) = delete;

    std::vector<QUrl> Urls;

private:
    TUrlOpener FPrevious;
};

// Window tests share one way of opening pages and one message recorder. Many of them check that
// the recorder stayed empty, because page problems belong in the window and not in a message box.
class HelpWindowTest : public ::testing::Test {
protected:
    // The help window outlives the call that opened it. Freeing it after each test keeps its page
    // and its back history out of the next one.
    void TearDown() override { fnFreeHelpWindow(); }

    // An empty page gives the bare file address. The result is null when fnHtmlHelp returns null,
    // so callers assert on it before using the window.
    static C_THelpWindow* show(const std::string& page, int command = HH_DISPLAY_TOPIC, int data = 0)
    {
        const std::string address = page.empty() ? kFixtureHelpFile : kFixtureHelpFile + "::/" + page;
        return qobject_cast<C_THelpWindow*>(fnHtmlHelp(nullptr, address, command, data));
    }

    TScopedMessageRecorder FMessages;
};

} // namespace

TEST(FileSafeNameTest, ReplacesAndRemovesInOrder)
{
    // Spaces and hyphens become underscores, while apostrophes, brackets and full stops are
    // dropped: "Baker's Dozen (2-deck)." gives "Bakers_Dozen_2_deck". Other signs such as "&", "/"
    // and "+" stay. Nothing is trimmed or merged, so two spaces give two underscores.
    const struct {
        std::string Name;
        std::string Expected;
    } cases[] = {
        {"Baker's Dozen (2-deck).", "Bakers_Dozen_2_deck"},
        {"Only-One-Left (4x4)", "Only_One_Left_4x4"},
        {"Put-Them-In-Order (5x5)", "Put_Them_In_Order_5x5"},
        {"Tower of Hanoi", "Tower_of_Hanoi"},
        {"A&B/C+D", "A&B/C+D"},
        {"  ", "__"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fnFileSafeName(c.Name), c.Expected) << c.Name;
}

TEST(HelpAddressTest, GamePageAndIndexLieInTheProgramFolder)
{
    // The name is appended without a separator, so fnProgramFolder() has to end in one.
    const std::string file = fnProgramFolder() + "kestrow.chm";
    EXPECT_EQ(fnHelpFilePath(), file);
    EXPECT_EQ(fnHelpIndexAddress(), file + "::/html_files/index.htm");
    EXPECT_EQ(
        fnGameHelpAddress("Baker's Dozen (2-deck)."), file + "::/html_files/games/Bakers_Dozen_2_deck.htm");
}

TEST(HelpContextTest, EveryContextNumberShowsASectionOfTheIndexPage)
{
    // This is the index page of the program's own help source, not the fixture, so a renamed or
    // removed anchor there fails this test.
    QFile index(QStringLiteral(KESTROW_FIXTURE_SOURCE_DIR "/../../data/help/html_files/index.htm"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString html = QString::fromLatin1(index.readAll());

    // The list is kept by hand; a context number added to the mapping is checked here only once it
    // is added to this list too.
    const int numbers[] = {1007, 1008, 1009, 1010, 1012, 1019, 1205, 1206, 2005, 4004, 4005, 4006, 4007, 4009,
        4013, 4014, 4015, 4017, 5935};
    for (const int context : numbers) {
        const std::string page = fnHelpContextPage(context);
        // rfind with position 0 is a test for "starts with". It must stop the test on failure,
        // since the anchor below is cut out after the "#".
        ASSERT_EQ(page.rfind("html_files/index.htm#", 0), 0u) << context;
        const QString anchor = QString::fromStdString(page.substr(page.find('#') + 1));
        EXPECT_TRUE(html.contains(QStringLiteral("name=\"%1\"").arg(anchor))) << context << " " << page;
    }
    // Numbers without a section of their own fall back to the top of the index page, with no
    // anchor.
    EXPECT_EQ(fnHelpContextPage(0), "html_files/index.htm");
    EXPECT_EQ(fnHelpContextPage(9999), "html_files/index.htm");
}

TEST(BuildLinkTest, PrefixesAndEncodesByKind)
{
    const struct {
        std::string Kind;
        std::string Text;
        std::string Expected;
    } cases[] = {
        {"http", "www.example.com/download.htm", "http://www.example.com/download.htm"},
        {"HTTP", "http://www.example.com", "http://www.example.com"},
        {"Http", "https://www.example.com", "https://www.example.com"},
        {"HTTP", "HTTPS://www.example.com", "HTTPS://www.example.com"},
        {"HTTP", "httpx.example.com", "http://httpx.example.com"},
        {"EMAIL", "support@example.com", "mailto:support@example.com"},
        {"email", "news@example.com?subject=Subscribe Newsletter - Name: Jo & Al - Email: jo@example.com",
            "mailto:news@example.com?subject=Subscribe%20Newsletter%20-%20Name%3A%20Jo%20%26%20Al%20-%20"
            "Email%3A%20jo%40example.com"},
        {"EMAIL", "a@example.com?subject=100% sure?&body=Line one\r\nCaf\xE9",
            "mailto:a@example.com?subject=100%25%20sure%3F&body=Line%20one%0D%0ACaf%C3%A9"},
        {"FTP", "ftp.example.com", ""},
        {"", "www.example.com", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fnBuildLink(c.Kind, c.Text), c.Expected) << c.Kind << " " << c.Text;
}

TEST(OpenLinkTest, HandsTheLinkToTheDesktop)
{
    TScopedMessageRecorder messages;
    TRecordedLinks links;
    EXPECT_TRUE(fnOpenLink("http", "www.example.com"));
    EXPECT_TRUE(fnOpenLink("EMAIL", "news@example.com?subject=Hello there"));
    ASSERT_EQ(links.Urls.size(), 2u);
    EXPECT_EQ(links.Urls[0].toString(), QStringLiteral("http://www.example.com"));
    EXPECT_EQ(links.Urls[1].scheme(), QStringLiteral("mailto"));
    // The default text form of a QUrl shows %20 as a plain space, so the encoded form is compared
    // to see what was really handed over.
    EXPECT_EQ(links.Urls[1].toString(QUrl::FullyEncoded),
        QStringLiteral("mailto:news@example.com?subject=Hello%20there"));
    EXPECT_TRUE(messages.Messages().empty());
    // A wait cursor set during the call must be gone again, or the whole program would keep
    // showing it.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(OpenLinkTest, UnknownKindShowsErrorAndOpensNothing)
{
    TScopedMessageRecorder messages;
    TRecordedLinks links;
    EXPECT_FALSE(fnOpenLink("FTP", "ftp.example.com"));
    EXPECT_TRUE(links.Urls.empty());
    EXPECT_EQ(messages.Texts(), std::vector<std::string> {"Error in parameters"});
}

TEST(OpenLinkTest, RefusedLinkGivesFalseWithoutMessage)
{
    TScopedMessageRecorder messages;
    TRecordedLinks links(false);
    EXPECT_FALSE(fnOpenLink("HTTP", "www.example.com"));
    // The link was handed over once, so the false result is the desktop's answer and not a failure
    // to build the link.
    EXPECT_EQ(links.Urls.size(), 1u);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST(ShellExecuteTest, OpensFilesInTheFolderAndRefusesEmptyNames)
{
    TRecordedLinks links;
    // The recorder accepts whatever it is given, so neither the folder nor the file has to exist.
    EXPECT_EQ(fnShellExecuteBusy("readme.txt", "", "/tmp/kestrow", SW_SHOWNOACTIVATE), SHELL_RESULT_OPENED);
    EXPECT_EQ(fnShellExecuteBusy("C:\\not\\here.txt", "", "", SW_SHOWNOACTIVATE), SHELL_RESULT_OPENED);
    // An empty name fails although the folder is valid, and nothing reaches the opener: only two
    // links are counted below.
    EXPECT_EQ(fnShellExecuteBusy("", "", "/tmp", SW_SHOWNOACTIVATE), SHELL_RESULT_FAILED);
    ASSERT_EQ(links.Urls.size(), 2u);
    EXPECT_EQ(links.Urls[0], QUrl::fromLocalFile(QStringLiteral("/tmp/kestrow/readme.txt")));
    EXPECT_TRUE(links.Urls[1].isLocalFile());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(HelpWindowTest, ShowsAGamePageWithItsTitleTextAndPicture)
{
    C_THelpWindow* window = show("html_files/games/Four_Sums.htm");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Browser()->PageFound());
    EXPECT_EQ(window->Browser()->documentTitle(), QStringLiteral("Four Sums"));
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Four Sums")));
    EXPECT_TRUE(window->Browser()->toPlainText().contains(QStringLiteral("Rules of the fixture game.")));

    // The page names its picture in another case than the bundle stores it. Laying the page out
    // decodes the picture; a picture not yet laid out comes as its bytes.
    const QVariant picture = window->Browser()->document()->resource(
        QTextDocument::ImageResource, QUrl(QStringLiteral("../Images/dot.xpm")));
    const QImage image = picture.userType() == QMetaType::QByteArray ? QImage::fromData(picture.toByteArray())
                                                                     : picture.value<QPixmap>().toImage();
    // A picture that was not found or not decoded would be a null image of size 0 by 0.
    EXPECT_EQ(image.size(), QSize(2, 2));
    EXPECT_TRUE(FMessages.Messages().empty());
}

TEST_F(HelpWindowTest, FindsPagesWithoutRegardToCase)
{
    // The address differs from the stored path in its separators as well as its case, so both are
    // covered.
    C_THelpWindow* window = show("HTML_Files\\Games\\four_sums.HTM");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Browser()->PageFound());
    EXPECT_EQ(window->Browser()->documentTitle(), QStringLiteral("Four Sums"));
}

TEST_F(HelpWindowTest, ContextNumberAndBareFileShowTheIndexPage)
{
    // The page part is empty, so the context number alone picks the page and the anchor.
    C_THelpWindow* window = show("", HH_HELP_CONTEXT, 4005);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Browser()->documentTitle(), QStringLiteral("Fixture Contents"));
    EXPECT_EQ(window->Browser()->source().fragment(), QStringLiteral("undo-redo"));

    // The same window comes back, and the anchor left by the context call must be cleared.
    EXPECT_EQ(show(""), window);
    EXPECT_EQ(window->Browser()->documentTitle(), QStringLiteral("Fixture Contents"));
    EXPECT_TRUE(window->Browser()->source().fragment().isEmpty());
}

TEST_F(HelpWindowTest, BackForwardAndContentsNavigateOneReusedWindow)
{
    C_THelpWindow* window = show("html_files/index.htm");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->BackAction()->isEnabled());

    // A relative link of the index page leads to the game page.
    window->Browser()->setSource(QUrl(QStringLiteral("games/Four_Sums.htm")));
    EXPECT_EQ(window->Browser()->documentTitle(), QStringLiteral("Four Sums"));
    // Triggering a disabled action does nothing, so the test stops here rather than failing later
    // with a misleading title.
    ASSERT_TRUE(window->BackAction()->isEnabled());

    window->BackAction()->trigger();
    EXPECT_EQ(window->Browser()->documentTitle(), QStringLiteral("Fixture Contents"));
    ASSERT_TRUE(window->ForwardAction()->isEnabled());
    window->ForwardAction()->trigger();
    EXPECT_EQ(window->Browser()->documentTitle(), QStringLiteral("Four Sums"));

    window->ContentsAction()->trigger();
    EXPECT_EQ(window->Browser()->documentTitle(), QStringLiteral("Fixture Contents"));

    EXPECT_EQ(show("html_files/games/Four_Sums.htm"), window);
}

TEST_F(HelpWindowTest, MissingPageIsReportedInTheWindow)
{
    C_THelpWindow* window = show("html_files/games/No_Such_Game.htm");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->Browser()->PageFound());
    EXPECT_EQ(window->Browser()->documentTitle(), QStringLiteral("Page not found"));
    EXPECT_TRUE(window->Browser()->toPlainText().contains(QStringLiteral("No_Such_Game.htm")));
    EXPECT_TRUE(FMessages.Messages().empty());

    // Leaving the error page has to reset the page-found state as well as the title.
    window->ContentsAction()->trigger();
    EXPECT_TRUE(window->Browser()->PageFound());
    EXPECT_EQ(window->Browser()->documentTitle(), QStringLiteral("Fixture Contents"));
}

TEST_F(HelpWindowTest, MissingOrDamagedHelpFileGivesAMessage)
{
    const std::string missing = std::string(KESTROW_FIXTURE_DIR) + "/no_such_help.chm";
    EXPECT_EQ(fnHtmlHelp(nullptr, missing + "::/html_files/index.htm", HH_DISPLAY_TOPIC, 0), nullptr);
    ASSERT_EQ(FMessages.Texts().size(), 1u);
    // The message names the bundle alone, without the page part of the address.
    EXPECT_EQ(FMessages.Texts()[0], "Cannot open the help file: " + missing);

    // A file that is not a bundle at all.
    const std::string damaged
        = std::string(KESTROW_FIXTURE_SOURCE_DIR) + "/bundles/help_fixture.chm/html_files/index.htm";
    // An ordinary HTML page is passed as the bundle, so the file opens but its content cannot be
    // read as help.
    EXPECT_EQ(fnHtmlHelp(nullptr, damaged, HH_HELP_CONTEXT, 4005), nullptr);
    // The recorder keeps counting through the test, so this is the message above plus one more.
    EXPECT_EQ(FMessages.Texts().size(), 2u);
}

TEST_F(HelpWindowTest, UnknownCommandShowsNothing)
{
    // Other tests open this same page, so the null result comes from the command alone.
    EXPECT_EQ(show("html_files/index.htm", 4, 0), nullptr);
    EXPECT_TRUE(FMessages.Messages().empty());
}
