#pragma once

#include "foundation/program_state.h"
#include "model/cards_table.h"
#include "model/drag_state.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "rendering/pile_drawing.h"
#include "rules/move_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small table for rules tests: 3 stock-group piles, 8 foundations, 10 tableau piles and 4 reserves,
// two decks, every pile value 0 (start rank 0, building down, build-rule code 0, wrap mode 0), a game
// object, and a single card being moved.
class RulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gGameRules.Clear();
        gGameRules.Set(Rule::StockGroupCount, 3);
        gGameRules.Set(Rule::FoundationCount, 8);
        gGameRules.Set(Rule::TableauCount, 10);
        gGameRules.Set(Rule::ReserveCount, 4);
        gGameRules.Set(Rule::CardCount, 104);
        fnFillCardsTable(gCardsTable);
        fnClearPileLists();
        gMainGame = std::make_unique<TMainGame>();
        gMainGame->StockPass = 1;
        gCardHeight = 96;
        gDragHeight = 96;
        fnSetIntValue(0, 0);
    }

    void TearDown() override
    {
        gMainGame.reset();
        gGameRules.Clear();
        fnClearPileLists();
        fnSetIntValue(0, 0);
    }

    // The code of a card token: rank A 2-9 T J Q K and suit H D C S ("TH"), "JK" for the first joker; a
    // trailing "'" names the same card of the second deck. "-" is an empty pile as the player's moves
    // pass it (-1), "0" an empty pile as the deal passes it.
    static int card(std::string_view token)
    {
        if (token == "-")
            return -1;
        if (token == "0")
            return 0;
        if (token == "JK")
            return 209;
        constexpr std::string_view ranks = "A23456789TJQK";
        constexpr std::string_view suits = "HDCS";
        const auto rank = ranks.find(token[0]);
        const auto suit = suits.find(token[1]);
        EXPECT_NE(rank, std::string_view::npos) << token;
        EXPECT_NE(suit, std::string_view::npos) << token;
        const int deck = token.size() > 2 && token[2] == '\'' ? 1 : 0;
        return 52 * deck + static_cast<int>(13 * suit + rank) + 1;
    }

    // Lays out the table from a dump ("Dest1: AH 2H\nFila3: 5C"); repeated cards take the next deck.
    static void load(std::string_view dump)
    {
        std::string error;
        ASSERT_TRUE(fnLoadTableDump(dump, &error)) << error;
    }

    // Sets rules parameters from (number, value) pairs.
    static void setParameters(const std::vector<std::pair<int, int>>& parameters)
    {
        for (const auto& [n, v] : parameters)
            gGameRules.Set(n, v);
    }

    // The question the drop test of a foundation asks.
    static bool foundationTakes(std::string_view top, std::string_view moving, int foundation)
    {
        const int startRank = gGameRules[Rule::FoundationStartRank + foundation];
        return fnCanPlaceCard(card(top), card(moving), startRank, startRank,
            gGameRules[Rule::FoundationDirection + foundation],
            gGameRules[Rule::FoundationBuildCode + foundation], true, true, foundation);
    }

    // The question the drop test of a tableau pile asks.
    static bool tableauTakes(std::string_view top, std::string_view moving, int pile)
    {
        return fnCanPlaceCard(card(top), card(moving), gGameRules[Rule::TableauStartRank + pile],
            gGameRules[Rule::FoundationStartRank], gGameRules[Rule::TableauDirection + pile],
            gGameRules[Rule::TableauBuildCode + pile], false, gGameRules[Rule::TableauWrapMode + pile] > 0,
            pile);
    }
};

// Everything a rules question could change: the pile lists, the rules record, the cards table, the
// program counters and the game object's per-game values.
struct TRulesStateSnapshot {
    std::vector<std::string> Piles;
    std::array<std::int16_t, TGameRules::kParameterCount> Rules {};
    std::string CardsTable;
    std::array<std::int32_t, 7> IntValues {};
    std::array<std::int16_t, 5> GameValues {};

    static TRulesStateSnapshot take()
    {
        TRulesStateSnapshot s;
        for (const TPileList* list : {&gMazzoPiles, &gDestPiles, &gFilaPiles, &gAppoggPiles})
            s.Piles.insert(s.Piles.end(), list->lines().begin(), list->lines().end());
        s.Rules = gGameRules.Values;
        s.CardsTable = gCardsTable.text();
        for (int i = 0; i < 7; ++i)
            s.IntValues[static_cast<std::size_t>(i)] = fnGetIntValue(i);
        s.GameValues = {gMainGame->GameValue1, gMainGame->GameValue2, gMainGame->GameValue3,
            gMainGame->GameValue4, gMainGame->StockPass};
        return s;
    }

    bool operator==(const TRulesStateSnapshot&) const = default;
};
