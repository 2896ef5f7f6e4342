#pragma once

#include <string>
#include <string_view>

// Piles by kind and index, and their names. A pile's name is its kind's word, followed for the tableau,
// foundation and reserve piles by its number counted from 1 ("Fila12", "Dest1", "Appogg3"); the piles of
// the stock group are named by their word alone. The names are kept in saved games, pile hints and
// recorded lines of play, so they never change.

// The kinds of pile. The numbers are the kind codes the table routines have always used.
enum class TPileKind : int {
    None = 0,
    Stock = 1, // "Mazzo", line 0 of the stock group
    Waste = 2, // "Mazzo_Vis", line 1
    ThirdStock = 3, // "Waste", line 2
    Tableau = 4, // "Fila" + n
    Foundation = 5, // "Dest" + n
    Reserve = 6 // "Appogg" + n
};

// The word of a kind's names; empty for None.
constexpr std::string_view fnPileWord(TPileKind kind)
{
    switch (kind) {
    case TPileKind::Stock:
        return "Mazzo";
    case TPileKind::Waste:
        return "Mazzo_Vis";
    case TPileKind::ThirdStock:
        return "Waste";
    case TPileKind::Tableau:
        return "Fila";
    case TPileKind::Foundation:
        return "Dest";
    case TPileKind::Reserve:
        return "Appogg";
    case TPileKind::None:
        break;
    }
    return {};
}

// The hit tests and the pile hints name the third stock pile "Mazzo_Waste", and the stock command that
// deals to it has that name; as a move target and in a pile dump the pile is "Waste".
inline constexpr std::string_view kThirdStockHitName = "Mazzo_Waste";

// One pile: its kind and its 0-based index (for the stock group, its line of the stock group; an index
// of -1 names the kind's word alone).
struct TPileRef {
    TPileKind Kind = TPileKind::None;
    int Index = 0;

    // "Fila12" for tableau pile 11; the word alone for the stock group; empty for None.
    std::string Name() const;
    // As Name(), with the number written as two digits ("Fila03"), as some routines have always named
    // piles.
    std::string PaddedName() const;

    // Reads a name back, by its first characters in the order Tableau, Foundation, Reserve, Waste
    // ("Mazzo_Vis"), Stock (any other name beginning "Mazzo", "Mazzo_Waste" included), ThirdStock
    // ("Waste"); None for any other name. The number is the one or two characters after the word; a
    // name without one has index -1. The stock group's piles have the index of their line.
    static TPileRef Parse(std::string_view name);

    bool operator==(const TPileRef&) const = default;
};

// True when the name is one of the kind's: for the numbered kinds, it begins with the kind's word; for
// the stock group, it is the word itself.
bool fnIsPileOfKind(std::string_view name, TPileKind kind);

inline constexpr TPileRef kStockPile {TPileKind::Stock, 0};
inline constexpr TPileRef kWastePile {TPileKind::Waste, 1};
inline constexpr TPileRef kThirdStockPile {TPileKind::ThirdStock, 2};

// The kind a stored kind number names (the enumeration's own numbers); None for any number outside them.
constexpr TPileKind fnPileKindOfNumber(int number)
{
    return number >= static_cast<int>(TPileKind::Stock) && number <= static_cast<int>(TPileKind::Reserve)
        ? static_cast<TPileKind>(number)
        : TPileKind::None;
}

// The kind of the stock group's pile on that line: 0 the stock, 1 the waste, 2 the third stock pile.
constexpr TPileKind fnStockGroupKind(int line)
{
    return line == 0 ? TPileKind::Stock : (line == 1 ? TPileKind::Waste : TPileKind::ThirdStock);
}

inline TPileRef fnTableauPile(int index)
{
    return {TPileKind::Tableau, index};
}
inline TPileRef fnFoundationPile(int index)
{
    return {TPileKind::Foundation, index};
}
inline TPileRef fnReservePile(int index)
{
    return {TPileKind::Reserve, index};
}
