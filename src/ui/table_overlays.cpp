#include "ui/table_overlays.h"
#include "ui/wait_cursor.h"

#include "foundation/files.h"
#include "foundation/program_state.h"
#include "interaction/piles_info.h"
#include "model/main_game.h"
#include "play/commands/table.h"
#include "play/session/game_setup.h"
#include "rendering/cards.h"
#include "ui/input_filter.h"

#include <QApplication>
#include <QEventLoop>

namespace {

// Highlights are switched off while an overlay shows and come back as they were.
class HighlightsOff {
public:
    HighlightsOff()
        : mKept(gMainGame->HighlightEnabled)
    {
        gMainGame->HighlightEnabled = 0;
        if (gMainGame->Table)
            gMainGame->Table->HighLightCards->ClearHighlights();
    }
    ~HighlightsOff() { gMainGame->HighlightEnabled = mKept; }
    HighlightsOff(const HighlightsOff&) = delete;
    HighlightsOff& operator=(const HighlightsOff&) = delete;

private:
    std::uint8_t mKept;
};

// Lets the next click or key end the overlay: window events are handled until the overlay field is
// cleared, then the filter the program had comes back.
void waitForOverlayEnd(const std::int16_t& field)
{
    fnInstallOverlayFilter();
    while (field != 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    fnRestoreSavedOnMessage();
}

// The fan steps computed again for the view in force (the hidden-cards view spreads face-down cards).
void recomputeFanSteps()
{
    if (!gMainGame->Cards)
        return;
    const TLayoutWindow window
        = gGameSetupHooks.MeasureWindow ? gGameSetupHooks.MeasureWindow() : TLayoutWindow {};
    gMainGame->Cards->ComputeFanOffsets(window.FormWidth, window.ClientWidth);
}

} // namespace

void fnShowPilesInfo()
{
    if (gMainGame == nullptr || !fnGetFlag(kFlagGameInProgress))
        return;
    HighlightsOff highlights;
    {
        TWaitCursor hourglass;
        gMainGame->PilesInfoShown = 1;
        fnDrawPilesInfo();
    }
    waitForOverlayEnd(gMainGame->PilesInfoShown);
    TWaitCursor hourglass;
    fnRepaintTable(true);
}

void fnShowHiddenCards(bool show)
{
    if (gMainGame == nullptr)
        return;
    HighlightsOff highlights;
    {
        TWaitCursor hourglass;
        gMainGame->HiddenCardsShown = show ? 1 : 0;
        recomputeFanSteps();
        fnRepaintTable(true);
    }
    if (!show)
        return;
    // Drawing a face-down card face up marks the field 2; still 1 means there was none.
    if (gMainGame->HiddenCardsShown == 1) {
        fnShowInfoMessage("No hidden cards to show.");
        gMainGame->HiddenCardsShown = 0;
        recomputeFanSteps();
        return;
    }
    waitForOverlayEnd(gMainGame->HiddenCardsShown);
    fnShowHiddenCards(false);
}
