/*
 * Holds the table of built-in card looks and finds one by its set number. The table is built on
 * first use and then kept unchanged for the rest of the run, so references and pointers into it
 * stay valid. Some sets are copies of another set with a few fields changed, which makes an edit
 * to the base set reach its copies too.
 */
#include "art/card_style.h"

namespace {

// A classic court palette: strong red, blue and yellow with black lines.
TCourtPalette classicCourt()
{
    // The values are given by position, in the order of the TCourtPalette fields: red, blue, gold,
    // dark, light, skin, line, green. Reordering that struct would silently swap colours in the
    // three palettes.
    return {QColor(0xC8, 0x1E, 0x2B), QColor(0x24, 0x4C, 0x9A), QColor(0xF2, 0xC1, 0x2E),
        QColor(0x1E, 0x1E, 0x24), QColor(0xFB, 0xFA, 0xF4), QColor(0xF8, 0xDC, 0xC0),
        QColor(0x14, 0x14, 0x18), QColor(0x3F, 0x8A, 0x4A)};
}

// A cooler, lighter palette with softer lines for the modern sets.
TCourtPalette modernCourt()
{
    return {QColor(0xD6, 0x3A, 0x3F), QColor(0x2F, 0x62, 0xB5), QColor(0xF4, 0xB9, 0x3A),
        QColor(0x2A, 0x2D, 0x3A), QColor(0xFD, 0xFD, 0xFB), QColor(0xF7, 0xD9, 0xBD),
        QColor(0x2A, 0x2A, 0x33), QColor(0x4C, 0x9A, 0x5C)};
}

// Muted earth colours, as on old painted cards.
TCourtPalette medievalCourt()
{
    return {QColor(0x8E, 0x33, 0x34), QColor(0x44, 0x5E, 0x7A), QColor(0xC4, 0x98, 0x45),
        QColor(0x33, 0x2B, 0x27), QColor(0xF4, 0xEC, 0xD8), QColor(0xEA, 0xCF, 0xAE),
        QColor(0x3A, 0x2A, 0x20), QColor(0x6F, 0x82, 0x56)};
}

// A field not set here keeps the default from TCardStyle; the modern set gets no serifs and no
// framed aces that way.
std::vector<TCardStyle> makeStyles()
{
    TCardStyle english;
    english.SetNumber = "002";
    english.Paper = QColor(0xFE, 0xFD, 0xFA);
    english.Edge = QColor(0x80, 0x80, 0x80);
    english.RedInk = QColor(0xC4, 0x12, 0x20);
    english.BlackInk = QColor(0x14, 0x14, 0x14);
    english.Pen = TIndexPen::Oval;
    english.PenWeight = 0.15;
    english.Serifs = true;
    english.Court = classicCourt();
    english.FigureLine = 1.0;
    english.FramedAces = true;

    TCardStyle medieval;
    medieval.SetNumber = "011";
    medieval.Paper = QColor(0xF4, 0xEC, 0xD9);
    medieval.Edge = QColor(0x8A, 0x7A, 0x66);
    medieval.RedInk = QColor(0x9A, 0x34, 0x2C);
    medieval.BlackInk = QColor(0x2E, 0x27, 0x22);
    medieval.Pen = TIndexPen::Broad;
    medieval.PenWeight = 0.17;
    medieval.Serifs = true;
    medieval.Court = medievalCourt();
    medieval.FigureLine = 1.0;
    medieval.FramedAces = true;

    TCardStyle modern;
    modern.SetNumber = "012";
    modern.Paper = QColor(0xFE, 0xFE, 0xFD);
    modern.Edge = QColor(0x88, 0x8A, 0x8E);
    modern.RedInk = QColor(0xD0, 0x21, 0x2E);
    modern.BlackInk = QColor(0x1B, 0x1C, 0x22);
    modern.Pen = TIndexPen::Round;
    modern.PenWeight = 0.155;
    modern.Court = modernCourt();
    modern.FigureLine = 0.8;

    // Copies are taken once the base style is complete, because a later change to the base would
    // not reach them.
    TCardStyle largePrint = modern;
    largePrint.SetNumber = "013";
    largePrint.PenWeight = 0.17;
    largePrint.LargePrint = true;

    TCardStyle fixedClassic = english;
    fixedClassic.SetNumber = "001";
    fixedClassic.Scalable = false;

    TCardStyle fixedModern = modern;
    fixedModern.SetNumber = "004";
    fixedModern.Scalable = false;

    return {english, medieval, modern, largePrint, fixedClassic, fixedModern};
}

} // namespace

const std::vector<TCardStyle>& fnCardStyles()
{
    static const std::vector<TCardStyle> styles = makeStyles();
    return styles;
}

// The whole text must match, leading zeros included: "12" does not find "012".
const TCardStyle* fnFindCardStyle(const std::string& setNumber)
{
    for (const TCardStyle& style : fnCardStyles()) {
        if (style.SetNumber == setNumber) {
            return &style;
        }
    }
    return nullptr;
}
