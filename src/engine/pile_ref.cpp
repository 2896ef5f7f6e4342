/*
 * Translates between pile names and pile references. The words live in one switch that naming,
 * parsing and the kind test all read, so a changed word changes them together. Names count piles
 * from 1, references from 0.
 */
#include "engine/pile_ref.h"

#include <algorithm>

namespace {

bool isNumbered(TPileKind kind)
{
    return kind == TPileKind::Tableau || kind == TPileKind::Foundation || kind == TPileKind::Reserve;
}

// The one or two characters after the word, read as a number; 0 when they are not one.
int numberAfter(std::string_view name, std::size_t wordLength)
{
    // The start is clamped because substr throws when it lies past the end. "Fila12" reads as 12,
    // "Fila1x" as 0.
    const std::string_view digits = name.substr(std::min(wordLength, name.size()), 2);
    if (digits.empty())
        return 0;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string numberedName(TPileRef pile, bool twoDigits)
{
    std::string name(fnPileWord(pile.Kind));
    if (isNumbered(pile.Kind) && pile.Index >= 0) {
        // Index 2 gives "Fila3", or "Fila03" when padded.
        if (twoDigits && pile.Index + 1 < 10)
            name += '0';
        name += std::to_string(pile.Index + 1);
    }
    return name;
}

} // namespace

std::string_view fnPileWord(TPileKind kind)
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

std::string TPileRef::Name() const
{
    return numberedName(*this, false);
}

std::string TPileRef::PaddedName() const
{
    return numberedName(*this, true);
}

TPileRef TPileRef::Parse(std::string_view name)
{
    for (const TPileKind kind : {TPileKind::Tableau, TPileKind::Foundation, TPileKind::Reserve}) {
        const std::string_view word = fnPileWord(kind);
        // A word without a usable number still gives its kind, but with index -1: "Fila" alone is
        // a tableau pile at -1, so the index needs a check before use.
        if (name.starts_with(word))
            return {kind, numberAfter(name, word.size()) - 1};
    }
    // The waste must be tried before the stock, because "Mazzo_Vis" also starts with "Mazzo".
    if (name.starts_with(fnPileWord(TPileKind::Waste)))
        return kWastePile;
    if (name.starts_with(fnPileWord(TPileKind::Stock)))
        return kStockPile;
    if (name.starts_with(fnPileWord(TPileKind::ThirdStock)))
        return kThirdStockPile;
    return {};
}

bool fnIsPileOfKind(std::string_view name, TPileKind kind)
{
    if (kind == TPileKind::None)
        return false;
    // Unnumbered kinds need the whole name, so "Mazzo_Vis" is not taken for the stock; numbered
    // kinds match on the word, whatever follows it.
    return isNumbered(kind) ? name.starts_with(fnPileWord(kind)) : name == fnPileWord(kind);
}
