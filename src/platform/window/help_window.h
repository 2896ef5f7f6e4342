#pragma once

// The program's help viewer: the pages of a help bundle (HTML files with their pictures, reached
// through "qrc:" addresses once the bundle is registered) in a text browser with back, forward and
// contents buttons. One window serves every help call; it is created on first use.

#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class QAction;

// Finds a path inside the registered resources, comparing every folder and file name without
// case: ":/help/HTML_files/Index.htm" finds ":/help/html_files/index.htm". Returns the path as
// stored, or an empty text when nothing matches.
QString fnResolveResourcePath(const QString& path);

// The text browser of the help window. Pages, pictures and style sheets are looked up without
// case inside the bundle; a page that is not there shows a short "not found" page in its place,
// so a broken link never leaves the window blank.
class C_THelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit C_THelpBrowser(QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;

    // True when the page shown now was found in the bundle.
    bool PageFound() const { return FPageFound; }

private:
    bool FPageFound = false;
};

class C_THelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit C_THelpWindow(QWidget* parent = nullptr);

    // Shows `page` (a "qrc:" address, optionally with a "#section"); `contents` is the page the
    // contents button goes to. The window is shown and brought to the front.
    void ShowPage(const QUrl& page, const QUrl& contents);

    C_THelpBrowser* Browser() const { return FBrowser; }
    QAction* BackAction() const { return FBack; }
    QAction* ForwardAction() const { return FForward; }
    QAction* ContentsAction() const { return FContents; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateTitle();
    // While a modal dialog is open the window belongs to it, so that the dialog does not block it; when
    // the dialog closes the window stands on its own again.
    void JoinModalDialog();
    void Reparent(QWidget* owner);

    C_THelpBrowser* FBrowser;
    QAction* FBack;
    QAction* FForward;
    QAction* FContents;
    QUrl FContentsPage;
};

// The one help window: created on the first call, reused afterwards; nullptr when the program
// runs without a widget application object.
C_THelpWindow* fnHelpWindow();

// Deletes the help window if it exists (at the end of the run, and in tests).
void fnFreeHelpWindow();
