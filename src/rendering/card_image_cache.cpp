/*
 * Keeps the card faces of the current set and size on disk as one wide 24-bit bitmap, so that they
 * can be loaded ready-made. The strip holds a notice column, the 52 faces suit by suit, the joker
 * and the stack face. SaveCache builds it from gCardBitmaps and LoadCache fills gCardBitmaps from
 * it, both finding the file through GetCacheFileName. A save never replaces an existing file, so a
 * strip is renewed only after LoadCache has rejected and deleted it or ClearCache has removed it.
 */
#include "rendering/card_image_cache.h"

#include "foundation/app_config.h"
#include "foundation/bitmap_filters.h"
#include "foundation/picture_cache.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "platform/file_lookup.h"
#include "rendering/card_sets.h"
#include "rendering/card_sheet.h"
#include "rendering/cards.h"
#include "rendering/pile_drawing.h"

#include <QDir>
#include <QFont>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

// The file header and the information header of a bitmap file.
constexpr std::int64_t kBitmapHeaderBytes = 14 + 40;

// The six lines of the notice column; they are never read back.
const char* const kNoticeLines[] = {
    "Kestrow Card Games - card images",
    "(c) Halvorn. All rights reserved.",
    "These images belong to the program.",
    "They may not be extracted, used,",
    "traded or redistributed apart",
    "from Kestrow Card Games.",
};

std::string sizeLetter()
{
    // Only the first character counts, which keeps the size part of the file name one character
    // long.
    const std::string letter = fnGetSetting(TSettingsStore::CardSizeLetter);
    return letter.empty() ? std::string("Z") : letter.substr(0, 1);
}

QSize cardSize()
{
    return {gCardWidth, gCardHeight};
}

QImage cellOf(const QImage& strip, int x, QSize card)
{
    return strip.copy(x, 0, card.width(), card.height()).convertToFormat(kBitmap24Format);
}

bool sameSize(const QImage& image, QSize card)
{
    return !image.isNull() && image.size() == card;
}

std::string lowerCase(std::string text)
{
    // The parameter is unsigned because tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII letters.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

QImage fnMakeCacheStrip(const std::array<QImage, kCardImageCount>& faces, const QImage& stackFace, QSize card)
{
    QImage strip(kCacheNoticeWidth + 54 * card.width(), card.height(), kBitmap24Format);
    if (strip.isNull())
        return strip;
    strip.fill(Qt::yellow);
    QPainter painter(&strip);
    // Faces replace the yellow ground instead of being blended with it; the notice text goes back
    // to normal blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < kCardImageCount; ++i)
        painter.drawImage(
            QPoint(kCacheNoticeWidth + i * card.width(), 0), faces[static_cast<std::size_t>(i)]);
    painter.drawImage(QPoint(kCacheNoticeWidth + 53 * card.width(), 0), stackFace);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The clip keeps a long line out of the first face. The six lines take 66 rows, so on a lower
    // card the last ones are cut off.
    painter.setClipRect(0, 0, kCacheNoticeWidth, card.height());
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(7);
    painter.setFont(font);
    painter.setPen(Qt::black);
    int y = 0;
    for (const char* line : kNoticeLines) {
        painter.drawText(
            QRect(1, y, kCacheNoticeWidth - 1, 11), Qt::AlignLeft | Qt::AlignTop, QString::fromLatin1(line));
        y += 11;
    }
    return strip;
}

TCacheStripRead fnReadCacheStrip(const QImage& strip, QSize card, int suitCount,
    std::array<QImage, kCardImageCount>& faces, QImage& stackFace)
{
    // Only a strip of exactly this card size is used; any other is a strip of another size or a damaged
    // file.
    const bool complete = strip.width() == kCacheNoticeWidth + 54 * card.width();
    const bool withoutStackFace = strip.width() == kCacheNoticeWidth + 53 * card.width();
    // A null strip has height 0 and fails here too, which is how LoadCache reports a file it did
    // not decode. Faces and stackFace are still untouched at this point.
    if (card.isEmpty() || strip.height() != card.height() || !(complete || withoutStackFace))
        return TCacheStripRead::Unusable;
    for (int slot = 0; slot < 4; ++slot) {
        // The strip has all four suits, and the suit count decides which of them each slot shows.
        // If slot 1 takes source 3, its ace comes from cell 39 and goes to faces[13].
        const int source = fnSuitSlotSource(slot, suitCount);
        for (int rank = 0; rank < 13; ++rank) {
            faces[static_cast<std::size_t>(13 * slot + rank)]
                = cellOf(strip, kCacheNoticeWidth + (13 * source + rank) * card.width(), card);
        }
    }
    faces[kJokerImageIndex] = cellOf(strip, kCacheNoticeWidth + 52 * card.width(), card);
    if (withoutStackFace)
        return TCacheStripRead::WithoutStackFace;
    stackFace = cellOf(strip, kCacheNoticeWidth + 53 * card.width(), card);
    return TCacheStripRead::Complete;
}

bool fnIsCacheFileName(const std::string& fileName)
{
    const std::string lower = lowerCase(fileName);
    // The length is tested first because compare throws when its start lies beyond the end of the
    // text. The pattern is CS, five characters and .DAT, as in CSZ0123.DAT with size letter Z and
    // code 0123.
    return lower.size() == 11 && lower.compare(0, 2, "cs") == 0 && lower.compare(7, 4, ".dat") == 0;
}

std::string C_TCardsCch::GetCacheFolder() const
{
    return fnProgramCacheFolder() + "CS/";
}

// Returns false with an empty name when the set is not cached: a customized set, or one for which
// no code is found. A customized set is ruled out before the others are looked at.
bool C_TCardsCch::GetCacheFileName(std::string& name) const
{
    name.clear();
    std::string code;
    if (fnGetSetting(TSettingsStore::HasCustomizedCardsSet) == "Y")
        return false;
    if (fnGetSetting(TSettingsStore::HasAdditionalCardsSet) == "Y")
        fnAdditionalCardSetCode(code);
    else if (gMainGame && gMainGame->ScalableCardSet != 0)
        code = "0" + fnGetSetting(TSettingsStore::CardSet);
    if (fnTrimRight(code).empty())
        return false;
    name = GetCacheFolder() + "CS" + sizeLetter() + code + ".DAT";
    return true;
}

void C_TCardsCch::SaveCache()
{
    // With another suit count the slots can repeat suits, and a strip made from them would lack
    // the missing ones for a later four-suit game.
    if (gGameRules[Rule::SuitCount] != 4)
        return;
    std::string name;
    if (!GetCacheFileName(name) || fnFileExists(name))
        return;
    const QSize card = cardSize();
    // Only a complete set of the card size is worth keeping.
    if (!std::all_of(
            gCardBitmaps.begin(), gCardBitmaps.end(), [&](const QImage& f) { return sameSize(f, card); }))
        return;
    const QImage* stackFace = gMainGame && gMainGame->Cards ? &gMainGame->Cards->StackFaceImage : nullptr;
    const QImage strip = fnMakeCacheStrip(gCardBitmaps, stackFace ? *stackFace : QImage(), card);
    if (strip.isNull())
        return;
    fnForceFileFolder(name);
    fnWriteFileSafely(fnResolvePath(name), [&strip](QIODevice& device) {
        // The format is given by name, since the writer has only a device and no file extension to
        // go by.
        QImageWriter writer(&device, "bmp");
        return writer.write(strip);
    });
}

bool C_TCardsCch::LoadCache()
{
    std::string name;
    if (!GetCacheFileName(name) || !fnFileExists(name))
        return false;
    // A strip cut short still decodes (its missing rows come out black), so the file must be as long as
    // a 24-bit bitmap of the size its header gives.
    QImageReader reader(fnResolvePath(name), "bmp");
    const QSize size = reader.size();
    // Bitmap rows are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, rounded up to
    // 16.
    const std::int64_t rowBytes = (static_cast<std::int64_t>(size.width()) * 3 + 3) / 4 * 4;
    QImage strip;
    if (size.isValid() && fnFileSize(name) >= kBitmapHeaderBytes + rowBytes * size.height())
        strip = reader.read();
    // Reading goes into a copy, so gCardBitmaps keeps its present faces when the strip turns out
    // unusable.
    std::array<QImage, kCardImageCount> faces = gCardBitmaps;
    QImage stackFace;
    const TCacheStripRead read
        = fnReadCacheStrip(strip, cardSize(), gGameRules[Rule::SuitCount], faces, stackFace);
    if (read == TCacheStripRead::Unusable) {
        // A damaged or foreign strip is made anew from the set by the next save.
        fnDeleteFileQuiet(name);
        return false;
    }
    gCardBitmaps = std::move(faces);
    if (gMainGame && gMainGame->Cards) {
        if (read == TCacheStripRead::Complete)
            gMainGame->Cards->StackFaceImage = stackFace;
        else
            gMainGame->Cards->Load.BuildStackFaceImage();
    }
    return true;
}

void C_TCardsCch::CheckCacheVersion()
{
    C_TIni settings = fnSettingsFile();
    const std::string version = settings.ReadString("Parameters", "Chvers_prg", "");
    // Versions are compared as text, character by character, so "10" sorts before "9". A new
    // kCacheVersion has to sort after the stored one, or the old strips stay in use.
    if (!version.empty() && version >= kCacheVersion)
        return;
    settings.WriteString("Parameters", "Chvers_prg", kCacheVersion);
    ClearCache();
}

void C_TCardsCch::ClearCache()
{
    const std::string folder = GetCacheFolder();
    if (!fnDirectoryAccessible(folder))
        return;
    const QDir dir(fnResolvePath(folder));
    // The list is complete before the first deletion, and it includes hidden and system files,
    // which a plain listing would leave out.
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& file : files) {
        const std::string name = fnPathText(file);
        const std::string path = folder + name;
        // Only the program's own strips are ever deleted.
        if (fnIsCacheFileName(name) && lowerCase(path).find("kestrow") != std::string::npos)
            fnDeleteFileQuiet(path);
    }
}
