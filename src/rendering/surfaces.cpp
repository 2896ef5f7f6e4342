#include "rendering/surfaces.h"

#include "foundation/bitmap_filters.h"
#include "model/main_game.h"
#include "rendering/rotated_piles.h"

#include <QPainter>

#include <utility>

QImage gWindowSurface;
QImage gBackBuffer;
QImage gBackgroundBitmap;

namespace {

TRepaintHandler gRepaintHandler;

// The image at the new size with the old pixels kept where they fit, and black elsewhere when `clear`;
// without it the new pixels are left as they come, for a caller that paints over them at once.
void resizeKeeping(QImage& image, int width, int height, bool clear = true)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (!image.isNull() && image.width() == width && image.height() == height)
        return;
    QImage resized(width, height, kBitmap24Format);
    if (resized.isNull()) {
        image = QImage();
        return;
    }
    if (clear)
        resized.fill(Qt::black);
    if (!image.isNull()) {
        QPainter painter(&resized);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, image);
    }
    image = std::move(resized);
}

} // namespace

int fnTableScrollPosition()
{
    return gMainGame ? gMainGame->ScrollOffset : 0;
}

int fnWindowToTableY(int y)
{
    return y + fnTableScrollPosition();
}

int fnTableToWindowY(int y)
{
    return y - fnTableScrollPosition();
}

QImage& fnSurfaceImage(DrawSurface surface)
{
    return surface == DrawSurface::BackBuffer ? gBackBuffer : gWindowSurface;
}

int fnSurfaceOffsetY(DrawSurface surface)
{
    return fnImageOffsetY(fnSurfaceImage(surface));
}

bool fnIsTableImage(const QImage& image)
{
    return &image == &gBackBuffer || &image == &gBackgroundBitmap;
}

int fnImageOffsetY(const QImage& image)
{
    return fnIsTableImage(image) ? fnTableScrollPosition() : 0;
}

void fnResizeWindowSurface(int width, int height)
{
    resizeKeeping(gWindowSurface, width, height);
}

void fnSetTableBufferSize(int width, int height, TNewPixels newPixels)
{
    const bool clear = newPixels == TNewPixels::Black;
    resizeKeeping(gBackBuffer, width, height, clear);
    resizeKeeping(gBackgroundBitmap, width, height, clear);
    // The hit tests of rotated piles compare the drawn table with the bare one.
    fnSetTableImages(&gBackBuffer, &gBackgroundBitmap);
}

void fnSetRepaintHandler(TRepaintHandler handler)
{
    gRepaintHandler = std::move(handler);
}

void fnRepaintWindowRect(const QRect& rect)
{
    if (gRepaintHandler && !rect.isEmpty())
        gRepaintHandler(rect);
}

void fnRepaintWindow()
{
    fnRepaintWindowRect(gWindowSurface.rect());
}

void fnImageChanged(const QImage& image, const QRect& rect)
{
    if (&image == &gWindowSurface)
        fnRepaintWindowRect(rect.intersected(gWindowSurface.rect()));
}

void fnCopyBackBufferToWindow()
{
    if (gWindowSurface.isNull())
        return;
    QPainter painter(&gWindowSurface);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect visible(0, fnTableScrollPosition(), gWindowSurface.width(), gWindowSurface.height());
    // Rows the back buffer does not have stay as they were.
    painter.drawImage(QPoint(0, 0), gBackBuffer,
        visible.intersected(QRect(0, 0, gBackBuffer.width(), gBackBuffer.height())));
    painter.end();
    fnRepaintWindow();
}
