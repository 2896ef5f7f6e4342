/*
 * Passes each dialog request to the installed presenter, or to the window's when none is
 * installed. Both are kept in function-local statics, created on first use, so other static
 * initialisers may install one early.
 */
#include "platform/file_dialogs.h"

#include <utility>

namespace {

TFileDialogPresenter& windowPresenter()
{
    static TFileDialogPresenter presenter;
    return presenter;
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

void fnSetWindowFileDialogs(TFileDialogPresenter presenter)
{
    windowPresenter() = std::move(presenter);
}

std::string fnShowFileDialog(const TFileDialogRequest& request)
{
    const TFileDialogPresenter& presenter = currentPresenter();
    if (presenter)
        return presenter(request);
    // Without a window nobody can choose: the dialog counts as cancelled.
    const TFileDialogPresenter& window = windowPresenter();
    return window ? window(request) : std::string();
}

// mPrevious is copied before the new presenter goes in, and nested guards must end in reverse
// order to put back the right one.
TScopedFileDialogAnswers::TScopedFileDialogAnswers(std::vector<std::string> answers)
    : mPrevious(currentPresenter())
    , mAnswers(std::move(answers))
{
    // The lambda holds `this`, so the object must stay where it was built; copying is deleted.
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
