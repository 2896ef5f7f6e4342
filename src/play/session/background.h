#pragma once

#include <QImage>

#include <string>

// The table background object: the colour or picture drawn under the cards. It paints the back buffer and
// the bare background bitmap (rendering/surfaces.h), or a preview image for the background dialog.
// Owned by the game object.
//
// Background kinds: 0 the default green table, 1 a plain colour, 2 the player's own picture, 3 a picture
// of a graphics pack, any other number a built-in picture (the JPEG resource "B" + the number in three
// digits of the main resource module).
class C_TBackground {
public:
    C_TBackground() = default;
    ~C_TBackground() = default;
    C_TBackground(const C_TBackground&) = delete;
    C_TBackground& operator=(const C_TBackground&) = delete;

    // Picks the kind from the settings store and paints it onto the target (and the background bitmap).
    void Paint(QImage& target);

    // Paints one kind onto the target; an empty name means the name of the preferences. Without preview
    // the background bitmap is painted as well. A non-zero fixed colour turns any kind but 0 into a plain
    // colour. Colours are 0xBBGGRR as the settings store keeps them.
    void PaintBackground(
        QImage& target, int kind, const std::string& name, bool preview, int fixedColour, int colour);

    // Loads one picture into the target at width x height: from sourceBitmap when the name is empty, from
    // the main resource module when fromModule (a JPEG resource when jpegResource, else a bitmap), else
    // from a file. A picture of at least 512 x 384 is stretched with the kernel; a smaller one is tiled.
    // False when the picture cannot be loaded; the target is then unchanged.
    bool LoadBackgroundBitmap(QImage& target, int width, int height, const std::string& name, bool fromModule,
        const QImage& sourceBitmap, bool jpegResource, int kernel, bool crop);

    // On a narrow screen a picture of exactly 1920 x 1200 keeps its middle 1600 x 1200; true then.
    bool CropWideBackground(QImage& bitmap);

    // Replaces an old numeric background setting (257..408) by the graphics-pack picture that took its
    // place, when some pack offers it.
    void ConvertOldBackgroundSetting();
};

// The pack picture name ("J_" + the name in upper case) that replaces an old numeric background setting,
// or "" when the number has none.
std::string fnOldBackgroundPackName(const std::string& setting);

// Repeats the picture across the target from (0, 0) up to width x height, the last row and column of
// pictures cut there (and everything cut to the target).
void fnTileBackground(const QImage& picture, QImage& target, int width, int height);
