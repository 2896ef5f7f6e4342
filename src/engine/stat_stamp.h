#pragma once

// The stamp of the game saved at exit, which tells whether that game may be resumed. Owned by the game
// object.
class C_TStat {
public:
    C_TStat();
    ~C_TStat();
    C_TStat(const C_TStat&) = delete;
    C_TStat& operator=(const C_TStat&) = delete;
};
