/*
 * Checks the mapping between a pile reference, which is a kind with an index from zero, and its
 * name, which counts from one. Index -1 marks a name without a usable number, so several names can
 * read back as the same reference.
 */
#include "model/pile_ref.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PileRef, NamesPilesByKindAndNumber)
{
    struct NameCase {
        TPileRef Pile;
        const char* Name;
        const char* Padded;
    };
    // Index 2 gives Fila3, or Fila03 when padded to two digits. The stock has no number, so its
    // index 5 is ignored.
    for (const NameCase& c : std::vector<NameCase> {{{TPileKind::Stock, 5}, "Mazzo", "Mazzo"},
             {kWastePile, "Mazzo_Vis", "Mazzo_Vis"}, {kThirdStockPile, "Waste", "Waste"},
             {fnTableauPile(-1), "Fila", "Fila"}, {fnTableauPile(2), "Fila3", "Fila03"},
             {fnTableauPile(11), "Fila12", "Fila12"}, {fnFoundationPile(0), "Dest1", "Dest01"},
             {fnReservePile(15), "Appogg16", "Appogg16"}, {{static_cast<TPileKind>(7), 0}, "", ""},
             {{}, "", ""}}) {
        EXPECT_EQ(c.Pile.Name(), c.Name) << c.Name;
        EXPECT_EQ(c.Pile.PaddedName(), c.Padded) << c.Name;
    }
}

TEST(PileRef, ReadsNamesBack)
{
    struct ParseCase {
        const char* Name;
        TPileRef Pile;
    };
    // The start of the name decides the kind, even if what follows is no number. An unknown start
    // gives the default reference.
    for (const ParseCase& c : std::vector<ParseCase> {{"Fila12", fnTableauPile(11)},
             {"Fila03", fnTableauPile(2)}, {"Dest3", fnFoundationPile(2)}, {"Appogg16", fnReservePile(15)},
             {"Mazzo_Vis", kWastePile}, {"Mazzo", kStockPile}, {"Mazzo_Waste", kStockPile},
             {"Mazzo_Redeal", kStockPile}, {"Waste", kThirdStockPile},
             {"Dest_Autoplay03", fnFoundationPile(-1)}, {"Fila", fnTableauPile(-1)},
             {"Filaxx", fnTableauPile(-1)}, {"Stock02", {}}, {"Selezionate_Fila", {}}, {"", {}}})
        EXPECT_EQ(TPileRef::Parse(c.Name), c.Pile) << c.Name;
}

TEST(PileRef, TellsANameOfAKind)
{
    EXPECT_TRUE(fnIsPileOfKind("Fila7", TPileKind::Tableau));
    EXPECT_TRUE(fnIsPileOfKind("Dest_Autoplay01", TPileKind::Foundation));
    EXPECT_TRUE(fnIsPileOfKind("Mazzo", TPileKind::Stock));
    EXPECT_FALSE(fnIsPileOfKind("Mazzo_Vis", TPileKind::Stock));
    EXPECT_FALSE(fnIsPileOfKind("Mazzo_Waste", TPileKind::ThirdStock));
    EXPECT_TRUE(fnIsPileOfKind("Mazzo_Vis", TPileKind::Waste));
    // An empty name reads back as kind None, yet it does not count as a pile of that kind.
    EXPECT_FALSE(fnIsPileOfKind("", TPileKind::None));
}

} // namespace
