#pragma once

// The program's open and save file dialogs. The routines of the program build a request and hand it
// to the current presenter. The default presenter is the window's, a modal QFileDialog, which the window
// program installs (platform/window/); without it (a console tool) every dialog counts as cancelled.
// Tests and headless tools install their own, which answers at once with the file it chooses.

#include <functional>
#include <string>
#include <vector>

enum class TFileDialogKind { Open, Save };

struct TFileDialogRequest {
    TFileDialogKind Kind = TFileDialogKind::Open;
    std::string Title;
    // The folder the dialog starts in and the file name it proposes (may be empty).
    std::string Folder;
    std::string FileName;
    // One filter as the dialog shows it, e.g. "Orvella Game (*.gam *.GAM)".
    std::string Filter;
    // Appended (with a dot) to a chosen name that has no extension; empty for none.
    std::string DefaultExtension;
};

// The chosen file's full path (a path text of the program); empty when the dialog was cancelled.
using TFileDialogPresenter = std::function<std::string(const TFileDialogRequest&)>;

// Installs a presenter; an empty function brings the default back.
void setFileDialogPresenter(TFileDialogPresenter presenter);

// Installs the window's dialogs as the default presenter.
void fnSetWindowFileDialogs(TFileDialogPresenter presenter);

// Shows one dialog through the current presenter and gives the file chosen, or the empty text.
std::string fnShowFileDialog(const TFileDialogRequest& request);

// Answers every dialog shown while it lives from a queue of files (the empty text cancels; an empty
// queue cancels too) and records the requests; the presenter installed before comes back when it goes.
class TScopedFileDialogAnswers {
public:
    explicit TScopedFileDialogAnswers(std::vector<std::string> answers = {});
    ~TScopedFileDialogAnswers();
    TScopedFileDialogAnswers(const TScopedFileDialogAnswers&) = delete;
    TScopedFileDialogAnswers& operator=(const TScopedFileDialogAnswers&) = delete;

    const std::vector<TFileDialogRequest>& Requests() const { return mRequests; }

private:
    TFileDialogPresenter mPrevious;
    std::vector<std::string> mAnswers;
    std::vector<TFileDialogRequest> mRequests;
};
