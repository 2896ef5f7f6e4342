#include "platform/file_dialogs.h"

#include "platform/file_lookup.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

#include <utility>

namespace {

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
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks about an existing file itself, with its own words.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.DefaultExtension.empty())
        dialog.setDefaultSuffix(latin1(request.DefaultExtension));
    if (!request.FileName.empty())
        dialog.selectFile(QFileInfo(fnNativePath(request.FileName)).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return fnPathText(dialog.selectedFiles().constFirst());
}

TFileDialogPresenter& currentPresenter()
{
    static TFileDialogPresenter presenter;
    return presenter;
}

} // namespace

void setFileDialogPresenter(TFileDialogPresenter presenter)
{
    currentPresenter() = std::move(presenter);
}

std::string fnShowFileDialog(const TFileDialogRequest& request)
{
    const TFileDialogPresenter& presenter = currentPresenter();
    return presenter ? presenter(request) : showQFileDialog(request);
}

TScopedFileDialogAnswers::TScopedFileDialogAnswers(std::vector<std::string> answers)
    : mPrevious(currentPresenter())
    , mAnswers(std::move(answers))
{
    setFileDialogPresenter([this](const TFileDialogRequest& request) {
        mRequests.push_back(request);
        if (mAnswers.empty())
            return std::string();
        std::string answer = mAnswers.front();
        mAnswers.erase(mAnswers.begin());
        return answer;
    });
}

TScopedFileDialogAnswers::~TScopedFileDialogAnswers()
{
    setFileDialogPresenter(std::move(mPrevious));
}
