#include "foundation/files.h"

#include "foundation/file_size_caps.h"
#include "foundation/picture_cache.h"
#include "platform/bundle_check_record.h"
#include "platform/file_lookup.h"
#include "platform/file_size_cap.h"
#include "platform/jpeg_decoder.h"

#include <QImageReader>
#include <QPixmap>

namespace {

// The file of the cache folder that lists the modules that passed the bundle check
// (platform/bundle_check_record.h).
constexpr const char* kBundleCheckRecordFile = "bundle_checks.txt";

// The picture becomes the bitmap's content at the picture's size, in the bitmap's own pixel
// format; a bitmap without a format takes the 32-bit RGB format.
void assignPicture(QImage& bitmap, const QImage& picture)
{
    QImage::Format format = bitmap.format();
    if (bitmap.isNull() || format == QImage::Format_Invalid) {
        format = QImage::Format_RGB32;
    }
    bitmap = picture.convertToFormat(format);
}

// A name without any folder part is a bitmap of the data folder.
std::string expandBareName(const std::string& path)
{
    if (path.find_first_of("\\/") == std::string::npos) {
        return gDataFolder + path + ".bmp";
    }
    return path;
}

bool endsWithNoCase(const std::string& text, const std::string& ending)
{
    if (text.size() < ending.size()) {
        return false;
    }
    const QString tail = QString::fromLatin1(
        text.data() + (text.size() - ending.size()), static_cast<qsizetype>(ending.size()));
    return tail.compare(QString::fromLatin1(ending.c_str()), Qt::CaseInsensitive) == 0;
}

bool hasJpegName(const std::string& path)
{
    return endsWithNoCase(path, "jpg") || endsWithNoCase(path, "jpe") || endsWithNoCase(path, "jpeg");
}

// Picture files other than JPEG: the name decides the decoder (a PNG name as PNG, every other name as
// BMP), whatever the content is.
QImage readBitmapFile(const std::string& path)
{
    const bool png = QString::fromLatin1(path.c_str()).endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
    const QString file = fnResolvePath(path);
    if (fnFileOverCap(file, kPictureFileCap))
        return {};
    QImageReader reader(file, png ? "png" : "bmp");
    const QImage picture = reader.read();
    return picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace

TModuleHandle fnLoadLibrary(const std::string& file)
{
    if (file.empty()) {
        return 0;
    }
    // A module named without a folder is one of the program's own. The check of the modules is
    // remembered in the cache folder, so that a start reads no module whole that it read before.
    const bool absolute = file.front() == '/' || file.front() == '\\';
    const QString path = fnNativePath(absolute ? file : fnProgramFolder() + file);
    // Checked by size before it is opened, however the bundle is then read.
    if (fnFileOverCap(fnResolvePath(path), kResourceBundleCap))
        return 0;
    return fnOpenRecordedResourceBundle(path, fnNativePath(fnProgramCacheFolder() + kBundleCheckRecordFile));
}

void fnFreeLibrary(TModuleHandle module)
{
    fnCloseResourceBundle(module);
}

TModuleHandle fnMainInstance()
{
    return fnBuiltInResources();
}

QImage fnLoadBitmapResource(TModuleHandle module, const std::string& name)
{
    QByteArray data;
    if (!fnReadBundleResource(module, "BITMAP", name, data)) {
        return {};
    }
    return QImage::fromData(data);
}

QIcon fnLoadIconResource(TModuleHandle module, const std::string& name)
{
    const QString path = fnFindBundleResource(module, "ICON", name);
    if (path.isEmpty()) {
        return {};
    }
    // Every size the icon file holds is read now, so the icon stays whole after its module is
    // released.
    QIcon icon;
    QImageReader reader(path);
    // An icon file holds a handful of sizes; the bound keeps a damaged file from looping.
    for (int image = 0; image < 64; ++image) {
        const QImage picture = reader.read();
        if (!picture.isNull()) {
            icon.addPixmap(QPixmap::fromImage(picture));
        }
        if (!reader.jumpToNextImage()) {
            break;
        }
    }
    return icon;
}

bool fnLoadResourceToStream(
    const std::string& moduleFile, const std::string& name, const std::string& type, QByteArray& stream)
{
    const TModuleHandle module = fnLoadLibrary(moduleFile);
    if (module == 0) {
        return false;
    }
    QByteArray data;
    const bool found = fnReadBundleResource(module, type, name, data);
    fnFreeLibrary(module);
    if (found) {
        stream = data;
    }
    return found;
}

bool fnLoadJpegResource(
    QImage& bitmap, const std::string& name, const std::string& moduleFile, TModuleHandle module)
{
    const bool ownModule = module == 0;
    if (ownModule) {
        module = fnLoadLibrary(moduleFile);
        if (module == 0) {
            return false;
        }
    }
    QByteArray data;
    const bool found = fnReadBundleResource(module, "RCDATA", name, data);
    if (ownModule) {
        fnFreeLibrary(module);
    }
    return found && fnDecodeJpegData(bitmap, data);
}

bool fnDecodeJpegData(QImage& bitmap, const QByteArray& data)
{
    const TJpegDecodeResult decoded = fnDecodeJpeg(data);
    if (!decoded.Ok()) {
        return false;
    }
    assignPicture(bitmap, decoded.Image);
    return true;
}

bool fnLoadJpegFile(QImage& bitmap, const std::string& path)
{
    if (!fnFileExists(path)) {
        return false;
    }
    const TJpegDecodeResult decoded = fnDecodeJpegFile(fnResolvePath(path), kPictureFileCap);
    if (!decoded.Ok()) {
        fnShowInfoMessage("Image is not valid: " + path);
        return false;
    }
    assignPicture(bitmap, decoded.Image);
    return true;
}

bool fnCanLoadImageFile(const std::string& path)
{
    const std::string file = expandBareName(path);
    if (!fnFileExists(file)) {
        return false;
    }
    if (hasJpegName(file)) {
        return fnDecodeJpegFile(fnResolvePath(file), kPictureFileCap).Ok();
    }
    return !readBitmapFile(file).isNull();
}

bool fnLoadBitmapFile(QImage& bitmap, const std::string& path)
{
    const std::string file = expandBareName(path);
    if (!fnFileExists(file)) {
        return false;
    }
    const QImage picture = readBitmapFile(file);
    if (picture.isNull()) {
        fnShowInfoMessage("Image is not valid: " + file);
        return false;
    }
    assignPicture(bitmap, picture);
    return true;
}

std::string fnIconSetSuffix()
{
    return fnIsWindowsXPOrLater() ? "xp" : "256";
}
