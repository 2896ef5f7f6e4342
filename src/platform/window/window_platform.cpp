/*
 * Gathers the four window installers behind a single call.
 */
#include "platform/window/window_platform.h"

void fnInstallWindowPlatform()
{
    fnInstallWindowMessageBoxes();
    fnInstallWindowFileDialogs();
    fnInstallHelpWindow();
    fnInstallSoundEffectOutput();
}
