/*
 * These tests check the plain message boxes and the advice boxes, first as widgets built directly
 * and then through the presenter path, where a blocking call opens a modal dialog. The direct
 * tests send key events and click buttons, then read the stored result. The modal tests queue a
 * zero timer before the blocking call, because only the dialog's own event loop can run the
 * answer. Presenters outlast a test, so those that install one clear it at the end.
 */
#include "ui/message_boxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The text carries a bare carriage return, so that the label check can show it arriving as a
// newline.
TMessageRequest request(TMessageButtons buttons, const char* caption = "")
{
    TMessageRequest r;
    r.Caption = caption;
    r.Text = "First line\rsecond line";
    r.Buttons = buttons;
    return r;
}

// A key press as the keyboard delivers it to the box.
void press(QWidget& box, int key)
{
    // sendEvent delivers the key before it returns, so visibility and result can be checked on the
    // next line without running an event loop.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &event);
}

} // namespace

// Escape picks the least committing button of each set: Cancel where there is one, No for YesNo,
// and the only button, Ok, when nothing else is offered.
TEST(MessageBoxes, StandardBoxesHaveTheirDefaultAndEscapeButtons)
{
    struct Case {
        TMessageButtons Buttons;
        std::vector<TMessageResult> Shown;
        TMessageResult Default;
        TMessageResult Escape;
    };
    const Case cases[] = {
        {TMessageButtons::Ok, {TMessageResult::Ok}, TMessageResult::Ok, TMessageResult::Ok},
        {TMessageButtons::OkCancel, {TMessageResult::Ok, TMessageResult::Cancel}, TMessageResult::Ok,
            TMessageResult::Cancel},
        {TMessageButtons::YesNo, {TMessageResult::Yes, TMessageResult::No}, TMessageResult::Yes,
            TMessageResult::No},
        {TMessageButtons::YesNoCancel, {TMessageResult::Yes, TMessageResult::No, TMessageResult::Cancel},
            TMessageResult::Yes, TMessageResult::Cancel},
    };
    for (const Case& c : cases) {
        TfrmMessageBox box(request(c.Buttons, "Kestrow"));
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Kestrow"));
        EXPECT_EQ(box.MessageLabel()->text(), QStringLiteral("First line\nsecond line"));
        // Counting the child buttons catches an extra one, which looking up the expected results
        // by name would miss.
        EXPECT_EQ(box.findChildren<QPushButton*>().size(), static_cast<qsizetype>(c.Shown.size()));
        EXPECT_EQ(box.DefaultButton(), box.Button(c.Default));
        EXPECT_TRUE(box.DefaultButton()->isDefault());
        EXPECT_EQ(box.EscapeButton(), box.Button(c.Escape));
        // A box tells the window system its buttons itself: a close box and no minimize or maximize.
        const Qt::WindowFlags flags = box.windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Escape answers with the escape button.
        box.show();
        press(box, Qt::Key_Escape);
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.Result(), c.Escape);
    }
}

TEST(MessageBoxes, TheInstalledPresenterShowsTheDialogModally)
{
    fnInstallMessageBoxes();
    // The timer must be queued before the call below, which does not return until the box is
    // answered. It fires once the box is the active modal window and clicks No, which is neither
    // the default nor the escape button of YesNoCancel, so the result can come only from this
    // click.
    QTimer::singleShot(0, [] {
        auto* box = dynamic_cast<TfrmMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->Button(TMessageResult::No)->click();
    });
    EXPECT_EQ(fnShowMessageBox(request(TMessageButtons::YesNoCancel)), TMessageResult::No);
    setMessagePresenter({});
    fnSetAdvicePresenter(nullptr);
}

TEST(MessageBoxes, AdviceBoxesAnswerAndCarryTheCheckBox)
{
    struct Case {
        int Form;
        const char* Title;
        const char* OkCaption;
        bool HasNo;
    };
    // Each request carries the same caption, yet only form 3 uses it as its title. Forms 1 and 2
    // show "Information" and have no second button, so btnCancel is null there.
    const Case cases[] = {
        {1, "Information", "OK", false},
        {2, "Information", "OK", false},
        {3, "Customized card size too large", "Yes", true},
    };
    for (const Case& c : cases) {
        TAdviceRequest r;
        r.Form = c.Form;
        r.Caption = "Customized card size too large";
        r.Text = "Resize the cards?";
        TfrmMsgAdvice box(r);
        EXPECT_EQ(box.windowTitle(), QString::fromLatin1(c.Title)) << c.Form;
        EXPECT_EQ(box.btnOK->text(), QString::fromLatin1(c.OkCaption)) << c.Form;
        EXPECT_EQ(box.btnCancel != nullptr, c.HasNo) << c.Form;
        EXPECT_EQ(box.chkNotDisplay->text(), QStringLiteral("&Don't show this message box again"));
        EXPECT_FALSE(box.chkNotDisplay->isChecked());
        // Return would click a default button, so OK must not be one if the box is to survive the
        // key presses below.
        EXPECT_FALSE(box.btnOK->isDefault());
        EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowCloseButtonHint)) << c.Form;
        // Neither Escape nor Enter closes the box: only a button does.
        box.show();
        press(box, Qt::Key_Escape);
        press(box, Qt::Key_Return);
        EXPECT_TRUE(box.isVisible()) << c.Form;
        EXPECT_FALSE(box.AdviceResult());
        // A refusal leaves AdviceResult at false, the value it had before any answer, so for form
        // 3 it is the closing of the box that proves the click was taken. Forms without btnCancel
        // are left through OK, which turns the result to true.
        if (box.btnCancel != nullptr) {
            box.btnCancel->click();
            EXPECT_FALSE(box.AdviceResult());
        } else {
            box.btnOK->click();
            EXPECT_TRUE(box.AdviceResult());
        }
        EXPECT_FALSE(box.isVisible()) << c.Form;
    }
}

TEST(MessageBoxes, AQuestionWithLayoutTwoGrowsForALongMessage)
{
    TAdviceRequest r;
    r.Form = 3;
    r.Text = std::string(40, 'x');
    TfrmMsgAdvice shortBox(r);
    shortBox.adjustSize();
    r.Text.clear();
    // Thirty copies of a 48-character sentence make 1440 characters, against 40 in the short box,
    // so the text has to wrap over many lines.
    for (int i = 0; i < 30; ++i)
        r.Text += "The cards of this size do not fit on the table. ";
    r.LayoutMode = 2;
    TfrmMsgAdvice longBox(r);
    longBox.adjustSize();
    EXPECT_GT(longBox.height(), shortBox.height() + 40);
    // heightForWidth gives the height the wrapped text needs at a width of 265; a lower label
    // would cut off the end of the message.
    EXPECT_GE(longBox.lblMessage->height(), longBox.lblMessage->heightForWidth(265));
}

TEST(MessageBoxes, TheAdviceOpenerStoresTheTickedCheckBox)
{
    fnSetAdvicePresenter(&fnPresentAdviceForm);
    QTimer::singleShot(0, [] {
        auto* box = dynamic_cast<TfrmMsgAdvice*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->chkNotDisplay->setChecked(true);
        box->btnCancel->click();
    });
    // Form 3 is needed here because the timer clicks btnCancel, which the other forms lack. The
    // tick must come back even though the answer is no: the two parts of the answer are
    // independent.
    TAdviceRequest r;
    r.Form = 3;
    r.Text = "Resize?";
    const TAdviceAnswer answer = fnPresentAdviceForm(r);
    EXPECT_FALSE(answer.Yes);
    EXPECT_TRUE(answer.DontShowAgain);
    fnSetAdvicePresenter(nullptr);
}
