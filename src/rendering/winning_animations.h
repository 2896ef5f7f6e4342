#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The decorative animations of a won game: random faces of the first deck thrown onto the table in one
// of six patterns. Each pattern is described here as a stream of steps (draw a card, restart the
// stopwatch, wait); the player (winning_animation_player.h) paces those steps by the clock and draws.
// Everything random comes from the program's generator (fnRandom), in the order the patterns ask for it.

// The names of the six patterns, in the order "(Random)" picks from.
inline constexpr int kWinningAnimationCount = 6;
const std::array<std::string, kWinningAnimationCount>& fnWinningAnimationNames();
inline constexpr const char* kRandomWinningAnimation = "(Random)";

// The pattern a name stands for: one of the six as given; "(Random)" (and any name that is none of the
// six, such as one edited by hand into the settings) picks one of the six with equal chance.
std::string fnResolveWinningAnimationName(const std::string& name);

// Where the cards are thrown, in window coordinates of the table area.
struct TWinArea {
    int Width = 0; // the table area's width and height
    int Height = 0;
    int Top = 0; // the top of the table area
    int Bottom = 0; // the bottom the falling and bouncing patterns use (above the status bar)
    int CardWidth = 0;
    int CardHeight = 0;
    bool LargePrint = false; // the large-print card set overlaps its cards less
    std::int64_t FrameMicros = 1; // the base frame wait of the card animations
};

// One step of a pattern.
struct TWinStep {
    enum class Kind {
        Draw, // a face (Card, 1..52) with its top-left corner at (X, Y)
        Restart, // the stopwatch starts again
        WaitSinceRestart, // wait until Micros have passed since the stopwatch started
        Pause, // wait Micros from now
    };
    Kind What = Kind::Draw;
    int Card = 0;
    int X = 0;
    int Y = 0;
    std::int64_t Micros = 0;
    bool operator==(const TWinStep&) const = default;
};

// A pattern: an endless stream of steps, handed out a natural unit at a time (a card, a festoon, a line
// segment, a circle).
class TWinningAnimation {
public:
    virtual ~TWinningAnimation() = default;
    // Appends the next unit's steps.
    virtual void NextSteps(std::vector<TWinStep>& steps) = 0;
};

// The pattern of that name (one of the six) for that area; nullptr for any other name.
std::unique_ptr<TWinningAnimation> fnMakeWinningAnimation(const std::string& name, const TWinArea& area);

// The points of the circle pattern: an ellipse outline drawn in a (2 radius) square, the first outline
// pixel right of the middle column in each row from the top, then the first one left of it in each row
// from the bottom; every fourth of those points, from the first, up to maxIndex points. Entries past the
// found points hold -10000.
void fnBuildCirclePoints(int radius, int maxIndex, std::vector<int>& xs, std::vector<int>& ys);
