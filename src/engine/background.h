#pragma once

// The table background object: the colour or picture drawn under the cards. Owned by the game object.
class C_TBackground {
public:
    C_TBackground() = default;
    ~C_TBackground() = default;
    C_TBackground(const C_TBackground&) = delete;
    C_TBackground& operator=(const C_TBackground&) = delete;
};
