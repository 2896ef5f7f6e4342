#pragma once

// The help call, the link opener and the shell call behind them. Help pages live in the help
// bundle "kestrow.chm" in the program folder and are shown in the program's own help window;
// web pages and mail links are handed to the desktop (browser, mail program).

#include <functional>
#include <string>

class QUrl;
class QWidget;

// Commands of fnHtmlHelp: show the page named in the address, or the page of a help context number.
constexpr int HH_DISPLAY_TOPIC = 0;
constexpr int HH_HELP_CONTEXT = 15;

// The show mode that links are opened with. The desktop opens every document its own way, so
// fnShellExecuteBusy accepts the mode but cannot pass it on.
constexpr int SW_SHOWNOACTIVATE = 4;

// Result codes of fnShellExecuteBusy: above 32 means the desktop took the document.
constexpr int SHELL_RESULT_FAILED = 2;
constexpr int SHELL_RESULT_OPENED = 42;

// The help file's name in the program folder, and the pages inside it.
inline constexpr const char* HELP_FILE_NAME = "kestrow.chm";
inline constexpr const char* HELP_INDEX_PAGE = "html_files/index.htm";

// Shows a help page: the address is the help file's path, optionally followed by "::/" and the
// page's path inside the file. HH_DISPLAY_TOPIC shows that page (the index page when the address
// names none); HH_HELP_CONTEXT shows the page of the context number in `data`. The owner window is
// not used: the help window belongs to no other window. Returns the help window, or nullptr when
// the help file cannot be opened (after a message) or the command is not one of the two.
QWidget* fnHtmlHelp(QWidget* owner, const std::string& address, int command, int data);

// Opens a link of kind "EMAIL" (a mail address, optionally followed by "?" and header fields such
// as subject and body) or "HTTP" (a web address, "http://" put in front when it has no scheme);
// the kind is compared without case. Any other kind shows "Error in parameters". True when the
// desktop took the link.
bool fnOpenLink(const std::string& kind, const std::string& text);

// Asks the desktop to open a document or link (the default action), with the hourglass cursor
// shown meanwhile. A relative file name is taken in `folder`; the parameters cannot be passed on
// and are ignored. Returns SHELL_RESULT_OPENED or SHELL_RESULT_FAILED.
int fnShellExecuteBusy(
    const std::string& file, const std::string& parameters, const std::string& folder, int showMode);

// The form of a game name that its help page is named after: blanks and "-" become "_"; "'",
// "(", ")" and "." are removed; every other character stays as it is.
std::string fnFileSafeName(const std::string& name);

// The link fnOpenLink opens for a kind and text, or an empty text when the kind is unknown. The
// header fields of a mail link (subject, body ...) are percent-encoded.
std::string fnBuildLink(const std::string& kind, const std::string& text);

// The address of the help file in the program folder, of its index page, and of a game's page.
std::string fnHelpFilePath();
std::string fnHelpIndexAddress();
std::string fnGameHelpAddress(const std::string& gameName);

// The page inside the help file that a help context number shows (the index page, or a section
// of it, for every number the program's windows and commands carry; the index page for others).
std::string fnHelpContextPage(int context);

// The one way links leave the program. Tests put their own opener in place so that no browser or
// mail program starts; fnSetUrlOpener returns the opener it replaced.
using TUrlOpener = std::function<bool(const QUrl&)>;
TUrlOpener fnSetUrlOpener(TUrlOpener opener);
