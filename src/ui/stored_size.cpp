/*
 * Fits a stored size side by side through fnWindowSideOnScreens, against the primary screen's
 * available area, or 800 x 600 when there is no screen.
 */
#include "ui/stored_size.h"

#include "play/session/startup.h"

#include <QGuiApplication>
#include <QScreen>

QSize fnStoredSizeOnScreen(QSize stored)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize available = screen != nullptr ? screen->availableGeometry().size() : QSize(800, 600);
    return {fnWindowSideOnScreens(stored.width(), available.width()),
        fnWindowSideOnScreens(stored.height(), available.height())};
}
