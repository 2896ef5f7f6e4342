#pragma once

// The stock of the play-through clock: a click plays the stock's top card through the table. A card a
// foundation takes goes there; a king goes to the first reserve; any other card goes under the tableau
// pile of its rank (pile 1 the aces ... pile 12 the queens), and the top card of that pile plays on in
// the same way. The card uncovered where a card left is offered to the foundations. The play stops at a
// foundation, at a king, at a pile of one card, and at a pile whose top card already has the pile's rank.

// Offers the card to the foundations in their order, by each foundation's own rule; the first that takes
// it gets it. When the card left tableau pile `source` (-1 for none) the card it uncovers turns face up.
// (x, y) is where the card shows. True when a foundation took the card.
bool fnSendCardToFoundation(int card, int source, int x, int y);

// Plays the stock's top card through the table: one move per card placed, one undo step for the click.
// True.
bool fnPlayStockCard();
