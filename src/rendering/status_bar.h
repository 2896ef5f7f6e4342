#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The texts of the status bars and the captions of score, time and moves. The main window owns the
// controls and draws them; the engine keeps what they show here, and the window reads it when it paints
// (the status bars are owner-drawn) or when it is told that a caption changed.

// The five panels the pile hint fills, the same on the classic and the ribbon status bar: 0 the pile kind,
// 1 the number of piles of that kind, 2 the cards in the pile, 3 the rule or click text (with "[h]",
// "[d]", "[c]", "[s]" drawn as suit icons), 4 the redeals.
inline constexpr int kPileHintPanels = 5;
extern std::array<std::string, kPileHintPanels> gStatusPanelTexts;

// The captions: score ("Score:  " + 4 characters), time ("Time:  " + the time) and moves ("Moves:  " + 5
// characters; the ribbon shows no moves caption).
struct TCaptionTexts {
    std::string Score;
    std::string Time;
    std::string Moves;
};
extern TCaptionTexts gCaptionTexts;

// Called after a panel or caption text changed (the window repaints its status bars and captions);
// nothing without a window.
using TStatusChangedHandler = void (*)();
void fnSetStatusChangedHandler(TStatusChangedHandler handler);

// Where the pointer is: true when the point (window coordinates) lies over the table. The window installs
// it; without one every point counts as over the table.
using TCursorOverTableSource = bool (*)(int x, int y);
void fnSetCursorOverTableSource(TCursorOverTableSource source);
// The installed source's answer for the point; true without a source.
bool fnPointerOverTable(int x, int y);

// Refreshes the status panels for the table point (x, y): the pile under it, its kind, the number of such
// piles, its cards, its rule or click text and the redeals left; a game's own wording from "qelr.dat"
// replaces the generic texts. Nothing when no game is in progress. `useStored` is kept for the callers;
// every caller passes false.
void fnUpdatePileHint(bool useStored, int x, int y);

// Empties the pile hint (panels 0 to 3) and shows the redeals of the current game in panel 4: a game just
// dealt describes no pile yet, wherever the pointer is and whether or not a game was in progress before.
void fnClearPileHint();

// The wording of a pile's building rule: code (the game-wide code unless it is -1, then the pile's own)
// and direction (1 up, 0 down, 2 up or down).
void fnRuleDescription(int pileCode, int direction, int gameCode, std::string& text);

// The icon resource name of a panel-0 text ("STATUSBAR_STOCK" ...); empty for none.
std::string fnPileStatusIconName(std::string_view text);

// A run of text or a suit icon of a panel-3 text, in drawing order.
struct TSuitTextRun {
    std::string Text; // text drawn as it is, or empty for an icon
    std::string Icon; // resource name of the suit image, or empty for text
};
// Splits a panel-3 text into its text runs and suit icons ("[h]" "SUIT_HEARTS", "[d]" "SUIT_DIAMONDS",
// "[c]" "SUIT_CLUBS" + suffix, "[s]" "SUIT_SPADES" + suffix; any other "[" is dropped with its next two
// characters). `whiteSuffix` asks for the "_WHITE" clubs and spades of the black ribbon scheme.
void fnSplitTextWithSuits(std::string_view text, bool whiteSuffix, std::vector<TSuitTextRun>& runs);

// The captions.
void fnShowTime(std::string_view text);
void fnShowMoves(std::string_view text);
// The time text shown now (from its 8th character, leading blanks removed).
std::string fnReadTimeCaption();
// Moves + 1 / moves - n; then the moves caption shows moves + undos.
void fnIncMoves();
void fnDecMoves(int n);

// Panel widths scaled to the screen: the classic panels grow by 1.3 (screen 501 to 699 pixels high) or
// 1.6 when the window has more than 96 pixels per inch.
int fnScaledStatusPanelWidth(int designWidth, int pixelsPerInch, int screenHeight);

// The status-bar object of the game: the place and height of the status bar the table ends above. Owned
// by the game object. The window publishes its bar metrics through SetMetrics.
class C_TStatusBar {
public:
    C_TStatusBar() = default;
    ~C_TStatusBar() = default;
    C_TStatusBar(const C_TStatusBar&) = delete;
    C_TStatusBar& operator=(const C_TStatusBar&) = delete;

    // The height of the visible status bar (classic first, then ribbon), plus the floating toolbar when it
    // is docked at the bottom; 0 without a status bar.
    int GetHeight() const;
    // The top of the visible status bar in client coordinates (the client height without one), less the
    // bottom-docked toolbar.
    int GetTop() const;

    struct TMetrics {
        bool ClassicVisible = false;
        int ClassicTop = 0;
        int ClassicHeight = 0;
        bool RibbonVisible = false;
        int RibbonTop = 0;
        int RibbonHeight = 0;
        bool BottomDockUsed = false;
        int BottomDockHeight = 0;
        int ClientHeight = 0;
    };
    void SetMetrics(const TMetrics& metrics) { mMetrics = metrics; }

private:
    TMetrics mMetrics;
};
