#pragma once

#include <QImage>
#include <array>

// Pixel routines shared by the card images, card backs, backgrounds and overlays: channel
// clamping, copying a 32-bit bitmap with its drawing settings, the 3 x 3 convolution, the unsharp
// mask, the weighted blend of two 24-bit bitmaps and mirroring.
//
// The program knows two kinds of bitmaps. A 24-bit bitmap holds colour only: a QImage in
// kBitmap24Format, the format the image loaders give (Format_RGB888 is taken as 24-bit too); the
// routines that need one refuse every format with alpha. A 32-bit bitmap is a QImage in
// kBitmap32Format (blue, green, red and straight alpha per pixel); the 32-bit routines also work
// in place on Format_RGB32 and Format_ARGB32_Premultiplied and convert any other format to
// kBitmap32Format first.

inline constexpr QImage::Format kBitmap24Format = QImage::Format_RGB32;
inline constexpr QImage::Format kBitmap32Format = QImage::Format_ARGB32;

// How a 32-bit bitmap is put onto another: copied, blended by its alpha, or combined by a pixel
// handler of the caller's (colour modulation, the drag shadows).
enum class TDrawMode { Opaque, Blend, Custom };

// A 32-bit bitmap together with the drawing settings that travel with it.
struct TBitmap32 {
    QImage image;
    TDrawMode drawMode = TDrawMode::Opaque;
    int masterAlpha = 255;
    QRgb outerColor = 0;
};

// True for a non-null image of colour only: kBitmap24Format or Format_RGB888.
bool fnIsBitmap24(const QImage& bitmap);

// Gives the image one of the three 32-bit layouts the 32-bit routines work on, converting any
// other format to kBitmap32Format. A null image stays null.
void fnEnsureBitmap32(QImage& bitmap);

// 0 for values below 0, 255 for values of 256 and above, else the value.
int fnClampChannel(int value);

// Gives the target the source's size and pixels and, when copySettings is true, its draw mode,
// master alpha and outer colour. Nothing happens when either bitmap is missing.
void fnCopyBitmap32(TBitmap32* target, const TBitmap32* source, bool copySettings);

// The 3 x 3 convolution of the red, green and blue channels of every pixel off the border, with
// the kernel in row order (top-left .. bottom-right) and the sum divided by the divisor (truncated
// towards zero) and clamped. Alpha and the border pixels keep their values. A divisor of 0 is
// taken as 1, so the sum is used undivided.
void fnConvolve3x3(const std::array<int, 9>& kernel, int divisor, QImage& bitmap);

// Sharpens the source into the target: each colour channel moves away from a 1-2-1 blurred copy
// by the amount. Target and source may be the same bitmap; nothing happens when either is missing.
void fnUnsharpMask(QImage* target, const QImage* source, double amount);

// One channel of the weighted blend: (a x w1 + b x w2) / (w1 + w2), truncated and clamped to a
// channel value. The weights must not sum to 0.
int fnCMBWeightedByte(int a, int w1, int b, int w2);

// The weighted blend of two 24-bit bitmaps of equal size into the target, which becomes a 24-bit
// bitmap of their size. A source that is not 24-bit ("Error fnCMB pf24fit") or a size mismatch
// ("Error fnCMB dimension") is reported with the information box and gives false with the target
// unchanged. Weights that sum to 0 size the target and compute no pixels.
bool fnCMB(QImage& target, const QImage& source1, int weight1, const QImage& source2, int weight2);

// A copy of the 24-bit source (same size and format) flipped left to right and/or upside down;
// false (target unchanged) when the source is not a 24-bit bitmap.
bool fnMirrorBitmap(bool horizontal, bool vertical, const QImage& source, QImage& target);
