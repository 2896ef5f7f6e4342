#pragma once

// The look of each built-in card set: paper, inks, the pen that writes the corner indexes, the court
// palette and the size of the indexes. The scalable sets are drawn once on a sheet and the program
// resamples them; the fixed sets are drawn at every card size.

#include <QColor>

#include <string>
#include <vector>

// The pen that draws the corner indexes, swept along the letters' centre lines.
enum class TIndexPen {
    Round, // An even line: the clean sans of the modern sets.
    Oval, // A tilted oval: gentle thick and thin strokes, the classic pattern.
    Broad, // A flat broad nib: strong thick and thin strokes, the ornate medieval hand.
};

// The colours of the court figures.
struct TCourtPalette {
    QColor Red;
    QColor Blue;
    QColor Gold;
    QColor Dark;
    QColor Light; // Ermine, lace and highlights.
    QColor Skin;
    QColor Line; // Every outline.
    QColor Green; // Leaves and stems.
};

struct TCardStyle {
    std::string SetNumber; // Three digits, as the program names the set.
    bool Scalable = true; // One sheet at the largest size, or per-suit sheets at every size.
    QColor Paper; // The ground of the face; never pure white, which the index images treat as clear.
    QColor Edge; // The outermost line of the face.
    QColor RedInk;
    QColor BlackInk;
    TIndexPen Pen = TIndexPen::Round;
    double PenWeight = 0.14; // Stroke width of an index letter as a part of its height.
    bool Serifs = false;
    bool LargePrint = false; // Very large indexes; the pips and figures keep to the middle.
    TCourtPalette Court;
    double FigureLine = 0.9; // Width of the figure outlines on the design grid.
    bool FramedAces = false; // A ring of small ornaments around the ace's pip.
};

// The scalable sets "002", "011", "012" (the default) and "013", then the fixed sets "001" and "004".
const std::vector<TCardStyle>& fnCardStyles();

// The style of a set number; nullptr when there is none.
const TCardStyle* fnFindCardStyle(const std::string& setNumber);
