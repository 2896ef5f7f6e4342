#pragma once

// The stand-ins of the window program that need Qt Widgets or the audio system: the message boxes, the
// file dialogs, the help window and the sound output on QSoundEffect (loaded from a library of its own
// at the first sound, platform/sound_module/). They live in their own library, which the program and
// the window's tests link and the headless tools do not; each installs itself behind the hook of its
// headless part in platform/, whose quiet default serves the tools.

// Installs all four.
void fnInstallWindowPlatform();

void fnInstallWindowMessageBoxes();
void fnInstallWindowFileDialogs();
void fnInstallHelpWindow();
void fnInstallSoundEffectOutput();
