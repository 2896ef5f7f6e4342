#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QString>

#include <memory>
#include <string>

// The base classes of the program's windows adapt a form to the system before it is shown: the face
// the forms are designed with ("Tahoma") is replaced where it is not installed, large ribbon buttons
// are widened on screens above 96 dots per inch, and a dialog belongs to the window that opened it
// (or to the main window) rather than floating on its own.

// A substitution font: a face name, a size change in points and whether the face is installed.
class C_TAdvancedFontClass {
public:
    C_TAdvancedFontClass() = default;
    void SetName(const std::string& name) { mName = name; }
    const std::string& GetName() const { return mName; }
    void SetSizeDelta(int points) { mSizeDelta = points; }
    int GetSizeDelta() const { return mSizeDelta; }
    // Installed := the face is among the application's fonts.
    void CheckInstalled();
    bool IsInstalled() const { return mInstalled; }

private:
    std::string mName;
    int mSizeDelta = 0;
    bool mInstalled = false;
};

// The two substitution fonts, alive from fnInitFontSubstitution to fnFreeFontSubstitution. The second
// face is never looked for on this platform: its installed flag stays false.
extern std::unique_ptr<C_TAdvancedFontClass> gTahomaFont;
extern std::unique_ptr<C_TAdvancedFontClass> gSegoeUIFont;

// Loads the "Tahoma" font file when present and sets up both substitution fonts; called before the
// first form is made. A second call sets them up again.
void fnInitFontSubstitution();
void fnFreeFontSubstitution();

// The form's own font becomes the new face, `delta` points larger. Every label, group box, button,
// check box, radio button, panel, tab and stacked page, combo box and table of the form that carries a
// font of its own in the old face gets the new face, `delta` points larger; other fonts stay.
void fnReplaceFormFont(QWidget* form, const QString& oldFace, const QString& newFace, int delta);

// Replaces "Tahoma" by the default sans-serif face when "Tahoma" is not installed.
void fnSubstituteFormFonts(QWidget* form);

// The width a large ribbon button of 70 pixels takes for a ribbon font in which "Game" is `textWidth`
// pixels wide: 70, 80, 85, 95, or 0 (the button sizes itself).
int fnRibbonButtonWidth(int textWidth);

// Above 96 dots per inch: measures "Game" in the font of the form's first ribbon (a widget with the
// property "kestrowRibbon" set) and gives every large ribbon button (a tool button with the property
// "kestrowLargeButton" set) that is exactly 70 pixels wide the width fnRibbonButtonWidth gives.
void fnAdjustRibbonButtonWidths(QWidget* form);

// fnSubstituteFormFonts, then fnAdjustRibbonButtonWidths.
void fnApplyAdvancedFormStyle(QWidget* form);

// The main window, which owns every dialog opened without an owner. It registers itself when it is
// created and unregisters when it goes; nullptr while there is none.
void fnSetMainForm(QWidget* form);
QWidget* fnMainForm();

// The window a dialog belongs to: the owner's window when an owner is given, else the main window (or
// none).
QWidget* fnDialogOwner(QWidget* owner);

// The base of the main window.
class C_TAdvancedFormMain : public QMainWindow {
public:
    explicit C_TAdvancedFormMain(QWidget* parent = nullptr);
};

// The base of every dialog: the design font, the owner window, and the substitutions above. A dialog
// builds its controls in its own constructor and then calls ApplyAdvancedFormStyle, which is the moment
// the original made the substitutions (after the layout was read).
class C_TAdvancedForm : public QDialog {
public:
    explicit C_TAdvancedForm(QWidget* owner = nullptr);
    void ApplyAdvancedFormStyle() { fnApplyAdvancedFormStyle(this); }

protected:
    // A dialog offers no minimize button, but some window managers show one whatever the window asks
    // for, and minimizing a modal dialog takes its whole program off the screen with it: a modal dialog
    // that is minimized comes back at once.
    void changeEvent(QEvent* event) override;
};
