#pragma once

#include "rules_fixture.h"

#include <span>
#include <string_view>
#include <utility>
#include <vector>

constexpr bool kFoundation = true;
constexpr bool kTableau = false;

// One drop asked the way the engine's drop tests ask it, with `code` as the build-rule code of the target
// pile. `params` are set on top of the test's own parameters for this case only.
struct CodeCase {
    int code;
    std::string_view why;
    std::string_view table;
    std::string_view top;
    std::string_view moving;
    int pile;
    bool foundation;
    bool expected;
    std::vector<std::pair<int, int>> params = {};
};

// Runs tables of drops.
class BuildCodesTest : public RulesTest {
protected:
    static void run(std::span<const CodeCase> cases)
    {
        const auto baseline = gGameRules.Values;
        for (const CodeCase& c : cases) {
            gGameRules.Values = baseline;
            setParameters(c.params);
            load(c.table);
            gGameRules.Set((c.foundation ? 91 : 219) + c.pile, c.code);
            const bool got = c.foundation ? foundationTakes(c.top, c.moving, c.pile)
                                          : tableauTakes(c.top, c.moving, c.pile);
            EXPECT_EQ(got, c.expected) << "code " << c.code << ": " << c.why;
        }
        gGameRules.Values = baseline;
    }
};

// Drops on the full table of 40 tableau piles and 16 foundations that the board games use.
class WideTableCodesTest : public BuildCodesTest {
protected:
    void SetUp() override
    {
        BuildCodesTest::SetUp();
        gGameRules.Set(Rule::TableauCount, 40);
        gGameRules.Set(Rule::FoundationCount, 16);
    }
};
