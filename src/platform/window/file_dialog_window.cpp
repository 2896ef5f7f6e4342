/*
 * Shows the open and save dialogs with QFileDialog, once fnInstallWindowFileDialogs has registered
 * the function for them. A request's texts and paths are converted to Qt's form, and the chosen
 * path is converted back; an empty result means nothing was chosen.
 */
#include "platform/window/window_platform.h"

#include "platform/file_dialogs.h"
#include "platform/file_lookup.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// Each byte becomes the character of the same number, so no byte is rejected.
QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string showQFileDialog(const TFileDialogRequest& request)
{
    // Without a widget application nobody can choose: the dialog counts as cancelled.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return {};
    QFileDialog dialog(QApplication::activeWindow(), latin1(request.Title), fnNativePath(request.Folder),
        latin1(request.Filter));
    const bool save = request.Kind == TFileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a new file, while opening accepts only one that exists.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks about an existing file itself, with its own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.DefaultExtension.empty())
        dialog.setDefaultSuffix(latin1(request.DefaultExtension));
    // The folder part is dropped, as the dialog already starts in request.Folder.
    if (!request.FileName.empty())
        dialog.selectFile(QFileInfo(fnNativePath(request.FileName)).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return fnPathText(dialog.selectedFiles().constFirst());
}

} // namespace

void fnInstallWindowFileDialogs()
{
    fnSetWindowFileDialogs(showQFileDialog);
}
