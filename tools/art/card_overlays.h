#pragma once

// The grey templates of the card overlays, drawn for the largest card. The program scales them to
// the card size and makes the glows from them (white opaque, black clear) and multiplies the
// table by the borders (white leaves it unchanged).

#include <QImage>

#include <string>
#include <vector>

struct TOverlayTemplate {
    std::string Name;
    QImage Image;
};

// "highl_crd_alph", "highl_crd_alph_int_vrt", "highl_crd_count_alph" (glows, 160 x 212),
// "sel_crd_alph", "sel_crd_alph_int_vrt", "sug_mov_alph", "sug_mov_alph_int_vrt" (marks, 174 x 226)
// and "sel_crd_brd", "sel_crd_brd_int_vrt" (borders, 146 x 198).
std::vector<TOverlayTemplate> fnMakeOverlayTemplates();
