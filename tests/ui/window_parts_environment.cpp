#include "model/main_game.h"
#include "ui/window_parts.h"

#include <gtest/gtest.h>

namespace {

// Every game object of the window's tests owns its window parts, as in the program.
class WindowPartsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { fnInstallWindowParts(); }
    void TearDown() override { fnSetWindowPartsMaker({}); }
};

const ::testing::Environment* const kWindowParts
    = ::testing::AddGlobalTestEnvironment(new WindowPartsEnvironment);

} // namespace
