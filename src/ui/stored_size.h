#pragma once

#include <QSize>

// A dialog's stored size made to fit the screens (a settings file edited by hand or damaged may hold
// any size): each side within the primary screen's available side and at least kSmallestWindowSide.
QSize fnStoredSizeOnScreen(QSize stored);
