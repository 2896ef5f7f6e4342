#pragma once

#include <string>

// The program folder of the build the tests belong to (build/<preset>/bin/, with its trailing "/"): the
// build leaves the catalogue, the resource bundles, the help file and the tools there.
std::string fnBuildProgramFolder();
