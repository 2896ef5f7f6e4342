/*
 * Fits forms to the fonts and screen density of the system. A form's constructor sets the design
 * font and applies the style once, when only the form itself exists; ApplyAdvancedFormStyle
 * applies it again after a dialog has built its controls, so the steps here have to stand being
 * repeated. The substitution fonts are shared globals set up on first need, and the main window
 * pointer is shared by the dialogs that have no owner.
 */
#include "ui/form_base.h"

#include "foundation/files.h"
#include "ui/fonts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVariant>

std::unique_ptr<C_TAdvancedFontClass> gTahomaFont;
std::unique_ptr<C_TAdvancedFontClass> gSegoeUIFont;

namespace {

QPointer<QWidget>& mainForm()
{
    // A QPointer turns null by itself when the window is destroyed.
    static QPointer<QWidget> form;
    return form;
}

// The kinds of control whose own font follows the substitution; a table stands for the sort grid and a
// plain frame for a panel.
bool takesSubstitution(const QWidget* widget)
{
    // The casts accept derived classes too, but the frame test compares the exact class: QLabel
    // and many other widgets derive from QFrame and would otherwise count as panels.
    return qobject_cast<const QLabel*>(widget) != nullptr || qobject_cast<const QGroupBox*>(widget) != nullptr
        || qobject_cast<const QAbstractButton*>(widget) != nullptr
        || qobject_cast<const QTabWidget*>(widget) != nullptr
        || qobject_cast<const QStackedWidget*>(widget) != nullptr
        || qobject_cast<const QComboBox*>(widget) != nullptr
        || qobject_cast<const QTableView*>(widget) != nullptr
        || widget->metaObject() == &QFrame::staticMetaObject;
}

} // namespace

void C_TAdvancedFontClass::CheckInstalled()
{
    mInstalled = fnIsFontInstalled(mName);
}

void fnInitFontSubstitution()
{
    // Has to precede CheckInstalled, which records the answer once and would otherwise miss the
    // face this file adds.
    fnLoadTahomaFont();
    gTahomaFont = std::make_unique<C_TAdvancedFontClass>();
    gTahomaFont->SetName(kDesignFontFace);
    gTahomaFont->SetSizeDelta(0);
    gTahomaFont->CheckInstalled();
    gSegoeUIFont = std::make_unique<C_TAdvancedFontClass>();
    gSegoeUIFont->SetName("Segoe UI");
    gSegoeUIFont->SetSizeDelta(1);
}

void fnFreeFontSubstitution()
{
    gTahomaFont.reset();
    gSegoeUIFont.reset();
}

void fnReplaceFormFont(QWidget* form, const QString& oldFace, const QString& newFace, int delta)
{
    if (form == nullptr) {
        return;
    }
    QFont formFont = form->font();
    formFont.setFamily(newFace);
    formFont.setPointSize(formFont.pointSize() + delta);
    form->setFont(formFont);
    // A control without a font of its own follows the form's font; one with its own font in the old
    // face is changed the same way, and one in another face keeps it.
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (!control->testAttribute(Qt::WA_SetFont) || !takesSubstitution(control)) {
            continue;
        }
        QFont font = control->font();
        if (font.family().compare(oldFace, Qt::CaseInsensitive) != 0) {
            continue;
        }
        font.setFamily(newFace);
        // A font sized in pixels reports -1 points, so it keeps its size and changes only the
        // face.
        if (font.pointSize() > 0) {
            font.setPointSize(font.pointSize() + delta);
        }
        control->setFont(font);
    }
}

void fnSubstituteFormFonts(QWidget* form)
{
    if (!gTahomaFont) {
        fnInitFontSubstitution();
    }
    if (!gTahomaFont->IsInstalled()) {
        // A delta of 0 keeps repeated calls from growing the text.
        fnReplaceFormFont(form, QString::fromLatin1(kDesignFontFace), fnDefaultSansFamily(), 0);
    }
}

int fnRibbonButtonWidth(int textWidth)
{
    // Each limit belongs to the smaller width: 36 gives 80, 37 gives 85, and from 48 on the answer
    // is 0.
    if (textWidth <= 32)
        return 70;
    if (textWidth <= 36)
        return 80;
    if (textWidth <= 40)
        return 85;
    if (textWidth <= 47)
        return 95;
    return 0;
}

void fnAdjustRibbonButtonWidths(QWidget* form)
{
    if (form == nullptr || !fnIsHighDpi()) {
        return;
    }
    // Stays 0 without a ribbon, which yields 70 and leaves the buttons as they are.
    int textWidth = 0;
    for (const QWidget* widget : form->findChildren<QWidget*>()) {
        if (widget->property("kestrowRibbon").toBool()) {
            textWidth = QFontMetrics(widget->font()).horizontalAdvance(QStringLiteral("Game"));
            break;
        }
    }
    const int width = fnRibbonButtonWidth(textWidth);
    for (QToolButton* button : form->findChildren<QToolButton*>()) {
        // A button already widened no longer measures 70 and is passed over on the next call.
        if (!button->property("kestrowLargeButton").toBool() || button->width() != 70) {
            continue;
        }
        if (width > 0) {
            button->setFixedWidth(width);
        } else {
            // A fixed width sets both limits, so both are released before adjustSize can choose a
            // width.
            button->setMinimumWidth(0);
            button->setMaximumWidth(QWIDGETSIZE_MAX);
            button->adjustSize();
        }
    }
}

void fnApplyAdvancedFormStyle(QWidget* form)
{
    // Fonts go first, because the ribbon text is measured in the font that results.
    fnSubstituteFormFonts(form);
    fnAdjustRibbonButtonWidths(form);
}

void fnSetMainForm(QWidget* form)
{
    mainForm() = form;
}

QWidget* fnMainForm()
{
    return mainForm().data();
}

QWidget* fnDialogOwner(QWidget* owner)
{
    if (owner != nullptr) {
        return owner->window();
    }
    return fnMainForm();
}

C_TAdvancedFormMain::C_TAdvancedFormMain(QWidget* parent)
    : QMainWindow(parent)
{
    setFont(fnDesignFont());
    fnApplyAdvancedFormStyle(this);
}

C_TAdvancedForm::C_TAdvancedForm(QWidget* owner)
    : QDialog(fnDialogOwner(owner))
{
    setFont(fnDesignFont());
    fnApplyAdvancedFormStyle(this);
}

void C_TAdvancedForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized() || !isModal())
        return;
    // Restored from the event loop: the window manager finishes the minimizing first.
    QTimer::singleShot(0, this, [this] {
        // The dialog may have been restored in the meantime; if it was destroyed, the timer's
        // context object cancels the call.
        if (!isMinimized())
            return;
        showNormal();
        raise();
        activateWindow();
    });
}
