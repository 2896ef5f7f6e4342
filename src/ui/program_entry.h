#pragma once

#include <QWidget>

// The program entry: the program-wide objects, the splash screen, the main window, the engine's
// start-up and the game chooser come into being in a fixed order, then the message loop runs until the
// main window has closed, and everything is freed again.

// The splash screen shown during the start-up: a borderless 443 x 240 picture with the version and the
// maker's lines, always on top and centred on the screen.
class TfrmSplashForm : public QWidget {
public:
    explicit TfrmSplashForm(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Runs the program inside an existing widget application and gives the exit status: 0 after a normal
// close, the status of an ended start-up otherwise.
int fnRunProgram();
