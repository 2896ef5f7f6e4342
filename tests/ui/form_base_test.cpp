/*
 * Checks, on real widgets, how a missing Tahoma face is replaced, how ribbon widths step, which
 * window owns a dialog, and how small controls size, paint and take clicks. The first two tests
 * change globals (gTahomaFont and the main form) and reset them in their last line. Painting is
 * checked through grab(), without showing a window.
 */
#include "ui/fonts.h"
#include "ui/form_base.h"
#include "ui/small_controls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

TEST(FormFonts, TahomaFromTheFontFileOrTheDefaultSansFace)
{
    fnInitFontSubstitution();
    const bool fileThere = QFile::exists(QString::fromLatin1(kTahomaFontFile));
    EXPECT_EQ(gTahomaFont->IsInstalled(), fileThere);
    EXPECT_EQ(fnFormFontFamily(), fileThere ? QStringLiteral("Tahoma") : fnDefaultSansFamily());
    // The load result counts when the font file is missing: a path that does not exist must then
    // not report success.
    EXPECT_FALSE(fnLoadTahomaFont(QStringLiteral("/nonexistent/tahoma.ttf")) && !fileThere);

    C_TAdvancedForm form;
    EXPECT_EQ(form.font().family(), fnFormFontFamily());
    EXPECT_EQ(form.font().pointSize(), kDesignFontPoints);

    // Without the face, the form and its controls designed in it change; a control in another face keeps it.
    gTahomaFont->SetName("Kestrow Missing Face");
    gTahomaFont->CheckInstalled();
    ASSERT_FALSE(gTahomaFont->IsInstalled());
    QDialog dialog;
    dialog.setFont(QFont(QStringLiteral("Tahoma"), 8));
    auto* label = new QLabel(QStringLiteral("a"), &dialog);
    label->setFont(QFont(QStringLiteral("Tahoma"), 10));
    auto* arial = new QCheckBox(QStringLiteral("b"), &dialog);
    arial->setFont(QFont(QStringLiteral("Arial"), 9));
    // The last argument is added to the size of each replaced font: 8 becomes 9 and 10 becomes 11,
    // while the Arial box stays at 9.
    fnReplaceFormFont(&dialog, QStringLiteral("Tahoma"), QStringLiteral("Segoe UI"), 1);
    EXPECT_EQ(dialog.font().family(), QStringLiteral("Segoe UI"));
    EXPECT_EQ(dialog.font().pointSize(), 9);
    EXPECT_EQ(label->font().family(), QStringLiteral("Segoe UI"));
    EXPECT_EQ(label->font().pointSize(), 11);
    EXPECT_EQ(arial->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(arial->font().pointSize(), 9);
    fnInitFontSubstitution();
}

TEST(FormFonts, RibbonButtonWidthsAndDialogOwners)
{
    // The pairs sit on the edges of the steps: 32 still gives 70 and 33 already 80; 47 gives 95
    // and 48 gives 0.
    const std::pair<int, int> widths[]
        = {{0, 70}, {32, 70}, {33, 80}, {36, 80}, {38, 85}, {40, 85}, {47, 95}, {48, 0}};
    for (const auto& [text, width] : widths)
        EXPECT_EQ(fnRibbonButtonWidth(text), width) << text;

    EXPECT_EQ(fnDialogOwner(nullptr), nullptr);
    QWidget main;
    fnSetMainForm(&main);
    // The constructor takes the main form as parent, so fnSetMainForm comes first. Declared after
    // main, this stack object is destroyed before main could delete it as a child.
    C_TAdvancedForm owned;
    EXPECT_EQ(owned.parentWidget(), &main);
    QWidget opener;
    auto* child = new QWidget(&opener);
    EXPECT_EQ(fnDialogOwner(child), &opener);
    fnSetMainForm(nullptr);
}

TEST(SmallControls, IconDrawTakesTheListSizeAndForgetsAFreedList)
{
    C_TIConDraw icon;
    EXPECT_EQ(icon.size(), QSize(50, 20));
    icon.resize(100, 100);
    icon.SetImageIndex(0);
    EXPECT_EQ(icon.size(), QSize(100, 100)); // no list: the layout size stays

    auto list = std::make_unique<C_TImageList>(QSize(24, 24));
    QImage red(24, 24, QImage::Format_RGB32);
    red.fill(Qt::red);
    list->Add(red);
    icon.SetImages(list.get());
    EXPECT_EQ(icon.size(), QSize(24, 24));
    EXPECT_EQ(icon.grab().toImage().pixelColor(5, 5), QColor(Qt::red));
    // Freed while the icon still uses it: Images() must turn null, and the grab below repaints
    // with no list.
    list.reset();
    EXPECT_EQ(icon.Images(), nullptr);
    icon.grab();

    C_TLabel_Link link(QStringLiteral("Clear values..."));
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    int clicked = 0;
    QObject::connect(&link, &C_TLabel_Link::Clicked, [&clicked] { ++clicked; });
    link.resize(80, 20);
    // A left release inside the 80 by 20 label counts as a click without a press before it.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&link, &release);
    EXPECT_EQ(clicked, 1);

    C_TPanel panel;
    panel.SetColor(QColor(10, 20, 30));
    panel.resize(10, 10);
    EXPECT_EQ(panel.grab().toImage().pixelColor(5, 5), QColor(10, 20, 30));
}
