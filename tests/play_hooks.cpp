#include "play/session/play_hooks.h"

#include <gtest/gtest.h>

namespace {

// The suites above the foundation make game objects and draw and score tables of their own; what the
// lower layers ask of the play side is installed as in the program, once every global stands.
class TPlayHooksEnvironment : public ::testing::Environment {
public:
    void SetUp() override { fnInstallPlayHooks(); }
};

[[maybe_unused]] const ::testing::Environment* const kPlayHooksEnvironment
    = ::testing::AddGlobalTestEnvironment(new TPlayHooksEnvironment);

} // namespace
