#pragma once

class QDialog;

// A dialog of a fixed size whose title bar offers only the close box: it cannot be resized, minimized
// or maximized.
void fnSetFixedDialogFrame(QDialog* form, int width, int height);
