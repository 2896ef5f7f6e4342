#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <string_view>

class QPainter;

// The drawing of the two owner-drawn status panels, shared by the classic and the ribbon status bar and
// by the piles-information overlay: the pile kind with its icon, and the rule text with its suit
// markers drawn as suit images. Everything is drawn inside the panel's rectangle; a text too long for
// it is cut off at the rectangle's edge.
//
// Both take the text line's top (textY) and the icons' top (iconY) in the painter's coordinates. With a
// solid brush style the text is drawn on a background of the brush colour; with any other style the
// text is drawn straight onto what is there.

// Panel 0: the pile kind's icon at (rect.left + 3, iconY) and the text at (rect.left + icon width + 6,
// textY).
void fnDrawPileStatusPanel(std::string_view text, QPainter& canvas, const QRect& rect,
    Qt::BrushStyle brushStyle, const QColor& brushColour, const QColor& textColour, int iconY, int textY);

// Panel 3: the text from rect.left + 3, each "[h]", "[d]", "[c]" or "[s]" drawn as its suit image at
// iconY. The background of the text is the status face colour whatever `brushColour` says.
void fnDrawTextWithSuits(std::string_view text, QPainter& canvas, const QRect& rect,
    Qt::BrushStyle brushStyle, const QColor& brushColour, const QColor& textColour, int iconY, int textY);

// The face colour the status panels and the bars are drawn on: the skin's while a window skin is on
// (the skin component active and TMainGame.Use_Skins 1), else the button face.
QColor fnSkinFaceColour();

// True when the clubs and spades are drawn white: the ribbon is shown in its "Black" colour scheme.
bool fnStatusSuitsWhite();

// Draws a module bitmap "transparent": the colour of its bottom-left pixel is left out (an image with
// an alpha channel is drawn as it is).
void fnDrawTransparentBitmap(QPainter& canvas, int x, int y, const QImage& bitmap);
