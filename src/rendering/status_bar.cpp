/*
 * Builds the texts of the status panels and of the time and moves captions, and works out the
 * bar's place from the window's metrics. For a pile hint, the pointer position is resolved to a
 * pile name, describePile fills a PileHint from the rules and the pile contents, and
 * applyGameWording may then replace parts of it. The results land in shared global texts, and
 * statusChanged tells the installed handler to pick them up. Without a handler the texts are still
 * stored, but nobody is told.
 */
#include "rendering/status_bar.h"

#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/scramblers.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "platform/file_lookup.h"
#include "platform/one_based.h"
#include "rendering/hit_tests.h"

#include <QDateTime>

#include <array>
#include <cmath>
#include <string>

std::array<std::string, kPileHintPanels> gStatusPanelTexts;
TCaptionTexts gCaptionTexts;

namespace {

TStatusChangedHandler gStatusChanged = nullptr;
TCursorOverTableSource gCursorOverTable = nullptr;

void statusChanged()
{
    if (gStatusChanged != nullptr)
        gStatusChanged();
}

std::string cardsText(int count)
{
    return std::to_string(count) + " " + (count == 1 ? "card" : "cards");
}

std::string stockClickText()
{
    // A pass limit of -1 means no limit. With a limit of 3, an empty stock offers a redeal at pass
    // 2 but not at pass 3.
    const int passes = gGameRules[Rule::StockPasses];
    if (gMazzoPiles.line(kStockLine).empty()) {
        const int pass = gMainGame != nullptr ? gMainGame->StockPass : 0;
        return pass < passes || passes == -1 ? "Click to redeal" : "";
    }
    // A waste in use settles the matter: the tableau and reserve deal codes below are not
    // consulted then, even when the cards per click give no text.
    if (gGameRules[Rule::WasteInUse] == 1) {
        const int perClick = gGameRules[Rule::CardsPerStockClick];
        if (perClick == 1)
            return std::string("Click to turn up") + " one " + "card" + " at a time to the waste";
        if (perClick > 1)
            return std::string("Click to turn up") + " " + std::to_string(perClick) + " " + "cards"
                + " at a time to the waste";
        return "";
    }
    if (gGameRules[Rule::TableauStockDealCode] > 0)
        return "Click to deal a new row of cards to the tableau";
    if (gGameRules[Rule::ReserveStockDealCode] > 0)
        return "Click to deal a new row of cards to the reserve";
    return "";
}

std::string redealsText()
{
    const int passes = gGameRules[Rule::StockPasses];
    if (passes == -1)
        return "Unlimited redeals";
    if (passes == 0)
        return "No redeal";
    const int pass = gMainGame != nullptr ? gMainGame->StockPass : 0;
    // The first pass is not a redeal, hence the subtraction on both sides: pass 1 of 3 reads "0/2
    // redeals".
    return std::to_string(pass - 1) + "/" + std::to_string(passes - 1) + " redeals";
}

// The pile under the point as the hint describes it.
struct PileHint {
    std::string Kind;
    // Kept as text because the game's own wording may put up to two characters of its own here.
    std::string Piles;
    int Cards = 0;
    std::string Text;
    char Letter = 0; // the pile letter of the game's own wording
    int Number = 0; // the pile number of the game's own wording
};

constexpr const char* kTopCardText
    = "The top card is available for play to the foundations or to the tableau";

// Fills the hint from the rules and the current piles, and answers false for a name that fits no
// pile, leaving the hint untouched. Kind and Letter are separate: the third stock line is shown as
// a second waste, and its number 2 gives it its own entries in the game's wording.
bool describePile(const std::string& name, PileHint& hint)
{
    const int index = TPileRef::Parse(name).Index;
    if (fnIsPileOfKind(name, TPileKind::Stock)) {
        hint = {"Stock", "1", fnPileSlotCount(gMazzoPiles.line(kStockLine)), stockClickText(), 'S', 1};
    } else if (fnIsPileOfKind(name, TPileKind::Waste)) {
        hint = {"Waste", "1", fnPileSlotCount(gMazzoPiles.line(kWasteLine)), kTopCardText, 'W', 1};
    } else if (name == kThirdStockHitName) {
        hint = {"Waste", "1", fnPileSlotCount(gMazzoPiles.line(kThirdStockLine)), "", 'W', 2};
    } else if (fnIsPileOfKind(name, TPileKind::Tableau)) {
        const std::string& line = gFilaPiles.line(index);
        const int style = gGameRules[Rule::TableauFanStyle];
        // Under these three fan styles the pile's slot count is not used as the number of cards;
        // the card count is taken instead.
        const int cards
            = style == 8 || style == 9 || style == 12 ? fnPileCardCount(line) : fnPileSlotCount(line);
        std::string text;
        // The build code and direction are stored per pile, one entry after another, so the
        // 0-based index selects them; the text code is shared by the whole group. The hint's own
        // pile number counts from 1.
        fnRuleDescription(gGameRules[Rule::TableauBuildCode + index],
            gGameRules[Rule::TableauDirection + index], gGameRules[Rule::TableauRuleTextCode], text);
        hint = {"Tableau", std::to_string(gGameRules[Rule::TableauCount]), cards, text, 'T', index + 1};
    } else if (fnIsPileOfKind(name, TPileKind::Foundation)) {
        std::string text;
        fnRuleDescription(gGameRules[Rule::FoundationBuildCode + index],
            gGameRules[Rule::FoundationDirection + index], gGameRules[Rule::FoundationRuleTextCode], text);
        hint = {"Foundation", std::to_string(gGameRules[Rule::FoundationCount]),
            fnPileSlotCount(gDestPiles.line(index)), text, 'F', index + 1};
    } else if (fnIsPileOfKind(name, TPileKind::Reserve)) {
        hint = {"Reserve", std::to_string(gGameRules[Rule::ReserveCount]),
            fnPileSlotCount(gAppoggPiles.line(index)), kTopCardText, 'R', index + 1};
    } else {
        return false;
    }
    return true;
}

// The game's own wording of "qelr.dat": a panel-3 text and a pile kind with its count.
void applyGameWording(PileHint& hint)
{
    // Without a game or the file, the general wording from describePile stands.
    if (gMainGame == nullptr || !fnFileExists(fnProgramFolder() + kPileHintsFileName))
        return;
    // Pile 3 of the tableau in game 144 has the prefix "0144T". Its text is sought under
    // "0144T003" and then "0144T000", its kind under "0144TD03" and then "0144TD00". An unreadable
    // or negative game id counts as 0.
    const std::string prefix
        = fnZeroPad(std::max(std::atoi(fnGetSetting(TSettingsStore::GameId).c_str()), 0), 4) + hint.Letter;
    // The entry for the single pile wins over the one for the whole group. Both keys are scrambled
    // before the lookup, so a plain key must not be passed to FindPileHint directly.
    const auto find = [](const std::string& key, const std::string& fallback, std::string& value) {
        return gMainGame->FindPileHint("Main", fnAddKeyScramble(key, kRulesDataKey), value)
            || gMainGame->FindPileHint("Main", fnAddKeyScramble(fallback, kRulesDataKey), value);
    };
    std::string value;
    if (find(prefix + fnZeroPad(hint.Number, 3), prefix + "000", value))
        hint.Text = value;
    if (find(prefix + "D" + fnZeroPad(hint.Number, 2), prefix + "D00", value)) {
        const int comma = Pos(",", value);
        // A value such as "Cell,4" sets the kind to "Cell" and the piles to "4"; one with no
        // comma, or with nothing before it to find, changes neither.
        if (comma > 0) {
            hint.Kind = Copy(value, 1, comma - 1);
            hint.Piles = Copy(value, comma + 1, 2);
        }
    }
}

} // namespace

void fnSetStatusChangedHandler(TStatusChangedHandler handler)
{
    gStatusChanged = handler;
}

void fnSetCursorOverTableSource(TCursorOverTableSource source)
{
    gCursorOverTable = source;
}

bool fnPointerOverTable(int x, int y)
{
    // With no source installed, every point counts as over the table.
    return gCursorOverTable == nullptr || gCursorOverTable(x, y);
}

void fnUpdatePileHint(bool /*useStored*/, int x, int y)
{
    if (!fnGetFlag(kFlagGameInProgress))
        return;
    std::string name;
    TRect rect {};
    fnCardAtPoint(x, y, false, name, rect);
    if (name.empty()) {
        // The second lookup runs only when the first found nothing. Under fan styles 8 and 9 a
        // tableau pile found this way is dropped again, so the hint goes blank.
        fnCardAtPoint(x, y, true, name, rect);
        const int style = gGameRules[Rule::TableauFanStyle];
        if (fnIsPileOfKind(name, TPileKind::Tableau) && (style == 8 || style == 9))
            name.clear();
    }
    PileHint hint;
    const bool found = describePile(name, hint);
    // Leaving here keeps the texts of the previous hint on the panels and raises no change.
    if (!fnPointerOverTable(x, y))
        return;
    if (found)
        applyGameWording(hint);
    // When no pile was found the first four panels are blanked, but the redeals panel is still
    // brought up to date.
    gStatusPanelTexts[0] = found ? hint.Kind : "";
    gStatusPanelTexts[1] = found ? hint.Piles : "";
    gStatusPanelTexts[2] = found ? cardsText(hint.Cards) : "";
    gStatusPanelTexts[3] = found ? hint.Text : "";
    gStatusPanelTexts[4] = redealsText();
    // The mask keeps the milliseconds within a non-negative 32-bit value. It starts again from 0
    // about every 24.8 days, so a later tick can be smaller than an earlier one.
    fnSetIntValue(
        kIntLastPileHintTick, static_cast<std::int32_t>(QDateTime::currentMSecsSinceEpoch() & 0x7fffffff));
    statusChanged();
}

void fnClearPileHint()
{
    // The loop leaves out the last panel; the redeals text is set anew instead of being blanked.
    for (std::size_t i = 0; i + 1 < gStatusPanelTexts.size(); ++i)
        gStatusPanelTexts[i].clear();
    gStatusPanelTexts[4] = redealsText();
    statusChanged();
}

// Puts together a rule sentence and an example. A gameCode other than -1 overrides the pile's own
// code. Code 0 with direction 0 gives "Build down in suit (ex. 10 [s] on Jack [s])". The space
// between the two parts is added in any case, so an unknown code yields a single space and not an
// empty text.
void fnRuleDescription(int pileCode, int direction, int gameCode, std::string& text)
{
    struct Row {
        const char* Text;
        std::array<const char*, 3> Examples; // for down, up, up or down
    };
    // The row's position is the build code and the example's position is the direction, so neither
    // order may change. The bracketed letters are the marks fnSplitTextWithSuits turns into icons.
    static constexpr std::array<Row, 4> kRows = {{
        {" in suit",
            {"(ex. 10 [s] on Jack [s])", "(ex. 2 [h] on Ace [h])", "(ex. 10 [d] on 9 [d] or on Jack [d])"}},
        {" by the same color",
            {"(ex. 10 [h] on Jack [h][d])", "(ex. 2 [h] on Ace [h][d])",
                "(ex. 10 [d] on 9 [d][h] or on Jack [d][h])"}},
        {" regardless of suit",
            {"(ex. 10 [d] on Jack [h][c][d][s])", "(ex. 2 [h] on Ace [h][c][d][s])",
                "(ex. 10 [c] on any 9 or on any Jack)"}},
        {" in alternating colors",
            {"(ex. 10 [d] on Jack [c][s])", "(ex. 2 [s] on Ace [h][d])",
                "(ex. 10 [h] on 9 [c][s] or on Jack [c][s])"}},
    }};
    static constexpr std::array<const char*, 3> kDirections = {"down", "up", "up or down"};
    const bool knownDirection = direction >= 0 && direction <= 2;
    const std::string directionWord = knownDirection ? kDirections[static_cast<std::size_t>(direction)] : "";
    const int code = gameCode == -1 ? pileCode : gameCode;
    std::string body;
    std::string example;
    if (code >= 0 && code <= 3) {
        const Row& row = kRows[static_cast<std::size_t>(code)];
        body = "Build " + directionWord + row.Text;
        if (knownDirection)
            example = row.Examples[static_cast<std::size_t>(direction)];
    } else if (code == 4) {
        body = "The top card is available for play to the foundations";
    }
    text = body + " " + example;
}

// Leading blanks are ignored. Stock and Waste must match in full, while the other kinds match by
// their beginning, so "Foundation" and "Foundations" share an icon. A kind renamed by the game's
// wording may match none and gets an empty name.
std::string fnPileStatusIconName(std::string_view text)
{
    const std::string trimmed = fnTrimLeft(text);
    if (trimmed == "Stock")
        return "STATUSBAR_STOCK";
    if (trimmed == "Waste")
        return "STATUSBAR_WASTE";
    if (trimmed.starts_with("Found"))
        return "STATUSBAR_FOUNDATION";
    if (trimmed.starts_with("Tabl"))
        return "STATUSBAR_TABLEAU";
    if (trimmed.starts_with("Res"))
        return "STATUSBAR_RESERVE";
    return "";
}

// Cuts a text into runs that hold either words or an icon name, never both. "2 [h] on Ace" becomes
// "2 ", the hearts icon and " on Ace". The white suffix affects clubs and spades only.
void fnSplitTextWithSuits(std::string_view text, bool whiteSuffix, std::vector<TSuitTextRun>& runs)
{
    runs.clear();
    const std::string suffix = whiteSuffix ? "_WHITE" : "";
    std::string rest(text);
    for (;;) {
        const std::size_t open = rest.find('[');
        if (open == std::string::npos) {
            if (!rest.empty())
                runs.push_back({rest, ""});
            return;
        }
        if (open > 0)
            runs.push_back({rest.substr(0, open), ""});
        // Any bracket takes three characters with it, or fewer at the end of the text; a mark that
        // is not one of the four suits is dropped without a run.
        const std::string token = rest.substr(open, 3);
        std::string icon;
        if (token == "[h]")
            icon = "SUIT_HEARTS";
        else if (token == "[d]")
            icon = "SUIT_DIAMONDS";
        else if (token == "[c]")
            icon = "SUIT_CLUBS" + suffix;
        else if (token == "[s]")
            icon = "SUIT_SPADES" + suffix;
        if (!icon.empty())
            runs.push_back({"", icon});
        // At least the bracket itself is removed in each round, so the loop comes to an end.
        rest.erase(0, std::min(rest.size(), open + 3));
    }
}

void fnShowTime(std::string_view text)
{
    // The label is seven characters long, and fnReadTimeCaption relies on that by reading from the
    // eighth; change both together.
    gCaptionTexts.Time = "Time:  " + std::string(text);
    statusChanged();
}

void fnShowMoves(std::string_view text)
{
    // Cutting and padding to five characters keeps the caption's length constant: "12" gets three
    // trailing blanks, and "123456" shows as "12345".
    gCaptionTexts.Moves = "Moves:  " + fnPadRight(Copy(text, 1, 5), 5);
    statusChanged();
}

std::string fnReadTimeCaption()
{
    return fnTrimLeft(Copy(gCaptionTexts.Time, 8));
}

void fnIncMoves()
{
    fnSetIntValue(kIntMoves, fnGetIntValue(kIntMoves) + 1);
    // Undos are added to the number shown, so 10 moves and 2 undos read as 12; the stored move
    // count stays 10.
    fnShowMoves(std::to_string(fnGetIntValue(kIntMoves) + fnGetIntValue(kIntUndos)));
}

void fnDecMoves(int n)
{
    // Only the move count is lowered; the undo count is not touched here. n is taken as given, so
    // it should not exceed the moves made.
    fnSetIntValue(kIntMoves, fnGetIntValue(kIntMoves) - n);
    fnShowMoves(std::to_string(fnGetIntValue(kIntMoves) + fnGetIntValue(kIntUndos)));
}

int fnScaledStatusPanelWidth(int designWidth, int pixelsPerInch, int screenHeight)
{
    if (pixelsPerInch <= 96)
        return designWidth;
    // Above 96 pixels per inch, a design width of 101 becomes 131 on screens 501 to 699 high and
    // 161 on others, fractions being cut off.
    const double factor = screenHeight >= 501 && screenHeight <= 699 ? 1.3 : 1.6;
    return static_cast<int>(std::trunc(designWidth * factor));
}

int C_TStatusBar::GetHeight() const
{
    // The classic bar takes precedence when both are marked visible, and GetTop must choose in the
    // same order. With neither visible only the dock's height remains.
    int height = 0;
    if (mMetrics.ClassicVisible)
        height = mMetrics.ClassicHeight;
    else if (mMetrics.RibbonVisible)
        height = mMetrics.RibbonHeight;
    if (mMetrics.BottomDockUsed)
        height += mMetrics.BottomDockHeight;
    return height;
}

int C_TStatusBar::GetTop() const
{
    // Without a visible bar the top starts from the bottom of the client area. In a client height
    // of 600 with a 20 high dock, the top is 580 and the height 20, so the two still meet at 600.
    int top = mMetrics.ClientHeight;
    if (mMetrics.ClassicVisible)
        top = mMetrics.ClassicTop;
    else if (mMetrics.RibbonVisible)
        top = mMetrics.RibbonTop;
    if (mMetrics.BottomDockUsed)
        top -= mMetrics.BottomDockHeight;
    return top;
}
