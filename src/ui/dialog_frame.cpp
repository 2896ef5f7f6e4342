/*
 * Builds the frame from explicit flags, because CustomizeWindowHint drops the default title bar
 * hints.
 */
#include "ui/dialog_frame.h"

#include <QDialog>

void fnSetFixedDialogFrame(QDialog* form, int width, int height)
{
    form->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    form->setFixedSize(width, height);
}
