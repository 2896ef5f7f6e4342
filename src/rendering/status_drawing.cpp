/*
 * Paints the icon-and-text content of the status panels. Both panel painters take the same path:
 * they save the painter, narrow its clip to the panel, load icons by the names the status bar code
 * gives for the text, draw icons and text from left to right, and restore the painter. Bitmaps are
 * fetched anew at each call, so nothing is kept between paints.
 */
#include "rendering/status_drawing.h"

#include "foundation/window_skins.h"
#include "model/main_game.h"
#include "rendering/card_sets.h"
#include "rendering/status_bar.h"
#include "rendering/table_drawing_hooks.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <string>
#include <vector>

namespace {

// An empty name or a failed load gives a null image, which draws nothing and has width 0.
QImage moduleBitmap(const std::string& name)
{
    QImage bitmap;
    if (name.empty() || !fnLoadModuleBitmap(bitmap, name))
        return {};
    return bitmap;
}

// Draws a run of text with its top at (x, top) and returns its width; a solid brush fills the text's
// cell first.
int drawTextRun(QPainter& canvas, int x, int top, std::string_view text, Qt::BrushStyle brushStyle,
    const QColor& brushColour, const QColor& textColour)
{
    const QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    // Measured with the painter's current font, so the caller has to set the font first.
    const QFontMetrics metrics = canvas.fontMetrics();
    const int width = metrics.horizontalAdvance(shown);
    if (brushStyle == Qt::SolidPattern)
        canvas.fillRect(QRect(x, top, width, metrics.height()), brushColour);
    canvas.setPen(textColour);
    // Qt places text by its baseline: top 4 with an ascent of 11 draws at 15.
    canvas.drawText(x, top + metrics.ascent(), shown);
    return width;
}

} // namespace

QColor fnSkinFaceColour()
{
    if (SkinData1.Active && gMainGame != nullptr && gMainGame->Use_Skins == 1)
        return SkinData1.Skin.FaceColour;
    return QGuiApplication::palette().color(QPalette::Button);
}

bool fnStatusSuitsWhite()
{
    // Calling an empty std::function throws, so the hook is tested first.
    return gTableDrawingHooks.BlackRibbonShown && gTableDrawingHooks.BlackRibbonShown();
}

void fnDrawTransparentBitmap(QPainter& canvas, int x, int y, const QImage& bitmap)
{
    if (bitmap.isNull())
        return;
    if (bitmap.hasAlphaChannel()) {
        canvas.drawImage(x, y, bitmap);
        return;
    }
    QImage keyed = bitmap.convertToFormat(QImage::Format_ARGB32);
    // Read before the loop, which clears this pixel too. Every pixel of that colour goes, also
    // inside the picture.
    const QRgb key = keyed.pixel(0, keyed.height() - 1);
    for (int row = 0; row < keyed.height(); ++row) {
        auto* pixels = reinterpret_cast<QRgb*>(keyed.scanLine(row));
        for (int column = 0; column < keyed.width(); ++column) {
            if (pixels[column] == key)
                pixels[column] = 0;
        }
    }
    canvas.drawImage(x, y, keyed);
}

void fnDrawPileStatusPanel(std::string_view text, QPainter& canvas, const QRect& rect,
    Qt::BrushStyle brushStyle, const QColor& brushColour, const QColor& textColour, int iconY, int textY)
{
    canvas.save();
    canvas.setClipRect(rect, Qt::IntersectClip);
    const QImage icon = moduleBitmap(fnPileStatusIconName(text));
    fnDrawTransparentBitmap(canvas, rect.left() + 3, iconY, icon);
    // Without an icon the text starts at left + 6; a 16 pixel icon moves it to left + 22.
    const int iconWidth = icon.isNull() ? 0 : icon.width();
    drawTextRun(canvas, rect.left() + iconWidth + 6, textY, text, brushStyle, brushColour, textColour);
    canvas.restore();
}

void fnDrawTextWithSuits(std::string_view text, QPainter& canvas, const QRect& rect,
    Qt::BrushStyle brushStyle, const QColor& /*brushColour*/, const QColor& textColour, int iconY, int textY)
{
    canvas.save();
    canvas.setClipRect(rect, Qt::IntersectClip);
    std::vector<TSuitTextRun> runs;
    fnSplitTextWithSuits(text, fnStatusSuitsWhite(), runs);
    const QColor face = fnSkinFaceColour();
    // With "A" 7 pixels wide and a heart of 10, "A[h]B" puts A at left + 3, the heart at left + 10
    // and B at left + 20.
    int x = rect.left() + 3;
    for (const TSuitTextRun& run : runs) {
        if (run.Icon.empty()) {
            x += drawTextRun(canvas, x, textY, run.Text, brushStyle, face, textColour);
            continue;
        }
        const QImage icon = moduleBitmap(run.Icon);
        fnDrawTransparentBitmap(canvas, x, iconY, icon);
        x += icon.width();
    }
    canvas.restore();
}
