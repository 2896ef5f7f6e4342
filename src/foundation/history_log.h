#pragma once

#include <string>
#include <string_view>

// The undo log (list 1) and the redo log (any other list number). A log is a text of groups, each ended by
// ","; a group is empty or holds three-digit event codes back to back ("002," and "," are groups). One
// group stands for one undoable step: the undo snapshot appends an empty group per step, and the routine
// that knows a step's kind replaces that last group by its code. The undo log travels inside saved games;
// the redo log lives for one game.
extern std::string gHistoryList1;
extern std::string gHistoryList2;

// Event codes written into the last group of the undo log.
enum HistoryCode : int {
    kHistoryMove = 1, // a move made by the move executor
    kHistoryStockDeal = 2, // a deal from the stock; their count restores the stock-deal counter
    kHistoryRedeal = 3,
    kHistoryModeFlag = 4, // undoing the step clears, redoing it sets, a mode flag of the game object
    kHistoryReserveModeOff = 5,
    kHistoryReserveModeOn = 6,
    // 10 + k: reversible pile k (0-7) was turned round; undoing or redoing the step switches its direction
    // digit again.
    kHistoryPileReversed = 10
};

void fnHistoryAppend(int list, std::string_view group);
void fnHistoryDropLast(int list);
void fnHistoryDropSecondLast(int list);
std::string fnHistoryLastGroup(int list);
// Undo log only: the last group is replaced by the three-digit code.
void fnHistoryReplaceLast(int code);
bool fnHistoryLastHasCode(int list, int code);
int fnHistoryCountCode(int list, int code);
std::string fnHistoryGet(int list);
void fnHistorySet(int list, std::string_view text);
void fnHistoryClear(int list);
int fnHistoryLength(int list);
