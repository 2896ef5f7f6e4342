/*
 * Paints a jack, queen or king from vector shapes in the colours of the card style. Suit and rank
 * are first turned into a figure record, which the painting steps read for colours, hair, held
 * thing and mirroring. The steps work from back to front, so their order decides what covers what:
 * torso, neck, collar, head, headwear, held thing, arms. The whole figure is painted for the upper
 * half and again, turned by 180 degrees, for the lower one, and the frame lines go on last. All
 * steps share one painter, so a change of grid is saved and restored around the drawing that needs
 * it.
 */
#include "art/card_court.h"

#include "art/card_face.h"
#include "art/card_figure.h"
#include "art/card_geometry.h"

#include <algorithm>

namespace {

// The figure is drawn on a grid 100 units wide and 88 high, cut at the waist by the card's middle.
constexpr double kFigureWidth = 100.0;
constexpr double kFigureHeight = 88.0;

// Left unscoped so the values compare directly with int ranks and rank - kJack gives the table
// rows 0, 1 and 2.
enum TRank { kJack = 11, kQueen = 12, kKing = 13 };

// What a court figure holds.
enum class THeld {
    Sword,
    Axe,
    Orb,
    Sceptre,
    Rose,
    Tulip,
    ClubSceptre,
    OrbSceptre,
    Leaf,
    Halberd,
    Arrow,
    Torch
};

// The choices for one card, settled by figureOf before painting starts. Colours that do not depend
// on suit or rank, such as skin and line, are not held here; the painting steps take them from the
// palette.
struct TFigure {
    int Rank;
    int Suit;
    QColor Robe;
    QColor Panel;
    QColor Trim;
    QColor Hair;
    THeld Held;
    // Makes paintFigure mirror the whole half, suit sign and held thing included.
    bool FacesLeft;
};

TFigure figureOf(const TCourtPalette& palette, int suit, int rank)
{
    // An odd sum mirrors the figure, so the direction alternates along the ranks and between
    // neighbouring suits. In suit 0 the jack (0 + 11) is mirrored, the queen (0 + 12) is not, and
    // the king (0 + 13) is again.
    TFigure figure {rank, suit, {}, {}, {}, {}, THeld::Sword, (suit + rank) % 2 == 1};
    switch (suit) {
    case kHearts:
        figure.Robe = palette.Red;
        figure.Panel = palette.Gold;
        figure.Trim = palette.Blue;
        break;
    case kDiamonds:
        figure.Robe = palette.Gold;
        figure.Panel = palette.Red;
        figure.Trim = palette.Blue;
        break;
    case kClubs:
        figure.Robe = palette.Blue;
        figure.Panel = palette.Gold;
        figure.Trim = palette.Red;
        break;
    default:
        figure.Robe = palette.Dark;
        figure.Panel = palette.Red;
        figure.Trim = palette.Gold;
        break;
    }
    static const THeld held[3][4] = {
        {THeld::Leaf, THeld::Halberd, THeld::Arrow, THeld::Torch},
        {THeld::Rose, THeld::Tulip, THeld::ClubSceptre, THeld::OrbSceptre},
        {THeld::Sword, THeld::Axe, THeld::Orb, THeld::Sceptre},
    };
    // Rows run jack, queen, king and columns follow the suit number, so the king of suit 2 reads
    // held[2][2], the orb. A rank outside 11 to 13 or a suit outside 0 to 3 would read beyond the
    // tables; fnPaintCourtCard clamps both before calling.
    figure.Held = held[rank - kJack][suit];
    const QColor fair = palette.Gold;
    const QColor dark = fnMixArtColour(palette.Dark, palette.Red, 0.25);
    const QColor grey = fnMixArtColour(palette.Light, palette.Dark, 0.22);
    // Laid out like the held table: 0 stands for fair, 1 for dark and 2 for grey. Grey occurs
    // once, for the king of suit 0.
    static const int hair[3][4] = {{0, 1, 1, 0}, {0, 1, 0, 1}, {2, 0, 1, 0}};
    const int shade = hair[rank - kJack][suit];
    figure.Hair = shade == 0 ? fair : (shade == 1 ? dark : grey);
    return figure;
}

// The robe goes down first, since panel, pattern and braid all lie on it. Robe and panel run down
// to y = 88, the foot of the grid, so the torso reaches the card's middle and meets its turned
// copy there.
void paintTorso(TFigurePainter& art, const TFigure& figure, const TCourtPalette& palette)
{
    art.shape("M 13 88 L 13 69 C 13 60, 21 56.5, 33 55 L 43 53.5 L 57 53.5 L 67 55 C 79 56.5, 87 60, 87 69 L "
              "87 88 Z",
        figure.Robe);
    art.shape("M 43.5 54 L 56.5 54 L 59 88 L 41 88 Z", figure.Panel);
    // Each suit has its own figure down the front panel.
    for (double y : {64.0, 71.5, 79.0, 86.5}) {
        // The signs stand 7.5 units apart. The last one, at 86.5, runs past the waist (the lozenge
        // ends at 89.5), and the clip set in paintFigure cuts it off at 88.
        switch (figure.Suit) {
        case kHearts: {
            QPainterPath lozenge;
            lozenge.moveTo(50, y - 3);
            lozenge.lineTo(52.4, y);
            lozenge.lineTo(50, y + 3);
            lozenge.lineTo(47.6, y);
            lozenge.closeSubpath();
            art.shape(lozenge, figure.Trim);
            break;
        }
        case kDiamonds:
            art.circle({50, y}, 2.1, figure.Trim);
            break;
        case kClubs: {
            const QPainterPath cross
                = TFigurePainter::path("M -0.9 -3 L 0.9 -3 L 0.9 -0.9 L 3 -0.9 L 3 0.9 L 0.9 0.9 "
                                       "L 0.9 3 L -0.9 3 L -0.9 0.9 L -3 0.9 L -3 -0.9 L -0.9 -0.9 Z");
            art.shape(cross.translated(50, y), figure.Trim);
            break;
        }
        default:
            art.shape(TFigurePainter::path("M -3 -2.4 L 0 0.6 L 3 -2.4 L 3 0.2 L 0 3.2 L -3 0.2 Z")
                          .translated(50, y),
                figure.Trim);
            break;
        }
    }
    // Braid along the robe's edges.
    for (const char* braid : {"M 21 58 C 18 64, 17.5 76, 17.5 88", "M 79 58 C 82 64, 82.5 76, 82.5 88"}) {
        // The broad stroke has to come first: the fine line runs along its centre and would be
        // hidden under it.
        art.line(braid, figure.Trim, 2.4);
        art.line(braid, palette.Line, 0.35);
    }
}

// Follows paintNeckAndLocks because the collar lies over the neck and the queen's ruff over her
// locks. It works on the body grid, not the enlarged head grid.
void paintCollar(TFigurePainter& art, const TFigure& figure, const TCourtPalette& palette)
{
    if (figure.Rank == kKing) {
        // An ermine cape over the shoulders.
        art.shape("M 24 60 C 33 54, 42 54, 50 58 C 58 54, 67 54, 76 60 L 78 67 C 68 64, 58 64, 50 69 C 42 "
                  "64, 32 64, "
                  "22 67 Z",
            palette.Light);
        for (QPointF spot : {QPointF(30, 62), QPointF(38.5, 61.5), QPointF(61.5, 61.5), QPointF(70, 62)}) {
            QPainterPath tail;
            tail.moveTo(spot + QPointF(0, -1.6));
            tail.lineTo(spot + QPointF(1.1, 1.6));
            tail.lineTo(spot + QPointF(-1.1, 1.6));
            tail.closeSubpath();
            art.fill(tail, palette.Line);
        }
    } else if (figure.Rank == kQueen) {
        // A lace ruff: small scallops along the neckline.
        QPainterPath ruff;
        for (int i = 0; i <= 8; ++i) {
            // Nine ellipses run from x = 31 to x = 69, and the parabola lowers the outer ones so
            // the ruff falls towards the shoulders: i = 4 gives (50, 57.5), i = 0 gives (31,
            // 61.83). Each is 6.2 wide at a step of 4.75, so neighbours overlap.
            const double x = 31 + i * 4.75;
            const double y = 57.5 + 0.012 * (x - 50) * (x - 50);
            ruff.addEllipse(QPointF(x, y), 3.1, 2.6);
        }
        // Merges the ellipses into one outline. Under the path's default odd-even fill the
        // overlaps would otherwise stay empty.
        art.shape(ruff.simplified(), palette.Light);
        art.circle({50, 60.5}, 2.0, palette.Red);
    } else {
        art.shape("M 31 58 C 40 55.5, 60 55.5, 69 58 L 69.5 62 C 60 59.5, 40 59.5, 30.5 62 Z", figure.Trim);
        art.circle({50, 59.5}, 1.6, palette.Gold);
    }
}

// The head and what it wears are drawn on their own grid, enlarged about the face so the head
// carries the card.
void useHeadGrid(QPainter& painter)
{
    // Qt applies the last call to a point first, so (50, 34), the centre of the face, lands on
    // (50, 36.5) and all else grows by 1.18 around it. The change stays on the painter, so a
    // caller must save before and restore after.
    painter.translate(50, 36.5);
    painter.scale(1.18, 1.18);
    painter.translate(-50, -34);
}

// The locks hang behind face and ruff and are therefore painted before both. They use the head
// grid so that they still meet the hair paintHead draws: their lower tip at (32.5, 58) lands on
// (29.35, 64.82) of the body grid. The neck itself stays on the body grid.
void paintNeckAndLocks(TFigurePainter& art, const TFigure& figure, const TCourtPalette& palette)
{
    art.shape("M 44.6 46 L 55.4 46 L 56 57 L 44 57 Z", palette.Skin);
    if (figure.Rank == kQueen) {
        art.painter().save();
        useHeadGrid(art.painter());
        const QPainterPath locks = TFigurePainter::path(
            "M 40 25 C 34.5 33, 33.5 46, 32.5 58 C 36.5 59.5, 40.5 58.5, 44 56 C 41.5 47, 41 37, 42.5 29 Z");
        art.shape(locks, figure.Hair);
        art.shape(TFigurePainter::mirrored(locks, 50), figure.Hair);
        art.painter().restore();
    }
}

// Expects the head grid to be set already by the caller. The king's side hair and the ears come
// before the face, which covers their inner parts; beard, fringe and bob come after it, because
// they lie on the skin.
void paintHead(TFigurePainter& art, const TFigure& figure, const TCourtPalette& palette)
{
    const QColor hair = figure.Hair;
    if (figure.Rank == kKing) {
        const QPainterPath side = TFigurePainter::path(
            "M 39.6 25 C 36.8 31, 36.8 39, 38.6 46 L 42 44 C 41.2 38, 41.2 31, 42.2 26 Z");
        art.shape(side, hair);
        art.shape(TFigurePainter::mirrored(side, 50), hair);
    }
    art.ellipse({39.6, 35.2}, 1.6, 2.8, palette.Skin);
    art.ellipse({60.4, 35.2}, 1.6, 2.8, palette.Skin);
    art.ellipse({50, 34}, 10.5, 12.8, palette.Skin);

    // The face: eyes turned the way the figure looks, brows, nose, mouth and cheeks.
    const double look = figure.FacesLeft ? -0.7 : 0.7;
    const QColor cheek = fnMixArtColour(palette.Skin, palette.Red, 0.22);
    art.ellipse({44, 38.6}, 2.3, 1.4, cheek, false);
    art.ellipse({56, 38.6}, 2.3, 1.4, cheek, false);
    for (double x : {45.4, 54.6}) {
        art.ellipse({x, 33}, 2.4, 1.2, palette.Light, false);
        art.circle({x + look, 33}, 0.95, palette.Line, false);
    }
    art.line("M 43 32.4 Q 45.4 31 47.8 32.4 M 52.2 32.4 Q 54.6 31 57 32.4", palette.Line, 0.5);
    art.line("M 42.8 29.8 Q 45.4 28.2 48.1 29.4 M 51.9 29.4 Q 54.6 28.2 57.2 29.8",
        fnMixArtColour(hair, palette.Line, 0.45), 0.8);
    art.line(
        "M 50.4 33.4 C 50.2 36, 49.2 38, 48.7 39.4 C 49.5 40.2, 50.7 40.2, 51.5 39.6", palette.Line, 0.55);
    art.line("M 47.3 43.2 Q 50 44.8 52.7 43.2", fnMixArtColour(palette.Red, palette.Line, 0.2), 0.9);

    if (figure.Rank == kKing) {
        // The inner edge of the beard drops from y = 37 at the sides to 46 in the middle, which
        // leaves the mouth, between about 43 and 44, uncovered.
        art.shape("M 39.8 37 C 39.5 47, 43.5 55, 50 57.8 C 56.5 55, 60.5 47, 60.2 37 C 58.5 43, 55.5 46, 50 "
                  "46 C 44.5 "
                  "46, 41.5 43, 39.8 37 Z",
            hair);
        art.line("M 44 47 C 45 50.5, 47 53, 49 55 M 56 47 C 55 50.5, 53 53, 51 55",
            fnMixArtColour(hair, palette.Line, 0.5), 0.45);
        art.shape("M 50 41.3 C 47.5 39.8, 44.5 40.3, 42.6 43 C 45.5 41.9, 48 42.7, 50 42.4 C 52 42.7, 54.5 "
                  "41.9, 57.4 "
                  "43 C 55.5 40.3, 52.5 39.8, 50 41.3 Z",
            hair);
    } else if (figure.Rank == kQueen) {
        art.shape("M 39.4 30 C 40.5 23, 46 21.2, 50 22.4 C 54 21.2, 59.5 23, 60.6 30 C 57 26.5, 53.5 25.8, "
                  "50 27.4 C "
                  "46.5 25.8, 43 26.5, 39.4 30 Z",
            hair);
        art.circle({39.4, 40}, 1.0, palette.Gold);
        art.circle({60.6, 40}, 1.0, palette.Gold);
    } else {
        const QPainterPath bob = TFigurePainter::path("M 39.4 26.5 C 36.8 33, 37.2 41, 39.8 46.5 C 42 45, "
                                                      "42.2 40, 42.4 35 C 42.6 31, 43.2 29, 44.4 27.4 Z");
        art.shape(bob, hair);
        art.shape(TFigurePainter::mirrored(bob, 50), hair);
        art.circle({40.2, 46.4}, 1.7, hair);
        art.circle({59.8, 46.4}, 1.7, hair);
        // Among the jacks, only those of diamonds and clubs wear a moustache.
        if (figure.Suit == kDiamonds || figure.Suit == kClubs) {
            art.shape("M 50 41.5 C 48 40.6, 45.8 41, 44.8 42.6 C 46.8 42, 48.4 42.5, 50 42.3 C 51.6 42.5, "
                      "53.2 42, 55.2 "
                      "42.6 C 54.2 41, 52 40.6, 50 41.5 Z",
                hair);
        }
    }
}

// Needs the head grid too and must follow paintHead, since it hides the top of the head. The face
// begins at 34 - 12.8 = 21.2, while the king's band reaches down to 24.2.
void paintHeadwear(TFigurePainter& art, const TFigure& figure, const TCourtPalette& palette)
{
    if (figure.Rank == kKing) {
        art.shape("M 39 18.5 L 38.4 8.6 L 44.5 14 L 50 5 L 55.5 14 L 61.6 8.6 L 61 18.5 Z", palette.Gold);
        art.shape("M 38.4 24.2 L 61.6 24.2 L 61 18.5 L 39 18.5 Z", palette.Gold);
        art.circle({38.4, 7.6}, 1.5, palette.Light);
        art.circle({50, 4.1}, 1.6, palette.Light);
        art.circle({61.6, 7.6}, 1.5, palette.Light);
        art.circle({44, 21.3}, 1.3, palette.Red);
        art.circle({50, 21.3}, 1.5, palette.Blue);
        art.circle({56, 21.3}, 1.3, palette.Red);
    } else if (figure.Rank == kQueen) {
        art.shape(
            "M 41 19.6 C 41 15, 45 13.4, 46.2 16.6 C 47.2 12, 52.8 12, 53.8 16.6 C 55 13.4, 59 15, 59 19.6 Z",
            palette.Gold);
        art.shape("M 40.6 23.8 L 59.4 23.8 L 59 19.6 L 41 19.6 Z", palette.Gold);
        art.circle({50, 11.4}, 1.4, palette.Light);
        art.circle({50, 21.7}, 1.3, palette.Red);
        art.circle({45, 21.7}, 0.9, palette.Blue);
        art.circle({55, 21.7}, 0.9, palette.Blue);
    } else {
        // The feather is painted before the hat so that the hat covers its root.
        art.shape("M 60 17 C 65.5 10.5, 72 6.5, 80 5 C 76 9.5, 70 15, 62.5 19.6 Z", palette.Light);
        art.line("M 61 18.3 C 67 13, 73 8.5, 79.5 5.4", palette.Line, 0.4);
        art.shape(
            "M 37 26 C 35 17, 47 12, 58 13.4 C 66 14.4, 69 19, 66 24 C 58 22, 46 23, 37 26 Z", figure.Robe);
        art.shape("M 37 26 C 46 23, 58 22, 66 24 L 66.6 21.4 C 58 19.8, 46 21, 37.4 23.4 Z", figure.Trim);
        art.circle({60.5, 20.8}, 1.4, palette.Gold);
    }
}

// The held things stand at the figure's right hand, about x = 78.5.
void paintHeld(
    TFigurePainter& art, const TFigure& figure, const TCourtPalette& palette, const TCardArtSources& sources)
{
    const QColor steel = fnMixArtColour(palette.Light, palette.Blue, 0.18);
    const QColor wood = fnMixArtColour(palette.Gold, palette.Dark, 0.35);
    // Whatever is chosen here is painted before the arms, whose hand then closes over it. That
    // hand spans y = 66 to 72.4 around x = 78.6, so a new thing has to pass through or rest on
    // this spot to look held.
    switch (figure.Held) {
    case THeld::Sword:
        art.shape("M 76.8 66 L 76.8 10 L 78.5 5.2 L 80.2 10 L 80.2 66 Z", steel);
        art.line("M 78.5 12 L 78.5 60", palette.Line, 0.35);
        // The guard ends at 66.2, where the hand begins, so no grip is drawn below it.
        art.shape("M 71.5 63.4 L 85.5 63.4 L 85.5 66.2 L 71.5 66.2 Z", palette.Gold);
        art.circle({78.5, 75}, 1.9, palette.Gold);
        break;
    case THeld::Axe:
        art.shape("M 77.4 82 L 77.4 9 L 79.6 9 L 79.6 82 Z", wood);
        art.shape("M 79.6 11 C 87 8, 92.5 14, 91.2 24.5 C 87 20.5, 83 20.5, 79.6 22.4 Z", steel);
        art.shape("M 77.4 13 L 72.4 15.6 L 77.4 18.2 Z", steel);
        art.shape("M 77.4 9 L 78.5 4 L 79.6 9 Z", steel);
        break;
    case THeld::Orb:
        // The lowest point, 59.5 + 6.6 = 66.1, meets the top of the hand at 66, so the orb rests
        // on it.
        art.circle({78.5, 59.5}, 6.6, palette.Gold);
        art.line("M 71.9 59.5 Q 78.5 62.5 85.1 59.5 M 78.5 52.9 L 78.5 66.1", palette.Line, 0.5);
        // The same cross is stroked twice, dark at 1.6 and then gold at 0.8, which leaves a dark
        // edge of 0.4 on each side. The order cannot be swapped.
        art.line("M 78.5 52.9 L 78.5 46.6 M 76 49.2 L 81 49.2", palette.Line, 1.6);
        art.line("M 78.5 52.9 L 78.5 46.6 M 76 49.2 L 81 49.2", palette.Gold, 0.8);
        break;
    case THeld::Sceptre:
    case THeld::ClubSceptre:
    case THeld::OrbSceptre:
        art.shape("M 77.7 80 L 77.7 15 L 79.3 15 L 79.3 80 Z", palette.Gold);
        art.circle({78.5, 15}, 2.3, palette.Gold);
        // The three sceptres share shaft and knob and differ only in the head set on top.
        if (figure.Held == THeld::Sceptre) {
            art.shape(
                "M 78.5 12.4 C 76.4 8.4, 76.9 5.2, 78.5 2.8 C 80.1 5.2, 80.6 8.4, 78.5 12.4 Z", palette.Gold);
            const QPainterPath petal = TFigurePainter::path(
                "M 77.6 12.6 C 74 11.6, 72.4 8.6, 73.4 6.2 C 75.6 7.2, 77.1 9.2, 77.6 12.6 Z");
            art.shape(petal, palette.Gold);
            // Mirrored about the shaft at x = 78.5, not about the figure's middle at 50.
            art.shape(TFigurePainter::mirrored(petal, 78.5), palette.Gold);
        } else if (figure.Held == THeld::ClubSceptre) {
            art.shape(fnSuitSignPath(sources, kClubs, {78.5, 7.6}, 10), palette.Gold);
        } else {
            art.circle({78.5, 9.2}, 3.6, palette.Gold);
            art.line("M 78.5 5.6 L 78.5 1.8 M 76.8 3.4 L 80.2 3.4", palette.Line, 0.7);
        }
        break;
    case THeld::Rose:
        // The stems of rose and tulip stop at y = 70 and the leaf's lower point at 72, all within
        // the hand, so their ends stay hidden.
        art.line("M 78.5 70 C 77 60, 74.5 50, 73.2 43", palette.Green, 1.4);
        art.shape("M 76.2 58 C 71.2 57.2, 69.2 53.4, 70 50.2 C 73.2 51, 75.4 54, 76.2 58 Z", palette.Green);
        art.circle({73, 38.2}, 5.2, figure.Suit == kHearts ? palette.Red : palette.Gold);
        art.line(
            "M 73 35.4 C 75.5 35.4, 76 38.2, 74.4 39.6 C 72.8 41, 70.4 39.8, 70.6 37.8", palette.Line, 0.45);
        break;
    case THeld::Tulip:
        art.line("M 78.5 70 C 78 62, 77.2 54, 77 46.5", palette.Green, 1.4);
        art.shape("M 77.6 60 C 81.5 57, 83.4 53, 82.8 49.2 C 80.2 51, 78.4 55, 77.6 60 Z", palette.Green);
        art.shape("M 72 38 C 72 44, 74.6 47.2, 77 47.2 C 79.4 47.2, 82 44, 82 38 C 80.2 40, 78.8 37.4, 77 35 "
                  "C 75.2 "
                  "37.4, 73.8 40, 72 38 Z",
            palette.Red);
        art.line("M 77 37.5 L 77 46", palette.Gold, 0.7);
        break;
    case THeld::Leaf:
        art.shape("M 78.5 72 C 72 56, 73 36, 80.2 20 C 87.2 36, 86.2 56, 78.5 72 Z", palette.Green);
        art.line(
            "M 78.6 70 C 79 54, 79.6 38, 80.2 22", fnMixArtColour(palette.Green, palette.Line, 0.5), 0.5);
        art.line("M 79 58 L 75.4 53 M 79.2 48 L 75.6 43 M 79.4 58 L 83 53 M 79.6 48 L 83 43",
            fnMixArtColour(palette.Green, palette.Line, 0.5), 0.35);
        break;
    case THeld::Halberd:
        art.shape("M 77.7 84 L 77.7 5.2 L 79.3 5.2 L 79.3 84 Z", wood);
        art.shape("M 79.3 12 C 86 10, 90.4 14, 89.4 22.4 C 86.2 19.2, 82.4 19.2, 79.3 21.2 Z", steel);
        art.shape("M 77.7 13.4 L 72.6 11.6 L 77.7 18.4 Z", steel);
        art.shape("M 77.7 5.4 L 78.5 1.2 L 79.3 5.4 Z", steel);
        break;
    case THeld::Arrow: {
        art.line("M 78.5 82 L 78.5 9", palette.Line, 1.8);
        art.line("M 78.5 82 L 78.5 9", wood, 1.0);
        art.shape("M 75.8 11 L 78.5 3 L 81.2 11 Z", steel);
        const QPainterPath vane = TFigurePainter::path("M 78.5 74 L 74.6 78.4 L 74.6 83 L 78.5 78.6 Z");
        art.shape(vane, palette.Red);
        art.shape(TFigurePainter::mirrored(vane, 78.5), palette.Red);
        break;
    }
    case THeld::Torch:
        art.shape("M 77.2 82 L 76.2 30 L 80.8 30 L 79.8 82 Z", wood);
        art.shape("M 74.4 30 L 82.6 30 L 81.2 25.8 L 75.8 25.8 Z", palette.Gold);
        art.shape("M 78.5 25.4 C 72.6 20.4, 74.6 13.4, 78.5 5.4 C 79 11.6, 84.6 14.6, 82.4 21 C 81.4 24, "
                  "80.2 25.4, "
                  "78.5 25.4 Z",
            palette.Gold);
        // The red flame lies inside the gold one and has to follow it.
        art.fill("M 78.5 24.6 C 75.8 21.6, 76.6 17.6, 78.6 13 C 79.2 16.6, 81.6 18.6, 80.6 22 C 80 23.8, "
                 "79.4 24.6, "
                 "78.5 24.6 Z",
            palette.Red);
        break;
    }
}

// Painted last so that the hand covers the shaft or stem it holds. In each arm the cuff lies over
// the end of the sleeve and the hand comes after both. The second arm, at x = 33.9, holds nothing.
void paintArms(TFigurePainter& art, const TFigure& figure, const TCourtPalette& palette)
{
    art.shape(
        "M 63.6 58 C 70.8 60, 77 63.4, 81 69 L 82.4 76 C 78.4 77.2, 74.4 76.2, 72.2 74 C 70.2 70, 66 66.4, "
        "61.6 64.2 Z",
        figure.Panel);
    art.shape(
        "M 72.2 74 C 75 76.2, 79 77.2, 82.4 76 L 82 72.6 C 78.8 73.8, 75.2 73, 72.8 70.8 Z", palette.Light);
    art.ellipse({78.6, 69.2}, 3.7, 3.2, palette.Skin);
    art.line("M 76 68.2 L 81.2 68.2 M 76 70.2 L 81.2 70.2", fnMixArtColour(palette.Skin, palette.Line, 0.45),
        0.35);

    art.shape("M 30.4 60 C 26.4 66, 26.2 73, 29.6 78.6 L 38.2 78.6 C 36.2 72.6, 36.2 66.6, 38.4 61.4 Z",
        figure.Panel);
    art.shape("M 29.6 78.6 L 38.2 78.6 L 38 75.6 L 29.2 75.8 Z", palette.Light);
    art.ellipse({33.9, 81.2}, 3.5, 2.9, palette.Skin);
}

// Paints one upright half and leaves the painter as it found it, since clip, scale and mirroring
// all end with the last restore. The caller does the turning for the lower half.
void paintFigure(QPainter& painter, const TCardStyle& style, const TCardArtSources& sources,
    const TFigure& figure, const QRectF& half)
{
    // The smaller ratio keeps the figure inside the half without distortion. A half 86 wide and 78
    // high gives min(0.86, 0.886) = 0.86, so the figure becomes 86 wide and about 75.7 high.
    const double scale = std::min(half.width() / kFigureWidth, half.height() / kFigureHeight);
    painter.save();
    // Set before the grid changes, because half is in the caller's units. It also keeps parts that
    // run past the waist out of the other half.
    painter.setClipRect(half);
    // Spare width is shared between both sides, but spare height is left at the top, as the waist
    // must sit on the lower edge of the half.
    painter.translate(half.center().x() - kFigureWidth * scale / 2, half.bottom() - kFigureHeight * scale);
    painter.scale(scale, scale);
    if (figure.FacesLeft) {
        // Together the two calls map x to 100 - x: the held thing moves from 78.5 to 21.5 and the
        // suit sign from 12 to 88.
        painter.translate(kFigureWidth, 0);
        painter.scale(-1, 1);
    }
    const TCourtPalette& palette = style.Court;
    TFigurePainter art(painter, palette.Line, style.FigureLine);
    // The suit's sign in the free corner above the shoulder.
    fnPaintSuitSign(painter, sources, figure.Suit, {12, 12}, 12, false, fnSuitInk(style, figure.Suit));
    paintTorso(art, figure, palette);
    paintNeckAndLocks(art, figure, palette);
    paintCollar(art, figure, palette);
    // Head and headwear share this enlarged grid. The restore after them returns to the body grid,
    // on which the held thing and the arms are placed.
    painter.save();
    useHeadGrid(painter);
    paintHead(art, figure, palette);
    paintHeadwear(art, figure, palette);
    painter.restore();
    paintHeld(art, figure, palette, sources);
    paintArms(art, figure, palette);
    painter.restore();
}

} // namespace

void fnPaintCourtCard(
    QPainter& painter, const TCardStyle& style, const TCardArtSources& sources, int suit, int rank)
{
    // Out-of-range values are pulled to the nearest court card rather than refused, so rank 1
    // paints a jack. The table lookups in figureOf depend on this.
    rank = std::clamp(rank, static_cast<int>(kJack), static_cast<int>(kKing));
    suit = std::clamp(suit, 0, 3);
    // Both frames are centred on (73, 99): 30 + 86 / 2 and 40 + 66 / 2, 21 + 156 / 2 and 12 + 174
    // / 2. A changed frame must stay centred on the middle of the design, or the turned half will
    // not fit it.
    const QRectF frame = style.LargePrint ? QRectF(40, 12, 66, 174) : QRectF(30, 21, 86, 156);
    const TFigure figure = figureOf(style.Court, suit, rank);
    const QPointF middle(kDesignWidth / 2, kDesignHeight / 2);
    const QRectF upper(frame.left(), frame.top(), frame.width(), middle.y() - frame.top());

    painter.save();
    painter.setPen(Qt::NoPen);
    // The ground is laid once under both halves, since a figure does not fill its half.
    painter.setBrush(fnMixArtColour(style.Paper, style.Court.Gold, 0.10));
    painter.drawRect(frame);
    painter.restore();

    // The lower half is the upper one turned about the card's centre, so the card reads both ways up.
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        if (turn == 1) {
            // Sends each point to its opposite through the middle. About (73, 99) the frame's
            // corner (30, 21) goes to (116, 177), the corner diagonally across.
            painter.translate(middle);
            painter.rotate(180);
            painter.translate(-middle);
        }
        paintFigure(painter, style, sources, figure, upper);
        painter.restore();
    }

    // Keeps the frame at least 0.6 wide for styles with finer figure lines; the second line below
    // is half of that, so never under 0.3.
    const double line = std::max(0.6, style.FigureLine);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(style.Court.Line, line));
    painter.drawRect(frame);
    // Drawn after both halves so that it covers the join at the waist.
    painter.drawLine(QPointF(frame.left(), middle.y()), QPointF(frame.right(), middle.y()));
    if (style.FramedAces) {
        // The classic sets draw a fine second line inside the frame.
        painter.setPen(QPen(style.Court.Line, line * 0.5));
        painter.drawRect(frame.adjusted(1.8, 1.8, -1.8, -1.8));
    }
    painter.restore();
}
