#include "play/session/game_parts.h"

namespace {

// The suites above the foundation make game objects of their own; their parts come from the play side,
// as in the program.
const bool kSupportGamePartsInstalled = (fnInstallGameParts(), true);

} // namespace
