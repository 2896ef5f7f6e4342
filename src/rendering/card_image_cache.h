#pragma once

#include "rendering/card_images.h"

#include <QImage>
#include <QSize>

#include <array>
#include <string>

// The card-image cache. Resampling a card sheet and sharpening its faces is slow, so the faces of a
// scalable set, once made at a card size, are written as one strip image and read back the next time
// the same set is needed at that size. A strip is a 24-bit BMP one card high: a notice column 202
// pixels wide, then faces 0..51, the joker and the stack face, one card width each. The cache is
// private: a missing, damaged or deleted strip only costs time.

inline constexpr int kCacheNoticeWidth = 202;
// The cache version recorded in [Parameters] "Chvers_prg" of the settings file.
inline constexpr const char* kCacheVersion = "001";

// The strip of the faces (0..52) and the stack face at the card size.
QImage fnMakeCacheStrip(
    const std::array<QImage, kCardImageCount>& faces, const QImage& stackFace, QSize card);

// What reading a strip gave.
enum class TCacheStripRead {
    // Faces, joker and stack face were read.
    Complete,
    // Faces and joker were read; the strip stops before the stack-face cell.
    WithoutStackFace,
    // The strip does not have the size of a strip of this card size: nothing was changed.
    Unusable,
};

// Fills faces 0..52 (and the stack face when the strip holds one) from a strip of exactly the card size
// (one card high, 202 + 54 card widths wide, or 202 + 53 without the stack face), substituting suits for
// a one- or two-suit deck. A strip of any other size leaves everything as it was.
TCacheStripRead fnReadCacheStrip(const QImage& strip, QSize card, int suitCount,
    std::array<QImage, kCardImageCount>& faces, QImage& stackFace);

// True for a file name the cache clearing may delete: it begins with "cs" and ends with ".dat" (in any
// case) and is exactly 11 characters long.
bool fnIsCacheFileName(const std::string& fileName);

// The cache object of the card set, owned by C_TCards. It names, writes, reads and clears the strips of
// the set and size chosen in the settings store.
class C_TCardsCch {
public:
    // The program's cache folder (foundation/picture_cache.h) + "CS/".
    std::string GetCacheFolder() const;
    // "CS" + size letter + set code + ".DAT" in the cache folder; false when the set has no set code
    // (a customized set, a fixed built-in set, a pack set without a code).
    bool GetCacheFileName(std::string& name) const;
    // Writes the strip of the current set and size, for a four-suit deck, when it has a file name and
    // no file of that name exists yet.
    void SaveCache();
    // Fills the card images from the strip of the current set and size. A file that cannot be read as a
    // strip of the card size is deleted, so that the next SaveCache writes a sound one, and the result
    // is false.
    bool LoadCache();
    // Once at start-up: records the cache version and clears the strips of an older one.
    void CheckCacheVersion();
    // Deletes the strips in the cache folder.
    void ClearCache();
};
