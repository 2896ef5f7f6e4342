#pragma once

#include <functional>

class QDialog;

// How the statistics views are shown: modally by default. Tests look at them and answer them in place
// of the player; an empty presenter puts the modal showing back. A presenter gives what QDialog::exec
// would.
using TDialogPresenter = std::function<int(QDialog&)>;
void fnSetDialogPresenter(TDialogPresenter presenter);

// Shows the dialog through the presenter, or modally.
int fnPresentDialog(QDialog& dialog);
