#pragma once

#include <array>
#include <functional>

// The games won by arithmetic or by picking a run. The operator game: the bottom cards of tableau piles 8
// to 11 are combined left to right with the three operators the player picks in three list boxes between
// them, and when the result equals the target of the two reserve cards (tens and units) every card in
// play goes to the discard pile and the tableau is dealt anew. The sum game: when the first three tableau
// cards add up to the same as the next three, the six go. The run game: the player selects cards and
// presses the in-game button "Discard", which sends the selection off when its ranks climb one by one.
// Card values are ranks, ace 1 to king 13; an empty pile counts 0.

// The operators of the list boxes, by their item index.
enum class TOperator { Add = 0, Subtract = 1, Multiply = 2, Divide = 3 };
inline constexpr std::array<const char*, 4> kOperatorItems {"+", "-", "*", "/"};

// The item chosen in each of the three operator list boxes; the window writes them when the player picks
// one, and showing the boxes resets them to "+".
extern std::array<int, 3> gOperatorChoices;

// The window's controls of these games: the three operator list boxes, placed at the given left and top
// edges, and the in-game button over the third stock pile with its caption, width and position.
struct TCalculationHooks {
    std::function<void(const std::array<int, 3>& lefts, int top)> ShowOperatorBoxes;
    std::function<void()> HideOperatorBoxes;
    std::function<void(const char* caption, int width, int left, int top)> ShowGameButton;
    std::function<void()> HideGameButton;
};
extern TCalculationHooks gCalculationHooks;

inline constexpr int kOperatorBoxWidth = 22;
inline constexpr int kOperatorBoxHeight = 62;
inline constexpr int kGameButtonWidth = 82;
inline constexpr int kGameButtonHeight = 25;
inline constexpr const char* kDiscardCaption = "Discard";
inline constexpr const char* kTooFewSelectedText = "Please select two or more cards.";
inline constexpr const char* kNotInSequenceText = "The selected cards are not in the proper sequence.";

// a op b, the item index of the operator as `op`; 0 when b is 0 whatever the operator, and for an
// operator outside 0..3. Division truncates toward zero.
int fnApplyOperator(int a, int b, int op);

// The operator game's target (10 x reserve 1's bottom card + reserve 2's) and the result of tableau piles
// 8 to 11 under the chosen operators: an empty pile after the first ends the calculation.
int fnCalculationTarget();
int fnCalculationResult();

// When the result meets the target, the bottom cards of tableau piles 8 to 11, 1 to 7 and of the two
// reserves go face down to the third stock pile, the operator boxes are reset and, while the stock holds
// cards, the empty tableau piles are filled by the game's rule. True when the target was met.
bool fnCheckCalculationTarget();

// When tableau piles 4 to 6 are not all empty and the bottom cards of piles 1 to 3 add up to those of 4
// to 6, the six cards go face down to the third stock pile (4 to 6 first) and, while the stock and the
// waste hold more than four cards together, the empty tableau piles are filled. True when they went.
bool fnCheckSumEquation();

// The player picked item `item` in operator box `box` (0..2): when the result now meets the target, the
// cards go as fnCheckCalculationTarget says, as one undo step, and a won game ends.
void fnChooseOperator(int box, int item);

// Mode 1 shows the controls of the current game (the operator boxes in the operator game, the "Discard"
// button in the run game) and hides them in any other; mode 2 hides them. Another mode is an error
// message.
void fnShowOperatorListBoxes(int mode);

// What keeps the run game's selection from going: the message for fewer than two cards or for ranks that
// do not climb by one (the ace after the king) in the order chosen; nullptr when it may go.
const char* fnSelectedRunFault();

// The run game's button: when fnSelectedRunFault finds nothing the selection goes to the third stock pile
// and the won test runs; otherwise its message is shown. True when the selection went.
bool fnCheckSelectedRun();

// The in-game button's command: the run check in the run game, nothing in any other. Always true.
bool fnMoveSelectionToFoundation();
