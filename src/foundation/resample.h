#pragma once

#include <QImage>

// Resizing of 32-bit bitmaps with a separable kernel resampler, and the resize routines built on
// it that the card sets, card backs, pile markers and overlays use.
//
// Kernel numbers: 0 Lanczos (windowed sinc, three lobes), 1 linear, 2 box. When the picture
// shrinks the kernel is widened by the same factor, so every source pixel contributes; pixels
// beyond the edges repeat the edge pixel.

enum class TResampleKernel { Lanczos = 0, Linear = 1, Box = 2 };

// The 32-bit source resampled to width x height (negative sizes count as 0) in the source's
// 32-bit layout (other formats become kBitmap32Format). An empty source gives a transparent black
// picture. The result is a null image when width or height is 0 or the picture cannot be allocated.
QImage fnResample32(const QImage& source, int width, int height, TResampleKernel kernel);

// Resizes the 32-bit bitmap in place to width x height with the kernel of that number. Any other
// number shows "Stretch Filter not found: " + the number and resizes with the box kernel, the
// resampler's default. The bitmap is left as it was when the new picture cannot be allocated.
void fnStretchBitmap32(int width, int height, QImage& bitmap, int kernelNumber);

// Resizes the bitmap in place through a 32-bit work bitmap (only when its size differs from
// width x height) and sharpens it with fnUnsharpMask when the amount is not 0. The bitmap keeps
// its pixel format; a null bitmap becomes a 24-bit bitmap.
void fnResizeBitmapSharpen(int width, int height, QImage& bitmap, int kernelNumber, double amount);

// The source resized to width x height into the target without sharpening; the source is not
// changed. The target keeps its pixel format; a null target takes the source's.
void fnResizeBitmapInto(int width, int height, const QImage& source, QImage& target, int kernelNumber);
