#include "platform/window/help_window.h"

#include "platform/help_viewer.h"
#include "platform/window/window_platform.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStyle>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kResourceScheme = QStringLiteral("qrc");

// The one help window of the run.
QPointer<C_THelpWindow> gHelpWindow;

// Finds `name` among the entries of the resource folder `folder`, without case.
QString findEntry(const QString& folder, const QString& name)
{
    const QString exact = folder + QLatin1Char('/') + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + QLatin1Char('/') + entry;
    }
    return {};
}

QString notFoundPage(const QString& path)
{
    return QStringLiteral("<html><head><title>Page not found</title></head><body>"
                          "<h2>Page not found</h2><p>The help file has no page \"%1\".</p>"
                          "</body></html>")
        .arg(path.toHtmlEscaped());
}

} // namespace

QString fnResolveResourcePath(const QString& path)
{
    if (!path.startsWith(QLatin1Char(':')))
        return {};
    const QString cleaned = QDir::cleanPath(path);
    if (QFileInfo::exists(cleaned))
        return cleaned;
    const QStringList parts = cleaned.mid(1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = QStringLiteral(":");
    for (const QString& part : parts) {
        current = findEntry(current, part);
        if (current.isEmpty())
            return {};
    }
    return current;
}

C_THelpBrowser::C_THelpBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    // Web and mail links in a page go to the desktop; pages of the bundle stay in the window.
    setOpenExternalLinks(true);
}

QVariant C_THelpBrowser::loadResource(int type, const QUrl& name)
{
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() != kResourceScheme)
        return QTextBrowser::loadResource(type, name);

    const QString path = fnResolveResourcePath(QLatin1Char(':') + url.path());
    QFile file(path);
    const bool found = !path.isEmpty() && QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
    if (type == QTextDocument::HtmlResource)
        FPageFound = found;
    if (!found)
        return type == QTextDocument::HtmlResource ? QVariant(notFoundPage(url.path())) : QVariant();
    return file.readAll();
}

C_THelpWindow::C_THelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , FBrowser(new C_THelpBrowser(this))
{
    auto* toolBar = new QToolBar(this);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FBack = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"));
    FForward = toolBar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Forward"));
    FContents = toolBar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("Contents"));
    FBack->setShortcut(QKeySequence::Back);
    FForward->setShortcut(QKeySequence::Forward);
    FBack->setEnabled(false);
    FForward->setEnabled(false);

    connect(FBack, &QAction::triggered, FBrowser, &QTextBrowser::backward);
    connect(FForward, &QAction::triggered, FBrowser, &QTextBrowser::forward);
    connect(FContents, &QAction::triggered, this, [this] {
        if (FContentsPage.isValid())
            FBrowser->setSource(FContentsPage);
    });
    connect(FBrowser, &QTextBrowser::backwardAvailable, FBack, &QAction::setEnabled);
    connect(FBrowser, &QTextBrowser::forwardAvailable, FForward, &QAction::setEnabled);
    connect(FBrowser, &QTextBrowser::sourceChanged, this, &C_THelpWindow::UpdateTitle);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(FBrowser);
    resize(760, 560);
    UpdateTitle();
}

void C_THelpWindow::ShowPage(const QUrl& page, const QUrl& contents)
{
    FContentsPage = contents;
    // The same address again is read anew, so a page always shows what the bundle holds now.
    if (FBrowser->source() == page)
        FBrowser->reload();
    else
        FBrowser->setSource(page);
    UpdateTitle();
    JoinModalDialog();
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void C_THelpWindow::JoinModalDialog()
{
    // A modal dialog blocks every window outside its own family: help asked for from inside one (the
    // game chooser's rules) has to belong to that dialog to come up in front of it and take input.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == parentWidget())
        return;
    Reparent(modal);
    modal->installEventFilter(this);
}

void C_THelpWindow::Reparent(QWidget* owner)
{
    // A window given a new parent is hidden; it keeps its place and comes back as it was.
    const bool wasShown = isVisible();
    const QRect place = geometry();
    if (parentWidget() != nullptr)
        parentWidget()->removeEventFilter(this);
    setParent(owner, Qt::Window);
    if (wasShown) {
        setGeometry(place);
        show();
    }
}

bool C_THelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The dialog closes: the help stays on screen as a window of its own rather than going with it.
    if (watched == parentWidget() && event->type() == QEvent::Hide)
        Reparent(nullptr);
    return QWidget::eventFilter(watched, event);
}

void C_THelpWindow::UpdateTitle()
{
    const QString help = QCoreApplication::applicationName() + tr(" Help");
    const QString title = FBrowser->documentTitle();
    setWindowTitle(title.isEmpty() ? help : title + QStringLiteral(" - ") + help);
}

C_THelpWindow* fnHelpWindow()
{
    // Without an application object of the widget kind no window can be made.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return nullptr;
    static bool freedAtQuit = false;
    if (!freedAtQuit) {
        // The window has no parent, so the end of the run deletes it.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { fnFreeHelpWindow(); });
        freedAtQuit = true;
    }
    if (gHelpWindow.isNull())
        gHelpWindow = new C_THelpWindow();
    return gHelpWindow.data();
}

void fnFreeHelpWindow()
{
    delete gHelpWindow.data();
}

void fnInstallHelpWindow()
{
    fnSetHelpViewer([](const QUrl& page, const QUrl& contents) -> QWidget* {
        C_THelpWindow* window = fnHelpWindow();
        if (window != nullptr)
            window->ShowPage(page, contents);
        return window;
    });
}
