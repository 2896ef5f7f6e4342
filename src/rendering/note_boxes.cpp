/*
 * Paints note boxes, arrows, texts and pictures straight into the images of the window and the
 * back buffer. The drawing routines share one pattern: fetch a surface's image, skip it when null,
 * add that surface's vertical offset to y alone, paint, then report the touched rectangle without
 * the offset. Painting happens in an inner block, so the painter has ended before the change is
 * reported. Restoring an area is handed to the table eraser instead. Measuring and drawing share
 * one font, so callers can size a box before they write in it.
 */
#include "rendering/note_boxes.h"

#include "rendering/status_drawing.h"
#include "rendering/surfaces.h"
#include "rendering/table_erase.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <array>

namespace {

constexpr std::array<DrawSurface, 2> kBothSurfaces {DrawSurface::MainWindow, DrawSurface::BackBuffer};

// Tells the window which part of its surface changed (window coordinates).
void surfaceChanged(DrawSurface surface, const QRect& rect)
{
    // Changes are given in window coordinates, with no scroll offset added, so they would name the
    // wrong rows of a scrolled back buffer; that surface is not reported.
    if (surface == DrawSurface::MainWindow)
        fnImageChanged(fnSurfaceImage(surface), rect);
}

// QImage::setPixel does not clip as QPainter does, and a shadow can run past the image's edge near
// the border, so every dot is tested first.
void setDot(QImage& image, int x, int y, QRgb colour)
{
    if (image.valid(x, y))
        image.setPixel(x, y, colour);
}

// One dotted run of the shadow: the row y from x = left to right, and the column x from y = top to
// bottom (all inclusive), a dot wherever the running coordinate has the parity asked for.
struct ShadowRun {
    QRgb Colour;
    int Row;
    int RowLeft;
    int RowRight;
    int Column;
    int ColumnTop;
    int ColumnBottom;
    int Parity;
};

// Parity is tested on the coordinate before the offset is added. With an offset of 3, the dot for
// y = 10 lands on row 13 and still counts as even, so both surfaces show the same pattern at odd
// scroll positions too.
void drawShadowRun(QImage& image, int offset, const ShadowRun& run)
{
    for (int x = run.RowLeft; x <= run.RowRight; ++x) {
        if ((x & 1) == run.Parity)
            setDot(image, x, run.Row + offset, run.Colour);
    }
    for (int y = run.ColumnTop; y <= run.ColumnBottom; ++y) {
        if ((y & 1) == run.Parity)
            setDot(image, run.Column, y + offset, run.Colour);
    }
}

// A string_view need not end in a zero byte, so the length goes along with the pointer; each byte
// becomes one character.
QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void fnDrawWhiteBox(int x1, int y1, int x2, int y2)
{
    for (const DrawSurface surface : kBothSurfaces) {
        QImage& image = fnSurfaceImage(surface);
        if (image.isNull())
            continue;
        const int offset = fnSurfaceOffsetY(surface);
        {
            QPainter painter(&image);
            painter.fillRect(QRect(x1, y1 + offset, x2 - x1, y2 - y1), Qt::white);
            // The edge runs along the bottom row from x1 + 1 and up the right column to just below y1.
            painter.fillRect(QRect(x1 + 1, y2 - 1 + offset, x2 - x1 - 2, 1), Qt::black);
            // For the box (10, 20)-(50, 36), row 35 is black from column 11 to 48 and column 49
            // from row 21 to 35. The corner pixel thus belongs to the column, while the top-right
            // and bottom-left pixels stay white.
            painter.fillRect(QRect(x2 - 1, y1 + 1 + offset, 1, y2 - y1 - 1), Qt::black);
        }
        surfaceChanged(surface, QRect(x1, y1, x2 - x1, y2 - y1));
    }
}

void fnBlankNoteArea(int x1, int y1, int x2, int y2)
{
    for (const DrawSurface surface : kBothSurfaces) {
        QImage& image = fnSurfaceImage(surface);
        // An empty or reversed rectangle is dropped here, so nothing is painted or reported for
        // it.
        if (image.isNull() || x2 <= x1 || y2 <= y1)
            continue;
        {
            QPainter painter(&image);
            painter.fillRect(QRect(x1, y1 + fnSurfaceOffsetY(surface), x2 - x1, y2 - y1), Qt::white);
        }
        surfaceChanged(surface, QRect(x1, y1, x2 - x1, y2 - y1));
    }
}

void fnDrawShadowedNoteBox(int x1, int y1, int x2, int y2)
{
    // Read once per call, so both surfaces get the same fill and a changed palette shows at the
    // next drawing.
    const QColor fill = QGuiApplication::palette().color(QPalette::ToolTipBase);
    // For the box (10, 20)-(50, 36), whose last pixel is (49, 35), the first run takes row 36 from
    // 17 to 50 and column 50 from 26 to 35. The next two lie one and two pixels further out and
    // are lighter. Their parities alternate 0, 1, 0, so neighbouring runs interlock like a
    // chequerboard.
    const std::array<ShadowRun, 3> runs {{
        {qRgb(0x8e, 0x8e, 0x8e), y2, x1 + 7, x2, x2, y1 + 6, y2 - 1, 0},
        {qRgb(0xab, 0xab, 0xab), y2 + 1, x1 + 7, x2 + 1, x2 + 1, y1 + 8, y2 + 1, 1},
        {qRgb(0xd4, 0xd4, 0xd4), y2 + 2, x1 + 7, x2 + 2, x2 + 2, y1 + 6, y2 + 2, 0},
    }};
    for (const DrawSurface surface : kBothSurfaces) {
        QImage& image = fnSurfaceImage(surface);
        if (image.isNull())
            continue;
        const int offset = fnSurfaceOffsetY(surface);
        const QRect box(x1, y1 + offset, x2 - x1, y2 - y1);
        {
            QPainter painter(&image);
            painter.fillRect(box, fill);
            painter.setPen(QPen(Qt::black, 0));
            // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
            // height, so both are reduced by one to keep the frame on the box's own edge.
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
        for (const ShadowRun& run : runs)
            drawShadowRun(image, offset, run);
        // The outermost run lies at x2 + 2 and y2 + 2, hence three pixels more than the box in
        // both directions.
        surfaceChanged(surface, QRect(x1, y1, x2 - x1 + 3, y2 - y1 + 3));
    }
}

void fnDrawWhiteArrow(int x1, int y, int x2)
{
    for (const DrawSurface surface : kBothSurfaces) {
        QImage& image = fnSurfaceImage(surface);
        if (image.isNull())
            continue;
        const int offset = fnSurfaceOffsetY(surface);
        {
            QPainter painter(&image);
            painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawLine(x1, y + offset, x2, y + offset);
            painter.drawLine(x2 - 2, y - 1 + offset, x2 - 12, y - 6 + offset);
            painter.drawLine(x2 - 2, y + offset, x2 - 12, y + 5 + offset);
        }
        // The margins take in the pen's half width and round caps. For y = 100 the strokes of the
        // head reach from row 94 to row 105, and rows 92 to 107 are reported.
        surfaceChanged(surface, QRect(x1 - 2, y - 8, x2 - x1 + 5, 16));
    }
}

QFont fnNoteFont(bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    // A size in points makes the pixel size depend on the device's resolution, so box sizes should
    // come from the measuring functions, not from fixed numbers.
    font.setPointSize(8);
    font.setBold(bold);
    return font;
}

void fnDrawNoteText(int x, int y, std::string_view text, bool bold)
{
    const QString shown = latin1(text);
    for (const DrawSurface surface : kBothSurfaces) {
        QImage& image = fnSurfaceImage(surface);
        if (image.isNull())
            continue;
        QRect drawn;
        {
            QPainter painter(&image);
            painter.setFont(fnNoteFont(bold));
            painter.setPen(Qt::black);
            const QFontMetrics metrics = painter.fontMetrics();
            // drawText takes the baseline, not the top, so the ascent is added: with an ascent of
            // 11, a text asked for at y = 40 has its baseline at 51.
            painter.drawText(x, y + fnSurfaceOffsetY(surface) + metrics.ascent(), shown);
            drawn = QRect(x, y, metrics.horizontalAdvance(shown), metrics.height());
        }
        surfaceChanged(surface, drawn);
    }
}

namespace {

// Fonts can be measured only once a GUI application runs; the headless tools (the driver, the solver) have
// none, draw no note, and measure every text as 0.
bool fontsAvailable()
{
    // The cast also gives null when no application object exists yet, so measuring before start-up
    // yields 0 as well.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

int fnNoteTextWidth(std::string_view text, bool bold)
{
    return fontsAvailable() ? QFontMetrics(fnNoteFont(bold)).horizontalAdvance(latin1(text)) : 0;
}

int fnNoteTextHeight(bool bold)
{
    return fontsAvailable() ? QFontMetrics(fnNoteFont(bold)).height() : 0;
}

void fnDrawNoteBitmap(int x, int y, const QImage& picture)
{
    if (picture.isNull())
        return;
    for (const DrawSurface surface : kBothSurfaces) {
        QImage& image = fnSurfaceImage(surface);
        if (image.isNull())
            continue;
        {
            QPainter painter(&image);
            painter.drawImage(x, y + fnSurfaceOffsetY(surface), picture);
        }
        // The whole picture size is reported, as every pixel of the picture is copied.
        surfaceChanged(surface, QRect(QPoint(x, y), picture.size()));
    }
}

void fnDrawNoteImage(int x, int y, const QImage& picture)
{
    if (picture.isNull())
        return;
    for (const DrawSurface surface : kBothSurfaces) {
        QImage& image = fnSurfaceImage(surface);
        if (image.isNull())
            continue;
        {
            QPainter painter(&image);
            fnDrawTransparentBitmap(painter, x, y + fnSurfaceOffsetY(surface), picture);
        }
        surfaceChanged(surface, QRect(QPoint(x, y), picture.size()));
    }
}

void fnRestoreNoteArea(int x1, int y1, int x2, int y2)
{
    const TRect area {x1, y1, x2, y2};
    // The same unshifted rectangle goes to both surfaces; unlike the drawing routines, this one
    // adds no offset and reports no change itself.
    for (const DrawSurface surface : kBothSurfaces)
        fnEraseTableRect(surface, area);
}
