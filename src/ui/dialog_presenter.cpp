#include "ui/dialog_presenter.h"

#include <QDialog>

#include <utility>

namespace {

TDialogPresenter gDialogPresenter;

} // namespace

void fnSetDialogPresenter(TDialogPresenter presenter)
{
    gDialogPresenter = std::move(presenter);
}

int fnPresentDialog(QDialog& dialog)
{
    // The presenter is kept while it runs, so a dialog it opens from another may set it anew.
    const TDialogPresenter presenter = gDialogPresenter;
    return presenter ? presenter(dialog) : dialog.exec();
}
