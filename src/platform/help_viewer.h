#pragma once

#include <functional>

class QUrl;
class QWidget;

// Where the pages of a help bundle are shown. The window program installs its help window
// (platform/window/help_window.h); without it (a console tool) there is no viewer and no page shows.

// Shows `page` (a "qrc:" address, optionally with a "#section"); `contents` is the page the contents
// button goes to. Gives the window showing it, or nullptr when no window can be made.
using THelpViewer = std::function<QWidget*(const QUrl& page, const QUrl& contents)>;

// Installs the viewer; an empty function leaves the program without one.
void fnSetHelpViewer(THelpViewer viewer);

// Shows the page through the installed viewer; nullptr without one.
QWidget* fnShowHelpPage(const QUrl& page, const QUrl& contents);
