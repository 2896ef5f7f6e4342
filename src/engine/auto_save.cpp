#include "engine/auto_save.h"

#include "engine/main_game.h"
#include "engine/stat_stamp.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "interaction/saved_games.h"
#include "platform/message_box.h"

namespace {

// A game whose stamp does not fit was changed after it was saved, or its save was cut short by the
// end of the program. It is still checked whole when it is opened, so the player decides.
bool resumeAllTheSame()
{
    TMessageRequest question;
    question.Kind = TMessageKind::Confirmation;
    question.Text = kUnstampedGameQuestion;
    question.Buttons = TMessageButtons::YesNo;
    return fnShowMessageBox(question) == TMessageResult::Yes;
}

} // namespace

bool fnAutoSaveFileName(std::string& path)
{
    path = gDataFolder + kAutoSaveFileName;
    return true;
}

void fnAutoSaveGame()
{
    if (!fnGetFlag(kFlagGameInProgress))
        return;
    fnSaveGame(kSaveAtExit);
    // A game saved at exit is neither won, lost nor abandoned: the game end at close finds nothing to end.
    fnSetFlag(kFlagGameInProgress, false);
}

bool fnResumeAutoSavedGame()
{
    std::string path;
    fnAutoSaveFileName(path);
    if (!fnFileExists(path)) {
        const std::string series = gDataFolder + kObsoleteSeriesFileName;
        if (fnFileExists(series))
            fnDeleteFileQuiet(series);
        return false;
    }
    if (gMainGame == nullptr || gMainGame->Stat == nullptr)
        return false;
    if (gMainGame->Stat->StampAutoSaveFile(false) || resumeAllTheSame())
        return fnOpenGameFile(kOpenGivenFile, 0, path);
    fnDeleteFileQuiet(path);
    return false;
}
