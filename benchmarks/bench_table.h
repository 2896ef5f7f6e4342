#pragma once

// The table the rendering benchmarks work on: a game dealt (game number 1234567) with the default card
// set at a size letter on a width x height table, the layout computed and the background painted, the
// game in progress. The catalogue and the art come from the program folder beside the benchmark; false
// when they are missing. Needs a QGuiApplication.
bool fnSetUpBenchTable(int gameId, const char* sizeLetter, int width, int height);
