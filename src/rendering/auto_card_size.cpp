/*
 * Picks the largest card size at which a game's layout fits the window, and reloads the card
 * images when the size in use differs. fnAutoSelectCardSize honours a game's own size first;
 * otherwise fnChooseCardSize starts at a level taken from the form's size and steps down, asking
 * its layout callback for the bounds at each letter. fnProbeLayout computes such bounds by
 * building a trial layout from a copy of the input. Fanned and grid tableaus get their lower end
 * from the dealt cards instead of the plain bounds. fnOfferResetCustomCardSize drops a game's own
 * size and starts the selection again through its hooks.
 */
#include "rendering/auto_card_size.h"

#include "foundation/card_sizes.h"
#include "layouts/card_metrics.h"
#include "layouts/fan_offsets.h"
#include "layouts/layouts.h"
#include "rendering/card_size_file.h"

#include <algorithm>
#include <optional>

namespace {

// The tableau fan style that lays the one tableau pile out as a grid of rows.
constexpr int kGridFanStyle = 8;

// The lowest end of the tableau fans as dealt: a pile's top plus 1.5 card heights (2.1 when the pile
// starts in the upper half of the available height) plus the steps of its dealt cards.
int lowestTableauFanEnd(const TLayoutProbe& probe, const TGameRules& rules, char letter,
    const TFanOffsets& steps, int availableHeight)
{
    const TCardSize* size = fnFindCardSize(letter);
    const int cardHeight = size ? size->Height : 0;
    const int count = std::clamp(rules[Rule::TableauCount], 0, kTableauPiles);
    int lowest = probe.Bottom;
    for (int i = 0; i < count; ++i) {
        const int top = probe.TableauTop[static_cast<std::size_t>(i)];
        const int dealt = rules[Rule::TableauDealCount + i];
        const int faceUp = rules[Rule::TableauFaceMode + i];
        const int tenths = top > availableHeight / 2 ? 15 : 21;
        // With card height 100, top 50 and 600 available, the end is 50 + 210 = 260. Five dealt
        // cards, two of them face up, with steps of 20 and 8 add 1 * 20 + 3 * 8, giving 304. A
        // deal count of 1000 or more adds no steps.
        int end = top + cardHeight * tenths / 10;
        if (dealt < 1000)
            end += (faceUp - 1) * steps.FaceUp + (dealt - faceUp) * steps.FaceDown;
        lowest = std::max(lowest, end);
    }
    return lowest;
}

// The lowest end of a tableau laid out as a grid, as dealt: its rows of cards below the first pile's top.
int gridEnd(
    const TLayoutProbe& probe, const TGameRules& rules, char letter, const TFanOffsets& steps, int formWidth)
{
    const TCardSize* size = fnFindCardSize(letter);
    if (size == nullptr)
        return probe.Bottom;
    const int columns = fnLayoutGridColumnCount(rules, formWidth, size->Width, steps.GridGapX);
    const int cards = rules[Rule::TableauDealCount];
    if (columns < 1 || cards < 1)
        return probe.Bottom;
    // Rounds up so that a partly filled last row counts: 52 cards in 10 columns make 6 rows. The
    // last row has no gap below it, hence the one GridGapY taken off.
    const int rows = (cards + columns - 1) / columns;
    return std::max(
        probe.Bottom, probe.TableauTop[0] + rows * (size->Height + steps.GridGapY) - steps.GridGapY);
}

void reload(TAutoCardSizeEnv& env)
{
    if (env.ClearRotationCache)
        env.ClearRotationCache();
    if (env.ReloadCards)
        env.ReloadCards();
}

} // namespace

int fnStartCardSizeLevel(int formWidth, int formHeight)
{
    // Both dimensions must be within a step's limits, so one long side is enough to raise the
    // level: 800 by 1000 starts at 6.
    if (formWidth <= 900 && formHeight <= 700)
        return 4;
    if (formWidth <= 1124 && formHeight <= 868)
        return 5;
    if (formWidth <= 1380 && formHeight <= 1124)
        return 6;
    return 7;
}

char fnCardSizeLetterOfLevel(int level)
{
    constexpr char kLetters[] = "NMBSXYZ";
    // Level 0, the search's last pass, gets the same letter as level 1.
    if (level < 1)
        return 'N';
    return kLetters[std::min(level, 7) - 1];
}

TCardSizeChoice fnChooseCardSize(const TCardSizeWindow& window, const TGameRules& rules, bool largePrint,
    const std::function<TLayoutProbe(char)>& layoutAt)
{
    const int available = window.ClientHeight - window.StatusBarHeight;
    const bool fansDown = (rules[Rule::TableauFanStyle] == 1 || rules[Rule::TableauFanStyle] == 12
                              || rules[Rule::TableauFanStyle] == 13)
        && rules[Rule::SelectionGroupSum] == 0;
    // A dealt grid scrolls when it reaches below the window, so it is fitted where a size allows, and
    // otherwise sized as if only its first row had to fit.
    const bool grid = rules[Rule::TableauFanStyle] == kGridFanStyle;
    // Levels are tried from large to small, so the first size stored here is the largest whose
    // unextended bounds fit. It is used only after every level has failed the test with the full
    // grid.
    std::optional<TCardSizeChoice> scrollingGrid;
    TCardSizeChoice choice;
    for (int level = fnStartCardSizeLevel(window.FormWidth, window.FormHeight);; --level) {
        const bool lastPass = level < 1;
        choice.Letter = fnCardSizeLetterOfLevel(level);
        TLayoutProbe probe = layoutAt(choice.Letter);
        const TFanOffsets steps
            = fnComputeFanOffsets(choice.Letter, rules, {largePrint, window.FormWidth, window.ClientWidth});
        if (fansDown)
            probe.Bottom = lowestTableauFanEnd(probe, rules, choice.Letter, steps, available);
        // The right and bottom limits are strict: with a client width of 1000 the layout may reach
        // 989 at most. The top must leave two pixels below the table area's start.
        const auto fitsWithBottom = [&](int bottom) {
            return window.TableAreaTop + 2 <= probe.Top && probe.Left >= 0
                && probe.Right < window.ClientWidth - 10 && bottom < available;
        };
        if (grid && !scrollingGrid && fitsWithBottom(probe.Bottom))
            scrollingGrid = TCardSizeChoice {choice.Letter, true};
        if (fitsWithBottom(
                grid ? gridEnd(probe, rules, choice.Letter, steps, window.FormWidth) : probe.Bottom)) {
            choice.Result = true;
            return choice;
        }
        if (lastPass) {
            if (scrollingGrid)
                return *scrollingGrid;
            // Nothing fitted, so the smallest size is returned anyway. Its result ignores the top
            // and left edges but asks for ten more pixels of room at the bottom than the test
            // above.
            choice.Result = probe.Right < window.ClientWidth - 10 && probe.Bottom < available - 10;
            return choice;
        }
    }
}

TLayoutProbe fnProbeLayout(const TLayoutInput& base, char letter, bool largePrint)
{
    TLayoutInput in = base;
    TLayoutProbe probe;
    // When the size cannot be applied, the caller gets the probe with its default values and no
    // layout is built.
    if (!fnApplyCardSizeToLayoutInput(in, letter))
        return probe;
    fnApplyFanOffsetsToLayoutInput(
        in, fnComputeFanOffsets(letter, in.Rules, {largePrint, in.FormWidth, in.ClientWidth}));
    C_TLayouts layouts;
    const TLayoutResult result = layouts.BuildLayout(in);
    C_TLayouts::GetLayoutBounds(in, result.Positions, probe.Left, probe.Right, probe.Top, probe.Bottom);
    for (int i = 0; i < kTableauPiles; ++i)
        probe.TableauTop[static_cast<std::size_t>(i)] = result.Positions.Y(TPileGroup::Tableau, i);
    return probe;
}

bool fnAutoSelectCardSize(TAutoCardSizeEnv& env)
{
    if (env.ProgramClosing)
        return false;
    if (!env.CardSetScalable) {
        // A card set that cannot be scaled is loaded only if no size or face image is present yet;
        // no size is chosen, so the result is false.
        if (env.CurrentLetter.empty() || !env.FaceImageLoaded) {
            if (env.ReloadCards)
                env.ReloadCards();
        }
        return false;
    }
    if (!env.OwnSize.empty()) {
        // The own size skips the fit search entirely, and nothing is reloaded when it is already
        // in use with its images loaded.
        if (env.OwnSize == env.CurrentLetter && env.FaceImageLoaded)
            return true;
        if (env.StoreLetter)
            env.StoreLetter(env.OwnSize.front());
        reload(env);
        if (env.RecalcTableLayout)
            env.RecalcTableLayout();
        return true;
    }
    if (!env.LayoutAt)
        return false;
    const TCardSizeChoice choice = fnChooseCardSize(env.Window, env.Rules, env.LargePrint, env.LayoutAt);
    env.CardSetScalable = true;
    if (env.CurrentLetter != std::string(1, choice.Letter) || !env.FaceImageLoaded)
        reload(env);
    return choice.Result;
}

bool fnOfferResetCustomCardSize(
    C_TIni& file, int gameId, std::uint8_t& highlightEnabled, const TResetCardSizeHooks& hooks)
{
    if (fnReadGameCardSize(file, gameId).empty())
        return false;
    // Suppressed advice ends the call before the question is asked, and a missing question hook
    // counts as a no.
    if (fnResetCardSizeAdviceSuppressed(file, gameId) || !hooks.AskYesNo || !hooks.AskYesNo())
        return false;
    // Highlighting stays off while the size changes and the table is repainted, and then returns
    // to its earlier value. The stored size is cleared before the automatic selection runs, and
    // the repaint comes last so that it follows the new selection.
    const std::uint8_t savedHighlight = highlightEnabled;
    highlightEnabled = 0;
    fnClearGameCardSize(file, gameId);
    fnClearResetCardSizeAdvice(file, gameId);
    if (hooks.ClearHighlights)
        hooks.ClearHighlights();
    if (hooks.AutoSelectCardSize)
        hooks.AutoSelectCardSize();
    if (hooks.RepaintTable)
        hooks.RepaintTable();
    highlightEnabled = savedHighlight;
    return true;
}
