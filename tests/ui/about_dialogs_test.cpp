/*
 * Clicks through the about box, the upgrade screen and the newsletter sign-up as a player would,
 * and checks the addresses they ask to open. Tests that open links first put a recorder in place
 * of the program's URL opener, so a click ends as an entry in a list. The recorder has to exist
 * before the first click. The sign-up test also records message boxes, while the mail subject is
 * checked directly, without a dialog.
 */
#include "foundation/help_links.h"
#include "platform/message_box.h"
#include "ui/about_dialog.h"
#include "ui/news_dialog.h"
#include "ui/small_controls.h"
#include "ui/upgrade_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Records the links the dialogs open instead of starting a browser or a mail program.
class LinkRecorder {
public:
    // fnSetUrlOpener hands back the opener it replaces. The new one captures this, so the object
    // must not move while installed, which is why copying is deleted.
    LinkRecorder()
        : mPrevious(fnSetUrlOpener([this](const QUrl& url) {
            Opened.push_back(url.toString().toStdString());
            return true;
        }))
    {
    }
    ~LinkRecorder() { fnSetUrlOpener(mPrevious); }
    LinkRecorder(const LinkRecorder&) = delete;
    LinkRecorder& operator=(const LinkRecorder&) = delete;

    std::vector<std::string> Opened;

private:
    // Put back by the destructor, so that later tests never call into a destroyed recorder.
    TUrlOpener mPrevious;
};

} // namespace

TEST(AboutDialogs, TheAboutBoxNamesTheProgramAndOpensItsLinks)
{
    LinkRecorder links;
    TfrmAbout about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Kestrow Card Games 2010"));
    EXPECT_EQ(about.lblVersion->text(), QString::fromLatin1(kProgramVersionText));
    QTest::mouseClick(about.lblWeb, Qt::LeftButton);
    QTest::mouseClick(about.lblSupport, Qt::LeftButton);
    // Stops the test here when a click opened nothing, since the list is indexed next.
    ASSERT_EQ(links.Opened.size(), 2u);
    EXPECT_EQ(links.Opened[0], "http://" + about.lblWeb->text().toStdString());
    EXPECT_EQ(links.Opened[1], "http://" + about.lblSupport->text().toStdString());
}

TEST(AboutDialogs, EveryAreaOfTheUpgradeScreenOpensAPage)
{
    LinkRecorder links;
    TfrmUpgrade upgrade;
    for (const TfrmUpgrade::TArea& area : upgrade.Areas()) {
        QWidget* widget = upgrade.findChild<QWidget*>(QString::fromLatin1(area.Name));
        ASSERT_NE(widget, nullptr) << area.Name;
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    ASSERT_EQ(links.Opened.size(), upgrade.Areas().size());
    for (const std::string& link : links.Opened)
        EXPECT_TRUE(link.starts_with("http://")) << link;
}

TEST(AboutDialogs, TheNewsletterSubjectHoldsTheNameOnlyWhenGiven)
{
    struct Case {
        const char* Name;
        const char* Email;
        const char* Subject;
    };
    // Spaces around the address are dropped, and a name of spaces only counts as no name.
    const Case cases[] = {
        {"Ann Lee", "ann@mail.example  ",
            "?subject=Subscribe Orvella Newsletter -  Name: Ann Lee -  Email: ann@mail.example"},
        {"", "ann@mail.example", "?subject=Subscribe Orvella Newsletter -  Email: ann@mail.example"},
        {"   ", "ann@mail.example", "?subject=Subscribe Orvella Newsletter -  Email: ann@mail.example"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fnNewsletterSubject(c.Name, c.Email), c.Subject) << c.Name;
}

TEST(AboutDialogs, TheSignUpRefusesABadAddressAndMailsAGoodOne)
{
    LinkRecorder links;
    TScopedMessageRecorder messages;
    TfrmNews2 signUp;
    // Without a delay the dialog is already closed when click() returns, which the visibility
    // check after the good address relies on.
    signUp.CloseDelayMs = 0;
    signUp.show();
    for (const char* bad : {"ann.mail.example", "ann@mail..example", "ann@a.b"}) {
        signUp.edtEmail->setText(QString::fromLatin1(bad));
        signUp.btnOK->click();
        EXPECT_TRUE(signUp.isVisible()) << bad;
    }
    // One message for each bad address, in a dialog that stays open throughout.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(3, "Email address is not correct."));
    EXPECT_TRUE(links.Opened.empty());

    signUp.edtName->setText(QStringLiteral("Ann"));
    signUp.edtEmail->setText(QStringLiteral("ann@mail.example"));
    signUp.btnOK->click();
    EXPECT_FALSE(signUp.isVisible());
    EXPECT_EQ(signUp.result(), QDialog::Accepted);
    ASSERT_EQ(links.Opened.size(), 1u);
    EXPECT_TRUE(links.Opened[0].starts_with("mailto:" + signUp.NewsletterAddress + "?subject="))
        << links.Opened[0];
}
