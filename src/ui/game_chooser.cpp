#include "ui/game_chooser.h"

// The chooser window is not written yet: it closes at once as if cancelled.
TGameChooserResult fnShowGameChooser()
{
    return {};
}

// There is no main window yet to take the focus.
void fnFocusMainWindow() { }
