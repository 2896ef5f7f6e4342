#pragma once

#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/undo_snapshots.h"
#include "platform/message_box.h"
#include "play/deal/redeal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// A table of four tableau piles and one stock pile for the redeal tests, loaded from a text dump, with
// the caller's part of a redeal and the messages the redeal shows.
class Redeal : public ::testing::Test {
protected:
    void SetUp() override
    {
        fnResetSettings();
        gGameRules.Clear();
        fnClearPileLists();
        fnClearUndoRedo();
        fnFillCardsTable(gCardsTable);
        fnSetIntValue(kIntStockDeals, 0);
        gMainGame = std::make_unique<TMainGame>();
        gGameRules.Set(Rule::StockGroupCount, 1);
        gGameRules.Set(Rule::StockInUse, 1);
        gGameRules.Set(Rule::FoundationCount, 4);
        gGameRules.Set(Rule::TableauCount, 4);
        gGameRules.Set(Rule::CardCount, 52);
        gGameRules.Set(Rule::PileByPileOrder, 1);
        setMessagePresenter([this](const TMessageRequest& request) {
            Messages.push_back(request.Text);
            return TMessageResult::Ok;
        });
    }

    void TearDown() override
    {
        setMessagePresenter({});
        gMainGame.reset();
        fnClearPileLists();
        fnClearUndoRedo();
        gGameRules.Clear();
    }

    static void load(const std::string& dump)
    {
        std::string error;
        ASSERT_TRUE(fnLoadTableDump(dump, &error)) << error;
    }

    static std::vector<int> tableauCounts()
    {
        std::vector<int> counts;
        for (int i = 0; i < gGameRules[Rule::TableauCount]; ++i)
            counts.push_back(fnPileSlotCount(gFilaPiles.line(i)));
        return counts;
    }

    // The card codes on the table, sorted: a redeal must leave exactly the same cards.
    static std::vector<int> cardsOnTable()
    {
        std::vector<int> cards;
        for (const TPileList* list : {&gMazzoPiles, &gDestPiles, &gFilaPiles, &gAppoggPiles})
            for (const std::string& line : list->lines())
                for (int s = 0; s < fnPileSlotCount(line); ++s)
                    if (const int code = fnPileSlotCode(line, s); code > 0)
                        cards.push_back(code);
        std::sort(cards.begin(), cards.end());
        return cards;
    }

    // The caller's part of a redeal: one undo step is pushed and the stock pass raised before the cards
    // move; the redeal may merge steps it pushed itself, never more.
    static void redealAsTheStockCommandDoes()
    {
        fnPushUndoState(1, 1);
        gMainGame->StockPass = static_cast<std::int16_t>(gMainGame->StockPass + 1);
        gMainGame->Rules->Redeal->Redeal();
    }

    static constexpr const char* kTenCards = "Mazzo: kh\n"
                                             "Fila1: ah 2h 3h 4h\n"
                                             "Fila2: 5h 6h 7h\n"
                                             "Fila3: 8h 9h\n"
                                             "Fila4: TH\n";

    std::vector<std::string> Messages;
};
