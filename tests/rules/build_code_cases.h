#pragma once

#include "rules_fixture.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

constexpr bool kFoundation = true;
constexpr bool kTableau = false;

// The table of a case: a literal, or a dump put together from pieces.
struct TableDump {
    std::string Text;
    TableDump(const char* text) : Text(text) { }
    TableDump(std::string_view text) : Text(text) { }
    TableDump(std::string text) : Text(std::move(text)) { }
};

// One drop asked the way the engine's drop tests ask it, with `code` as the build-rule code of the target
// pile. `params` are set on top of the test's own parameters for this case only.
struct CodeCase {
    int code;
    std::string_view why;
    TableDump table;
    std::string_view top;
    std::string_view moving;
    int pile;
    bool foundation;
    bool expected;
    std::vector<std::pair<int, int>> params = {};
};

class BuildCodesTest : public RulesTest {
protected:
    static void run(std::span<const CodeCase> cases)
    {
        const auto baseline = gGameRules.Values;
        for (const CodeCase& c : cases) {
            gGameRules.Values = baseline;
            setParameters(c.params);
            load(c.table.Text);
            gGameRules.Set((c.foundation ? 91 : 219) + c.pile, c.code);
            const bool got = c.foundation ? foundationTakes(c.top, c.moving, c.pile)
                                          : tableauTakes(c.top, c.moving, c.pile);
            EXPECT_EQ(got, c.expected) << "code " << c.code << ": " << c.why;
        }
        gGameRules.Values = baseline;
    }
};
