#pragma once

#include <memory>

// Which card under the pointer may be highlighted, and where its hot spot is.
class C_TMouseOverCard {
public:
    C_TMouseOverCard();
    ~C_TMouseOverCard();
    C_TMouseOverCard(const C_TMouseOverCard&) = delete;
    C_TMouseOverCard& operator=(const C_TMouseOverCard&) = delete;
};

// The point-and-click selection.
class C_TPointAndClick {
public:
    C_TPointAndClick();
    ~C_TPointAndClick();
    C_TPointAndClick(const C_TPointAndClick&) = delete;
    C_TPointAndClick& operator=(const C_TPointAndClick&) = delete;
};

// Clearing and resetting the hover, suggested-move and selection highlights of the game object.
class C_THighLightCards {
public:
    C_THighLightCards();
    ~C_THighLightCards();
    C_THighLightCards(const C_THighLightCards&) = delete;
    C_THighLightCards& operator=(const C_THighLightCards&) = delete;
};

// Automatic play to the foundations.
class C_TAutoplay {
public:
    C_TAutoplay();
    ~C_TAutoplay();
    C_TAutoplay(const C_TAutoplay&) = delete;
    C_TAutoplay& operator=(const C_TAutoplay&) = delete;
};

// The table object of the game object: it groups the four companions that keep the per-table
// interaction state apart from the engine's globals.
class C_TTable {
public:
    C_TTable();
    ~C_TTable();
    C_TTable(const C_TTable&) = delete;
    C_TTable& operator=(const C_TTable&) = delete;

    // Created in this order and freed in the same order.
    std::unique_ptr<C_TMouseOverCard> MouseOverCard;
    std::unique_ptr<C_TPointAndClick> PointAndClick;
    std::unique_ptr<C_THighLightCards> HighLightCards;
    std::unique_ptr<C_TAutoplay> Autoplay;
};
