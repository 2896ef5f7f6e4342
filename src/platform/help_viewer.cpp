/*
 * Keeps the installed viewer in a function-local static, empty until fnSetHelpViewer fills it, and
 * forwards page requests to it.
 */
#include "platform/help_viewer.h"

#include <utility>

namespace {

THelpViewer& installedViewer()
{
    static THelpViewer viewer;
    return viewer;
}

} // namespace

void fnSetHelpViewer(THelpViewer viewer)
{
    installedViewer() = std::move(viewer);
}

QWidget* fnShowHelpPage(const QUrl& page, const QUrl& contents)
{
    const THelpViewer& viewer = installedViewer();
    return viewer ? viewer(page, contents) : nullptr;
}
