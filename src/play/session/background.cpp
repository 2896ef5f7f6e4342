#include "play/session/background.h"

#include "foundation/app_config.h"
#include "foundation/bitmap_filters.h"
#include "foundation/file_size_caps.h"
#include "foundation/files.h"
#include "foundation/gradient.h"
#include "foundation/graphics_packs.h"
#include "foundation/ini_file.h"
#include "foundation/picture_cache.h"
#include "foundation/resample.h"
#include "foundation/settings_store.h"
#include "model/main_game.h"
#include "model/window_metrics.h"
#include "platform/file_lookup.h"
#include "platform/file_size_cap.h"
#include "platform/file_stamp.h"
#include "platform/resource_bundle.h"
#include "play/session/game_setup.h"
#include "play/session/scroll_bar.h"
#include "play/session/startup.h"
#include "rendering/surfaces.h"

#include <QFile>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kDefaultGreen = 0x008000;
// The system colour of button faces, as a colour setting stores it, and the colour it shows.
constexpr int kButtonFaceSetting = -16777201;
constexpr int kButtonFaceColour = 0xF0F0F0;
constexpr int kStretchMinWidth = 512;
constexpr int kStretchMinHeight = 384;
constexpr int kCropWidth = 1920;
constexpr int kCropHeight = 1200;
constexpr int kCroppedWidth = 1600;
constexpr int kCropLeft = 160;
constexpr int kFirstBuiltInFullScreen = 500;
constexpr int kPackFallbackPicture = 501;
constexpr int kScrollFadeExtra = 80;
constexpr const char* kMainModuleFile = "QEL.RGF";
// Stretched pictures kept: the start paints the table at two sizes (before and after the window has
// settled), and a player may switch between two window sizes.
constexpr int kKeptBackgrounds = 3;

struct OldBackground {
    int number;
    const char* name;
};

constexpr std::array<OldBackground, 45> kOldBackgrounds
    = {{{257, "Ocean"}, {258, "Straw"}, {259, "Rough_paper"}, {260, "Marble_02"}, {265, "Bubbles"},
        {266, "Flowers"}, {267, "Carpet"}, {268, "Tablecloth"}, {269, "Light"}, {270, "Carved_wood"},
        {272, "Metallic"}, {274, "Blue"}, {276, "Zigzag"}, {279, "Fantasy"}, {284, "Letters"}, {285, "Tiles"},
        {288, "Stucco_04"}, {289, "Ply_wood"}, {291, "Stucco"}, {296, "Yellow"}, {297, "Abstract"},
        {299, "Abstract_02"}, {301, "Ribbon"}, {302, "Pattern"}, {303, "Fold_paper"}, {306, "Stucco_02"},
        {311, "Parquet"}, {312, "Light_brown"}, {313, "Light_02"}, {315, "Dark_brown"}, {316, "Puzzle"},
        {318, "Pattern_02"}, {319, "Pattern_03"}, {320, "Pattern_04"}, {321, "Moquette"}, {323, "Cloth"},
        {324, "Meadow"}, {401, "Marble"}, {402, "Stucco_03"}, {403, "Brick"}, {404, "Brick_02"},
        {405, "Honeycomb"}, {406, "Brick_03"}, {407, "Tiles_02"}, {408, "Algae"}}};

// A colour setting (0xBBGGRR, or a negative system colour) as the colour it shows.
QColor settingColour(int value)
{
    if (value < 0)
        value = value == kButtonFaceSetting ? kButtonFaceColour : 0;
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int settingNumber(SettingField field)
{
    return std::atoi(fnGetSetting(field).c_str());
}

std::string preference(std::string_view key)
{
    return fnSettingsFile().ReadString("Preference", key, "");
}

void setPreference(std::string_view key, std::string_view value)
{
    fnSettingsFile().WriteString("Preference", key, value);
}

std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool hasFolder(const std::string& name)
{
    return name.find('/') != std::string::npos || name.find('\\') != std::string::npos;
}

// The size the table images are painted at: the back buffer's, or the target's while there is none.
QSize tableSize(const QImage& target)
{
    return gBackBuffer.isNull() ? target.size() : gBackBuffer.size();
}

bool scrollBarVisible()
{
    return gMainGame && gMainGame->ScrollBar && gMainGame->ScrollBar->Visible;
}

// What the background image holds: the cache key of the picture last painted on it, at which size, and
// the image's cache key right after (any later change of the image gives it another one). A table
// painted again with the same picture at the same size (a new deal, the relayout after the start) is
// copied from it instead of reading the picture again.
struct BareBackground {
    std::string Key;
    QSize Size;
    qint64 ImageKey = 0;
};
BareBackground gBare;
// The key and size of the picture LoadBackgroundBitmap painted last.
BareBackground gLastPainted;

void noteBarePicture(const BareBackground& painted)
{
    gBare = painted;
    gBare.ImageKey = gBackgroundBitmap.cacheKey();
}

bool bareHolds(const std::string& key, QSize size)
{
    return !key.empty() && gBare.Key == key && gBare.Size == size && gBare.ImageKey == gBackgroundBitmap.cacheKey()
        && !gBackgroundBitmap.isNull();
}

// The background image gets the picture just painted on the table: the same area of the same picture,
// copied instead of decoded and scaled a second time. False when the table image does not cover the
// background image's area; the picture is then loaded again.
bool copyPicture(const QImage& painted, int width, int height)
{
    if (&painted == &gBackgroundBitmap || bareHolds(gLastPainted.Key, gLastPainted.Size))
        return true;
    const int w = gBackgroundBitmap.isNull() ? width : std::min(width, gBackgroundBitmap.width());
    const int h = gBackgroundBitmap.isNull() ? height : std::min(height, gBackgroundBitmap.height());
    if (painted.width() < w || painted.height() < h)
        return false;
    if (gBackgroundBitmap.isNull())
        gBackgroundBitmap = QImage(width, height, kBitmap24Format);
    QPainter painter(&gBackgroundBitmap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), painted, QRect(0, 0, w, h));
    painter.end();
    noteBarePicture(gLastPainted);
    return true;
}

// A plain colour over the table size, faded to black at the bottom when the player wants it.
void paintColour(QImage& image, const QColor& colour)
{
    if (image.isNull())
        return;
    const QSize size = tableSize(image);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, size.width() + 1, size.height() + 1), colour);
    if (fnGetSetting(TSettingsStore::FadeBackground) == "Y") {
        const int extra = scrollBarVisible() ? kScrollFadeExtra : 1;
        fnFillGradientVertical(
            painter, QRect(0, 0, size.width() + 1, size.height() + extra), colour, Qt::black);
    }
}

// The size a large picture is stretched to for the table: the client area and half the bars above it.
QSize tableStretchSize(int width, int height)
{
    if (!gGameSetupHooks.ClientWidth || !gGameSetupHooks.ClientHeight)
        return {width, height};
    return {gGameSetupHooks.ClientWidth(), gGameSetupHooks.ClientHeight() + fnTableAreaTop() / 2};
}

// What a picture is, for the cache key: for a built-in picture its name and the stamp of the installed
// bundle (platform/file_stamp.h), which names it without reading it; for a file the hash of its bytes
// (a player's own picture may be rewritten in place at any time); for a decoded picture the hash of its
// pixels. An empty text when the picture cannot be named so (it is then never cached).
std::string pictureIdentity(const std::string& name, bool fromModule, bool jpegResource, const QImage& sourceBitmap)
{
    if (name.empty())
        return sourceBitmap.isNull() ? std::string()
                                     : "pixels " + std::to_string(fnHashPicture(sourceBitmap));
    if (fromModule) {
        if (!jpegResource || gGraphicsModule == 0 || fnFindBundleResource(gGraphicsModule, "RCDATA", name).isEmpty())
            return "";
        const std::string stamp = fnFileStamp(fnResourceBundleFile(gGraphicsModule));
        return stamp.empty() ? "" : "resource " + name + " " + stamp;
    }
    QByteArray bytes;
    if (!fnReadWholeFile(fnResolvePath(name), kPictureFileCap, bytes))
        return "";
    return "file " + std::to_string(fnHashBytes(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// The key of a picture stretched to a size: everything the stretched picture depends on. The version
// counts up whenever the stretching itself changes, so that no picture of the old way is shown.
std::string backgroundCacheKey(const std::string& identity, QSize stretch, int kernel, bool narrowCrop)
{
    if (identity.empty())
        return "";
    return "background 2 " + identity + " " + std::to_string(stretch.width()) + "x"
        + std::to_string(stretch.height()) + " kernel " + std::to_string(kernel) + (narrowCrop ? " narrow" : "");
}

std::string backgroundCacheFolder()
{
    return fnProgramCacheFolder() + "BG/";
}

} // namespace

std::string fnOldBackgroundPackName(const std::string& setting)
{
    if (setting.size() != 3 || setting < "257" || setting > "408")
        return "";
    const int number = std::atoi(setting.c_str());
    for (const OldBackground& old : kOldBackgrounds) {
        if (old.number == number) {
            std::string name = "J_";
            for (const char* c = old.name; *c; ++c)
                name += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
            return name;
        }
    }
    return "";
}

void fnTileBackground(const QImage& picture, QImage& target, int width, int height)
{
    if (picture.isNull() || target.isNull())
        return;
    width = std::min(width, target.width());
    height = std::min(height, target.height());
    // Tile by tile, the last row and column cut: the same pixels as one band repeated downwards, without
    // a copy of the band (which, for a picture about the table's size, is a copy of the whole table).
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int y = 0; y < height; y += picture.height())
        for (int x = 0; x < width; x += picture.width())
            painter.drawImage(QPoint(x, y), picture,
                QRect(0, 0, std::min(picture.width(), width - x), std::min(picture.height(), height - y)));
}

void C_TBackground::Paint(QImage& target)
{
    if (fnGetSetting(TSettingsStore::BackgroundImage).empty())
        fnSetSetting(TSettingsStore::BackgroundImage, "0");
    if (fnGetSetting(TSettingsStore::BackgroundColor).empty())
        fnSetSetting(TSettingsStore::BackgroundColor, std::to_string(kButtonFaceSetting));
    if (fnGetSetting(TSettingsStore::BackgroundFixedColor).empty())
        fnSetSetting(TSettingsStore::BackgroundFixedColor, "32768");
    const int picture = settingNumber(TSettingsStore::BackgroundImage);
    if (fnGetSetting(TSettingsStore::BackgroundDef) == "Y")
        PaintBackground(target, 0, "", false, 0, 0);
    else if (fnGetSetting(TSettingsStore::HasCustomizedBackground) == "Y")
        PaintBackground(target, 2, "", false, 0, 0);
    else if (fnGetSetting(TSettingsStore::HasAdditionalBackground) == "Y")
        PaintBackground(target, 3, "", false, 0, 0);
    else if (picture != 0)
        PaintBackground(target, picture, "", false, 0, 0);
    else
        PaintBackground(target, 1, "", false, settingNumber(TSettingsStore::BackgroundFixedColor),
            settingNumber(TSettingsStore::BackgroundColor));
}

void C_TBackground::PaintBackground(
    QImage& target, int kind, const std::string& name, bool preview, int fixedColour, int colour)
{
    const int kernel = preview ? 1 : 0;
    const QSize size = tableSize(target);
    auto paintPlain = [&](const QColor& plain) {
        paintColour(target, plain);
        if (!preview)
            paintColour(gBackgroundBitmap, plain);
    };
    if (kind == 0) {
        paintPlain(settingColour(kDefaultGreen));
        return;
    }
    if (kind == 1 || fixedColour != 0) {
        paintPlain(settingColour(fixedColour > 0 ? fixedColour : colour));
        return;
    }
    if (kind == 2) {
        std::string path = name.empty() ? preference("Customized_Background") : name;
        if (!hasFolder(path))
            path = gDataFolder + path + ".bmp";
        if (fnCanLoadImageFile(path)) {
            const bool loaded = LoadBackgroundBitmap(
                target, size.width(), size.height(), path, false, QImage(), false, kernel, true);
            if (loaded && !preview && !copyPicture(target, size.width(), size.height()))
                LoadBackgroundBitmap(gBackgroundBitmap, size.width(), size.height(), path, false, QImage(),
                    false, kernel, true);
            return;
        }
        fnShowInfoMessage(
            (fnFileExists(path) ? "Image is not valid: " : "Customized background image not found: ") + path);
        fnSetSetting(TSettingsStore::HasCustomizedBackground, "N");
        fnSetSetting(TSettingsStore::HasAdditionalBackground, "N");
        fnSetSetting(TSettingsStore::BackgroundDef, "Y");
        fnSetSetting(TSettingsStore::FadeBackground, "Y");
        setPreference("Customized_Background", "");
        setPreference("Additional_Background", "");
        setPreference("Background_Def", "Y");
        setPreference("Fade_Background", "Y");
        Paint(target);
        return;
    }
    if (kind == 3) {
        const std::string packName = name.empty() ? preference("Additional_Background") : name;
        QImage work(1, 1, kBitmap24Format);
        const bool loaded = gApplicationConfig && gApplicationConfig->GraphicsPack
            && gApplicationConfig->GraphicsPack->LoadJpegBitmap(work, packName, 0);
        if (loaded) {
            LoadBackgroundBitmap(
                target, target.width(), target.height(), "", false, work, false, kernel, true);
            if (!preview)
                LoadBackgroundBitmap(
                    gBackgroundBitmap, size.width(), size.height(), "", false, work, false, kernel, true);
            return;
        }
        fnDeleteFileQuiet(gDataFolder + "Rnd_read.dat");
        const std::string fallback = std::to_string(kPackFallbackPicture);
        fnSetSetting(TSettingsStore::BackgroundImage, fallback);
        setPreference("Background_bmp", fallback);
        fnSetSetting(TSettingsStore::HasCustomizedBackground, "N");
        fnSetSetting(TSettingsStore::HasAdditionalBackground, "N");
        fnSetSetting(TSettingsStore::BackgroundDef, "N");
        fnSetSetting(TSettingsStore::FadeBackground, "Y");
        setPreference("Customized_Background", "");
        setPreference("Additional_Background", "");
        setPreference("Background_Def", "N");
        setPreference("Fade_Background", "Y");
        Paint(target);
        return;
    }
    // A built-in picture. One that does not load leaves the default green table rather than nothing.
    char resource[8];
    std::snprintf(resource, sizeof resource, "B%03d", kind % 1000);
    bool loaded = false;
    if (preview) {
        loaded = LoadBackgroundBitmap(
            target, target.width(), target.height(), resource, true, QImage(), true, kernel, true);
    } else if (kind < kFirstBuiltInFullScreen) {
        loaded = LoadBackgroundBitmap(
            target, size.width() + 1, size.height() + 1, resource, true, QImage(), true, kernel, true);
        if (loaded && !copyPicture(target, size.width() + 1, size.height() + 1))
            loaded = LoadBackgroundBitmap(gBackgroundBitmap, size.width() + 1, size.height() + 1, resource,
                true, QImage(), true, kernel, true);
    } else {
        loaded = LoadBackgroundBitmap(gBackgroundBitmap, gBackgroundBitmap.width(),
            gBackgroundBitmap.height(), resource, true, QImage(), true, kernel, true);
        if (loaded && &target != &gBackgroundBitmap && !target.isNull()) {
            QPainter painter(&target);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(0, 0, gBackgroundBitmap);
        }
    }
    if (!loaded)
        PaintBackground(target, 0, "", preview, 0, 0);
}

bool C_TBackground::LoadBackgroundBitmap(QImage& target, int width, int height, const std::string& name,
    bool fromModule, const QImage& sourceBitmap, bool jpegResource, int kernel, bool crop)
{
    const QSize stretch
        = gBackgroundBitmap.height() > height ? QSize(width, height) : tableStretchSize(width, height);
    // A picture stretched for the window before, and unchanged since, comes from the cache.
    const std::string key = backgroundCacheKey(
        pictureIdentity(name, fromModule, jpegResource, sourceBitmap), stretch, kernel, crop && fnIsNarrowScreen());
    gLastPainted = {};
    if (bareHolds(key, QSize(width, height)) && !target.isNull()) {
        if (&target != &gBackgroundBitmap) {
            QPainter painter(&target);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QPoint(0, 0), gBackgroundBitmap, QRect(QPoint(0, 0), gBare.Size));
        }
        gLastPainted = gBare;
        return true;
    }
    QImage work = key.empty() ? QImage() : fnReadCachedPicture(backgroundCacheFolder(), key);
    if (work.isNull()) {
        bool loaded = false;
        if (name.empty()) {
            work = sourceBitmap.convertToFormat(kBitmap24Format);
            loaded = !work.isNull();
        } else if (fromModule) {
            if (jpegResource) {
                loaded = fnLoadJpegResource(work, name, kMainModuleFile, gGraphicsModule);
            } else {
                work = fnLoadBitmapResource(gGraphicsModule, name);
                loaded = !work.isNull();
            }
        } else {
            const std::string lower = lowerCase(name);
            if (lower.find(".jpg") != std::string::npos || lower.find(".jpe") != std::string::npos)
                loaded = fnLoadJpegFile(work, name);
            else
                loaded = fnLoadBitmapFile(work, name);
        }
        if (!loaded || work.isNull() || width <= 0 || height <= 0)
            return false;
        if (crop)
            CropWideBackground(work);
        if (work.width() >= kStretchMinWidth && work.height() >= kStretchMinHeight) {
            fnResizeBitmapSharpen(stretch.width(), stretch.height(), work, kernel, 0.0);
            if (!key.empty())
                fnWriteCachedPicture(backgroundCacheFolder(), key, work, kKeptBackgrounds);
        }
    } else if (width <= 0 || height <= 0) {
        return false;
    }
    if (target.isNull()) {
        target = QImage(width, height, kBitmap24Format);
        if (target.isNull())
            return false;
    }
    if (work.width() < width || work.height() < height) {
        fnTileBackground(work, target, width, height);
    } else {
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, work);
    }
    gLastPainted = {key, QSize(width, height), 0};
    if (&target == &gBackgroundBitmap && !key.empty())
        noteBarePicture(gLastPainted);
    return true;
}

bool C_TBackground::CropWideBackground(QImage& bitmap)
{
    if (bitmap.width() != kCropWidth || bitmap.height() != kCropHeight || !fnIsNarrowScreen())
        return false;
    bitmap = bitmap.copy(kCropLeft, 0, kCroppedWidth, kCropHeight);
    return true;
}

void C_TBackground::ConvertOldBackgroundSetting()
{
    const std::string packName = fnOldBackgroundPackName(preference("Background_bmp"));
    if (packName.empty() || !gApplicationConfig || !gApplicationConfig->GraphicsPack)
        return;
    if (!gApplicationConfig->GraphicsPack->DataFilesHaveKey(3, packName))
        return;
    setPreference("Background_bmp", "0");
    setPreference("Additional_Background", packName);
}
