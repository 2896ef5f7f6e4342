#pragma once

// The redeal object: it gathers the cards of a game and deals them again. Owned by the rules object.
class C_TRedeal {
public:
    C_TRedeal();
    ~C_TRedeal();
    C_TRedeal(const C_TRedeal&) = delete;
    C_TRedeal& operator=(const C_TRedeal&) = delete;
};
