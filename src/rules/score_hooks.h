#pragma once

#include <array>
#include <functional>
#include <string_view>

// What scoring asks of the layers above it: the end of a game the score has lost, the panels and marks
// that show a score on the table, and the pause while an announced hand is shown. The play side installs
// them (play/session/play_hooks.h); without them each empty hook does nothing.
struct TScoreHooks {
    // The game ended as lost and the table shown bare.
    std::function<void()> EndLostGame;
    // The score panels of the games that show one beside the table.
    std::function<void()> DrawColumnSumPanel;
    std::function<void()> DrawFoundationNextRankLabels;
    std::function<void()> DrawFoundationNextRankBox;
    std::function<void()> ShowJokerCaption;
    // The lines of the poker panel: the hand's name, its points, the total caption and the total.
    std::function<void(std::string_view handName, std::string_view handPoints, std::string_view totalCaption,
        std::string_view totalValue)>
        DrawPokerPanelTexts;
    // The five grid cells of a hand shown inverted; the same call again shows them as they were.
    std::function<void(const std::array<int, 5>& cells)> InvertHandCards;
    // A pause that keeps the window painting.
    std::function<void(int milliseconds)> Pause;
};
extern TScoreHooks gScoreHooks;
