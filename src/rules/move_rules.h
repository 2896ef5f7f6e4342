#pragma once

// The move-rules engine: whether a card may be placed on a pile, decided from the values of the target
// pile in the rules record (start rank, building direction, build-rule code, wrap mode). A rules test is
// a question: it reads the rules record, the pile lists and the game object and changes none of them
// (the one exception is a build-rule code that keeps the last accepted cell, and says so). A refused
// card is a false result; nothing is shown.

// Whether `movingCard` may go onto the pile whose top card is `targetTopCard` (0 or less for an empty
// pile: the deal passes 0, every other caller -1; in a run test, the lower card of the pair).
//   startRank        which card an empty pile takes: 1..13 a rank, -1 any card, 0 none, 79..96 the
//                    special empty-pile rules;
//   secondStartRank  the foundations' base rank as seen from the target (a tableau pile builds nothing
//                    on it unless `wrapFlag`); -1 lets an empty pile judged as a foundation take any card;
//   direction        0 building down, 1 up, 2 either way; any other value accepts no rank step;
//   buildRuleCode    selects the pile's rule;
//   isFoundation     the target is judged as a foundation (the foundation form of the wrap, waste mode 1,
//                    and the foundation-row check of rules parameter 53);
//   wrapFlag         on a pile not judged as a foundation: a card of rank `secondStartRank` may be built
//                    on (and, building down, an ace when `secondStartRank` is 81, 82 or 83);
//   pileIndex        the 0-based index of the target within its kind of pile.
// Some callers pass a tenth value that the rules have no use for; it is accepted and ignored so that
// their calls stay as they are.
bool fnCanPlaceCard(int targetTopCard, int movingCard, int startRank, int secondStartRank, int direction,
    int buildRuleCode, bool isFoundation, bool wrapFlag, int pileIndex, int ignored = 0);

// The one-rank steps at the ends of the ranks on a tableau pile with wrap mode 2 (rules parameter
// 259 + tableauIndex): a 2 on an ace when the pile's direction (parameter 179 + tableauIndex) is 1 or 2,
// a queen on a king when it is 0; false for every other pile or top card.
bool fnCanPlaceOnAceOrKing(int topCard, int card, int tableauIndex);

// Whether tableau pile `pileIndex` is the pile that the waste card must go to: in waste mode 2
// (`modeTwo` true) the played waste cards go to twelve piles in turn; in waste mode 3 the card goes to
// the pile after the last of the fullest piles, pile 0 after the last pile.
bool fnWasteTargetPileOk(bool modeTwo, int pileIndex);
