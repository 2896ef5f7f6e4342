#include "foundation/help_links.h"

#include "foundation/file_size_caps.h"
#include "foundation/files.h"
#include "foundation/text_routines.h"
#include "platform/file_lookup.h"
#include "platform/file_size_cap.h"
#include "platform/help_viewer.h"
#include "platform/one_based.h"
#include "platform/resource_bundle.h"

#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <string_view>

namespace {

// The pages of the help context numbers that the program's windows and commands carry. Every
// topic is a section of the index page.
struct THelpContextPage {
    int Context;
    const char* Page;
};

constexpr std::array<THelpContextPage, 19> kHelpContextPages {{
    {1007, "html_files/index.htm#statistics"}, // players' statistics
    {1008, "html_files/index.htm#statistics"}, // the statistics dialog
    {1009, "html_files/index.htm#log"}, // the log of played games
    {1010, "html_files/index.htm#statistics"}, // clearing statistics values
    {1012, "html_files/index.htm#statistics"}, // information about the current game
    {1019, "html_files/index.htm#options"}, // options, card backs, backgrounds
    {1205, "html_files/index.htm#table-information"}, // piles' information
    {1206, "html_files/index.htm#table-information"}, // hidden cards
    {2005, "html_files/index.htm#about"}, // about box, card sets and card sizes
    {4004, "html_files/index.htm#exit"}, {4005, "html_files/index.htm#undo-redo"},
    {4006, "html_files/index.htm#undo-redo"}, {4007, "html_files/index.htm#autoplay"},
    {4009, "html_files/index.htm#high-scores"}, {4013, "html_files/index.htm#rules"},
    {4014, "html_files/index.htm#new-game"}, {4015, "html_files/index.htm#choose-game"}, // the game chooser
    {4017, "html_files/index.htm#newsletter"},
    {5935, "html_files/index.htm#choose-game"}, // the game groups of the chooser
}};

constexpr std::string_view kPageSeparator = "::";

TUrlOpener& urlOpener()
{
    static TUrlOpener opener;
    return opener;
}

bool openWithDesktop(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

std::string upperCase(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
        [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return upperCase(Copy(text, 1, static_cast<int>(prefix.size()))) == upperCase(prefix);
}

QString fromLatin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Percent-encodes a header value of a mail link: the text is Latin-1, the link carries UTF-8, and
// only letters, digits and "-", ".", "_", "~" stay as they are.
std::string percentEncoded(std::string_view value)
{
    return fromLatin1(value).toUtf8().toPercentEncoding().toStdString();
}

// True when a header field ("subject=", "body=" ...) starts at the 0-based index.
bool startsHeaderField(std::string_view query, std::size_t index)
{
    std::size_t end = index;
    while (end < query.size() && (std::isalnum(static_cast<unsigned char>(query[end])) || query[end] == '-'))
        ++end;
    return end > index && end < query.size() && query[end] == '=';
}

// The mail link for an address that may be followed by "?" and header fields joined by "&". The
// callers write the fields as plain text, so a field ends only where "&" starts the next field
// ("name="); an "&" inside a subject stays part of it and is encoded.
std::string mailLink(std::string_view text)
{
    const int question = Pos("?", text);
    if (question == 0)
        return "mailto:" + std::string(text);
    std::string link = "mailto:" + Copy(text, 1, question - 1) + "?";
    const std::string query = Copy(text, question + 1);
    std::size_t fieldStart = 0;
    for (std::size_t i = 0; i <= query.size(); ++i) {
        const bool fieldEnds = i == query.size() || (query[i] == '&' && startsHeaderField(query, i + 1));
        if (!fieldEnds)
            continue;
        const std::string_view field = std::string_view(query).substr(fieldStart, i - fieldStart);
        const std::size_t equals = field.find('=');
        if (fieldStart > 0)
            link += "&";
        if (equals == std::string_view::npos)
            link += percentEncoded(field);
        else
            link += std::string(field.substr(0, equals + 1)) + percentEncoded(field.substr(equals + 1));
        fieldStart = i + 1;
    }
    return link;
}

// True when the text starts with a URL scheme ("mailto:", "http:" ...).
bool hasScheme(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 2)
        return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = text.at(i);
        const bool allowed
            = c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.');
        if (!allowed || (i == 0 && !c.isLetter()))
            return false;
    }
    return true;
}

// The open help file: kept registered while the help window may still read its pages.
struct THelpBundle {
    QString File;
    TModuleHandle Handle = 0;
};

THelpBundle& helpBundle()
{
    static THelpBundle bundle;
    return bundle;
}

TModuleHandle openHelpBundle(const QString& file)
{
    THelpBundle& bundle = helpBundle();
    if (bundle.Handle != 0 && bundle.File == file && fnIsResourceBundleOpen(bundle.Handle))
        return bundle.Handle;
    const TModuleHandle handle
        = fnFileOverCap(fnResolvePath(file), kResourceBundleCap) ? 0 : fnOpenResourceBundle(file);
    if (handle == 0)
        return 0;
    if (bundle.Handle != 0)
        fnCloseResourceBundle(bundle.Handle);
    bundle.File = file;
    bundle.Handle = handle;
    return handle;
}

QUrl resourceUrl(const QString& resourcePath, const QString& fragment)
{
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    url.setPath(resourcePath.mid(1));
    if (!fragment.isEmpty())
        url.setFragment(fragment);
    return url;
}

// The address of a page of the bundle, "#section" included. A page the bundle lacks still gets an
// address beside the index page, where the help window reports it as not found.
QUrl bundlePageUrl(TModuleHandle handle, const QString& page)
{
    const qsizetype hash = page.indexOf(QLatin1Char('#'));
    const QString path = hash < 0 ? page : page.left(hash);
    const QString fragment = hash < 0 ? QString() : page.mid(hash + 1);
    const QString found = fnFindBundleFile(handle, path);
    if (!found.isEmpty())
        return resourceUrl(found, fragment);
    const QString index = fnFindBundleFile(handle, QString::fromLatin1(HELP_INDEX_PAGE));
    const QString root = index.isEmpty()
        ? QStringLiteral(":")
        : index.left(index.size() - static_cast<qsizetype>(std::strlen(HELP_INDEX_PAGE)) - 1);
    QString relative = path;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    return resourceUrl(root + QLatin1Char('/') + relative, fragment);
}

} // namespace

TUrlOpener fnSetUrlOpener(TUrlOpener opener)
{
    TUrlOpener previous = std::move(urlOpener());
    urlOpener() = std::move(opener);
    return previous ? previous : TUrlOpener(openWithDesktop);
}

std::string fnFileSafeName(const std::string& name)
{
    std::string result = fnReplaceAll(name, " ", "_");
    result = fnReplaceAll(result, "'", "");
    result = fnReplaceAll(result, "-", "_");
    result = fnReplaceAll(result, "(", "");
    result = fnReplaceAll(result, ")", "");
    return fnReplaceAll(result, ".", "");
}

std::string fnBuildLink(const std::string& kind, const std::string& text)
{
    const std::string upperKind = upperCase(kind);
    if (upperKind == "EMAIL")
        return mailLink(text);
    if (upperKind == "HTTP") {
        // A scheme is compared without case, so "HTTPS://..." is not given a second scheme.
        if (startsWithNoCase(text, "http://") || startsWithNoCase(text, "https://"))
            return text;
        return "http://" + text;
    }
    return {};
}

bool fnOpenLink(const std::string& kind, const std::string& text)
{
    const std::string link = fnBuildLink(kind, text);
    if (link.empty()) {
        fnShowInfoMessage("Error in parameters");
        return false;
    }
    return fnShellExecuteBusy(link, "", "", SW_SHOWNOACTIVATE) > 32;
}

int fnShellExecuteBusy(
    const std::string& file, const std::string& parameters, const std::string& folder, int showMode)
{
    // The desktop takes a single address and opens it its own way, so neither the parameters nor
    // the show mode can be passed on.
    static_cast<void>(parameters);
    static_cast<void>(showMode);
    if (file.empty())
        return SHELL_RESULT_FAILED;

    const QString target = fromLatin1(file);
    QUrl url;
    if (hasScheme(target)) {
        url = QUrl(target, QUrl::TolerantMode);
    } else {
        QString path = fnNativePath(file);
        if (!folder.empty() && QDir::isRelativePath(path))
            path = QDir(fnNativePath(folder)).filePath(path);
        url = QUrl::fromLocalFile(fnResolvePath(path));
    }
    if (!url.isValid())
        return SHELL_RESULT_FAILED;

    const bool showCursor = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (showCursor)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const TUrlOpener& opener = urlOpener();
    const bool opened = opener ? opener(url) : openWithDesktop(url);
    if (showCursor)
        QGuiApplication::restoreOverrideCursor();
    return opened ? SHELL_RESULT_OPENED : SHELL_RESULT_FAILED;
}

std::string fnHelpFilePath()
{
    return fnProgramFolder() + HELP_FILE_NAME;
}

std::string fnHelpIndexAddress()
{
    return fnHelpFilePath() + std::string(kPageSeparator) + "/" + HELP_INDEX_PAGE;
}

std::string fnGameHelpAddress(const std::string& gameName)
{
    return fnHelpFilePath() + std::string(kPageSeparator) + "/html_files/games/" + fnFileSafeName(gameName)
        + ".htm";
}

std::string fnHelpContextPage(int context)
{
    const auto* entry = std::find_if(kHelpContextPages.begin(), kHelpContextPages.end(),
        [context](const THelpContextPage& page) { return page.Context == context; });
    return entry == kHelpContextPages.end() ? HELP_INDEX_PAGE : entry->Page;
}

QWidget* fnHtmlHelp(QWidget* owner, const std::string& address, int command, int data)
{
    // The help window belongs to no other window, so it stays open beside any dialog.
    static_cast<void>(owner);

    const std::size_t separator = address.find(kPageSeparator);
    const std::string file = address.substr(0, separator);
    std::string page
        = separator == std::string::npos ? "" : address.substr(separator + kPageSeparator.size());
    if (command == HH_HELP_CONTEXT)
        page = fnHelpContextPage(data);
    else if (command != HH_DISPLAY_TOPIC)
        return nullptr;
    while (!page.empty() && (page.front() == '/' || page.front() == '\\'))
        page.erase(page.begin());
    if (page.empty())
        page = HELP_INDEX_PAGE;

    const TModuleHandle handle = openHelpBundle(fnResolvePath(file));
    if (handle == 0) {
        fnShowInfoMessage("Cannot open the help file: " + file);
        return nullptr;
    }
    QWidget* window = fnShowHelpPage(
        bundlePageUrl(handle, fromLatin1(page)), bundlePageUrl(handle, QString::fromLatin1(HELP_INDEX_PAGE)));
    if (window == nullptr)
        fnShowInfoMessage("Error opening the HTML help file.");
    return window;
}
