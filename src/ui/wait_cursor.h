#pragma once

#include <QApplication>

// The hourglass for the length of a scope (when `on`), for the commands and dialogs that make the player
// wait while they prepare.
class TWaitCursor {
public:
    explicit TWaitCursor(bool on = true)
        : mOn(on)
    {
        if (mOn)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TWaitCursor()
    {
        if (mOn)
            QApplication::restoreOverrideCursor();
    }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    bool mOn;
};
