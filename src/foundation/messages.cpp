/*
 * Shows simple message boxes, beeps, checks that a needed file is there and ends the program.
 * Ending goes through one stored handler; while none is set, std::exit ends the process. A handler
 * that returns hands control back to the caller, so code after an end request can still run.
 */
#include "foundation/files.h"

#include <cstdlib>

namespace {

TProgramEndHandler& programEndHandler()
{
    static TProgramEndHandler handler;
    return handler;
}

} // namespace

TMessageResult fnShowInfoMessage(const std::string& text)
{
    TMessageRequest request;
    request.Kind = TMessageKind::Information;
    request.Text = text;
    request.Buttons = TMessageButtons::Ok;
    return fnShowMessageBox(request);
}

void fnBeep(int soundType)
{
    fnMessageBeep(soundType);
}

bool fnRequireFile(const std::string& path)
{
    if (fnFileExists(path)) {
        return true;
    }
    TMessageRequest request;
    request.Kind = TMessageKind::Error;
    request.Caption = "Error";
    request.Text = "Cannot find file:\r" + path
        + "\rCopy the file into the directory that above is specified\r" + "or reinstall the program.";
    request.Buttons = TMessageButtons::Ok;
    fnShowMessageBox(request);
    // A run that cannot start must say so to whoever started it, so the status is not 0.
    fnEndProgram(kExitMissingFile);
    // Reached only when a handler took the end request and returned.
    return false;
}

void setProgramEndHandler(TProgramEndHandler handler)
{
    programEndHandler() = std::move(handler);
}

void fnEndProgram(int exitCode)
{
    const TProgramEndHandler handler = programEndHandler();
    if (handler) {
        handler(exitCode);
        return;
    }
    std::exit(exitCode);
}
