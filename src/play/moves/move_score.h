#pragma once

// The score after `count` cards were moved: with scoring type "01" the stored score (settings field
// Score) rises by 5 points per card; with any other scoring type it stays. The games that keep their own
// score (ids 9, 59, 76 and 77) are left alone. The score is shown in the score captions and stored back
// as a plain number.
void fnScoreAfterMove(int count);
