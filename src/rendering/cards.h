#pragma once

// The card-set object: it loads the card images of the chosen set and size and keeps the fan steps of the
// game object up to date. Owned by the game object.
class C_TCards {
public:
    C_TCards();
    ~C_TCards();
    C_TCards(const C_TCards&) = delete;
    C_TCards& operator=(const C_TCards&) = delete;
};
