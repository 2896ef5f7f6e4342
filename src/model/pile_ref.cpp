/*
 * Turns pile references into names and back, using the words of fnPileWord in both directions;
 * names count piles from 1 and indexes from 0.
 */
#include "model/pile_ref.h"

#include "model/pile_model.h"

namespace {

bool isNumbered(TPileKind kind)
{
    return kind == TPileKind::Tableau || kind == TPileKind::Foundation || kind == TPileKind::Reserve;
}

std::string numberedName(TPileRef pile, bool twoDigits)
{
    std::string name(fnPileWord(pile.Kind));
    if (isNumbered(pile.Kind) && pile.Index >= 0) {
        // Index 2 becomes "03" and index 11 stays "12"; Parse reads "Fila03" and "Fila3" alike.
        if (twoDigits && pile.Index + 1 < 10)
            name += '0';
        name += std::to_string(pile.Index + 1);
    }
    return name;
}

} // namespace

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
        if (name.starts_with(word))
            return {kind, fnPileNumberInName(name, static_cast<int>(word.size())) - 1};
    }
    // Must come before the stock test, because "Mazzo_Vis" also begins with "Mazzo".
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
    // The word of None is empty, so without this test an empty name would count as a match.
    if (kind == TPileKind::None)
        return false;
    // The stock group needs equality: by its beginning alone, "Mazzo_Vis" would pass as the stock.
    return isNumbered(kind) ? name.starts_with(fnPileWord(kind)) : name == fnPileWord(kind);
}
