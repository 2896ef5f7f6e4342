#pragma once

#include "ui/form_base.h"

#include <string>

class C_TLabel_Link;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The About box: the program's picture, name, version and copyright, links to the program's web page and
// to the support page, and the newsletter sign-up. Closing it lets the table repaint and puts the marked
// cards back on it.
class TfrmAbout : public C_TAdvancedForm {
public:
    explicit TfrmAbout(QWidget* owner = nullptr);

    QLabel* lblVersion = nullptr;
    C_TLabel_Link* lblWeb = nullptr;
    C_TLabel_Link* lblSupport = nullptr;
    QPlainTextEdit* memLic = nullptr;
    QPushButton* btnNewsletter = nullptr;
    QPushButton* btnOK = nullptr;

protected:
    void done(int result) override;
};

// The version line of the About box.
inline constexpr const char* kProgramVersionText = "Kestrow Card Games 2010 - Version 5.0 - Sept 20, 2010";

// Shows the About box modally, owned by `owner`.
void fnShowAbout(QWidget* owner);
