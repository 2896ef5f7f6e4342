/*
 * Builds and runs the modal about box with the version, the licence text, two links and a button
 * for the newsletter. The constructor creates all controls as children of the dialog and then
 * arranges them in nested layouts. Closing goes through done, which repaints the main window
 * before the dialog's event loop ends.
 */
#include "ui/about_dialog.h"

#include "foundation/help_links.h"
#include "model/advice.h"
#include "play/session/form_updates.h"
#include "rendering/pile_drawing.h"
#include "ui/commands.h"
#include "ui/news_dialog.h"
#include "ui/small_controls.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kCopyrightText = "Copyright (c) 2010 Halvorn. All rights reserved.";
constexpr const char* kLicenceText
    = "This program is free to use. You may copy it and give it to others as long as it is not changed "
      "and nothing is charged for it. It comes without warranty of any kind.";

// Turns each byte into one character, so the text must be Latin-1; UTF-8 text would show every
// multi-byte character as several.
QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

C_TLabel_Link* linkLabel(const std::string& address, const char* name, QWidget* parent)
{
    auto* label = new C_TLabel_Link(latin1(address), parent);
    label->setObjectName(QString::fromLatin1(name));
    // The address is read from the label at the moment of the click, so the text shown is also the
    // target: changing one changes the other.
    QObject::connect(label, &C_TLabel_Link::Clicked, parent,
        [label] { fnOpenLink("HTTP", label->text().toLatin1().toStdString()); });
    return label;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmAbout"));
    std::string caption = "About [Program]";
    // Replaces the placeholder inside the string itself, so this has to run before the caption
    // becomes the window title.
    fnExpandProgramPlaceholders(caption);
    setWindowTitle(latin1(caption));

    auto* imgAbout = new QLabel(this);
    imgAbout->setObjectName(QStringLiteral("imgAbout"));
    imgAbout->setFixedSize(100, 88);
    imgAbout->setAlignment(Qt::AlignCenter);
    imgAbout->setPixmap(QApplication::windowIcon().pixmap(88, 88));
    lblVersion = new QLabel(QString::fromLatin1(kProgramVersionText), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    // The font is copied, changed and set again, because a widget's own font cannot be altered in
    // place.
    QFont bold = lblVersion->font();
    bold.setBold(true);
    lblVersion->setFont(bold);
    auto* copyright = new QLabel(QString::fromLatin1(kCopyrightText), this);
    lblWeb = linkLabel(kFreeSolitaireSite, "lblWeb", this);
    // The page name is joined on without a separator, so the site constant has to end with one.
    lblSupport = linkLabel(std::string(kFreeSolitaireSite) + "support.htm", "lblSupport", this);
    memLic = new QPlainTextEdit(QString::fromLatin1(kLicenceText), this);
    memLic->setObjectName(QStringLiteral("memLic"));
    memLic->setReadOnly(true);
    btnNewsletter = new QPushButton(QStringLiteral("Free Newsletter..."), this);
    btnNewsletter->setObjectName(QStringLiteral("btnNewsletter"));
    // Push buttons in a dialog are auto-default unless told otherwise; switching that off keeps
    // Enter for OK even when this button has the focus.
    btnNewsletter->setAutoDefault(false);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnNewsletter, &QPushButton::clicked, this, [this] { fnShowNewsletter(this); });
    // OK is the cancel button: Escape closes the box as OK does.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::reject);

    auto* links = new QGridLayout;
    links->addWidget(new QLabel(QStringLiteral("Web site:"), this), 0, 0);
    links->addWidget(lblWeb, 0, 1);
    links->addWidget(new QLabel(QStringLiteral("Support:"), this), 1, 0);
    links->addWidget(lblSupport, 1, 1);
    links->setColumnStretch(1, 1);
    auto* text = new QVBoxLayout;
    text->addWidget(lblVersion);
    text->addWidget(copyright);
    text->addSpacing(8);
    text->addLayout(links);
    text->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(imgAbout, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnNewsletter);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The licence box is the only row with a stretch factor, so it takes the height the other rows
    // leave in the fixed window.
    layout->addWidget(memLic, 1);
    layout->addLayout(buttons);
    setFixedSize(464, 290);
    ApplyAdvancedFormStyle();
}

// QDialog sends accept, reject and the window's close button through here, so the repaint happens
// however the box is closed. Hiding comes first so that the box no longer covers the form, the
// back buffer is drawn before the window, and the base call comes last because it ends exec.
void TfrmAbout::done(int result)
{
    hide();
    fnUpdateMainForm();
    fnDrawSelectedCards(DrawSurface::BackBuffer, false);
    fnDrawSelectedCards(DrawSurface::MainWindow, true);
    C_TAdvancedForm::done(result);
}

void fnShowAbout(QWidget* owner)
{
    // The dialog lives on the stack: exec returns only once it is closed, and its child controls
    // are then destroyed with it.
    TfrmAbout about(owner);
    about.exec();
}
