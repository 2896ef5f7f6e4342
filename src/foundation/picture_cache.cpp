#include "foundation/picture_cache.h"

#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/text_routines.h"
#include "platform/file_lookup.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <cstring>

namespace {

// The first bytes of every cache file; the digit counts up when the layout of the file changes.
constexpr char kMagic[8] = {'K', 'S', 'T', 'P', 'I', 'C', '1', '\n'};
// Larger pictures are not kept: no screen needs them, and a damaged size field must not make the
// reader allocate without bound.
constexpr int kMaxSide = 16384;

constexpr std::uint64_t kHashSeed = 0x9E3779B97F4A7C15ULL;
constexpr std::uint64_t kHashMultiplier = 0xFF51AFD7ED558CCDULL;

// A name fnCachedPictureFile gives: 16 hexadecimal digits and ".dat".
bool isCacheFileName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{16}\\.dat$"));
    return pattern.match(name).hasMatch();
}

std::uint64_t mix(std::uint64_t hash, std::uint64_t word)
{
    hash ^= word;
    hash *= kHashMultiplier;
    return hash ^ (hash >> 29);
}

} // namespace

std::uint64_t fnHashBytes(const void* data, std::size_t size)
{
    // Four independent lanes, so that the multiplications of one run while another waits: the hash
    // of a screen-sized picture is checked at every start.
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::uint64_t lanes[4] = {kHashSeed ^ size, kHashSeed + 1, kHashSeed + 2, kHashSeed + 3};
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32) {
        std::uint64_t words[4];
        std::memcpy(words, bytes + i, 32);
        for (int lane = 0; lane < 4; ++lane)
            lanes[lane] = mix(lanes[lane], words[lane]);
    }
    std::uint64_t hash = mix(mix(mix(lanes[0], lanes[1]), lanes[2]), lanes[3]);
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, 8);
        hash = mix(hash, word);
    }
    std::uint64_t tail = 0;
    if (i < size)
        std::memcpy(&tail, bytes + i, size - i);
    return mix(hash, tail);
}

std::uint64_t fnHashPicture(const QImage& picture)
{
    // Row by row: the padding at the end of a row is not part of the picture.
    const int rowBytes = picture.width() * picture.depth() / 8;
    std::uint64_t hash = mix(kHashSeed, static_cast<std::uint64_t>(picture.width()) << 32
            | static_cast<std::uint32_t>(picture.height()));
    hash = mix(hash, static_cast<std::uint64_t>(picture.format()));
    for (int y = 0; y < picture.height(); ++y)
        hash = mix(hash, fnHashBytes(picture.constScanLine(y), static_cast<std::size_t>(rowBytes)));
    return hash;
}

std::string fnProgramCacheFolder()
{
    std::string folder;
    fnGetCommonAppDataFolder(folder);
    if (fnTrimRight(folder).empty())
        folder = gDataFolder;
    else
        folder += "Halvorn/Kestrow/";
    fnAddTrailingBackslash(folder);
    return folder;
}

std::string fnCachedPictureFile(const std::string& folder, const std::string& key)
{
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.dat",
        static_cast<unsigned long long>(fnHashBytes(key.data(), key.size())));
    return folder + name;
}

QImage fnReadCachedPicture(const std::string& folder, const std::string& key)
{
    QFile file(fnResolvePath(fnCachedPictureFile(folder, key)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDataStream in(&file);
    char magic[sizeof kMagic] = {};
    if (in.readRawData(magic, sizeof magic) != sizeof magic || std::memcmp(magic, kMagic, sizeof magic) != 0)
        return {};
    QByteArray storedKey;
    qint32 width = 0;
    qint32 height = 0;
    qint32 format = 0;
    qint32 bytesPerLine = 0;
    quint64 hash = 0;
    in >> storedKey >> width >> height >> format >> bytesPerLine >> hash;
    if (in.status() != QDataStream::Ok || storedKey.toStdString() != key || width <= 0 || height <= 0
        || width > kMaxSide || height > kMaxSide || format <= QImage::Format_Invalid
        || format >= QImage::NImageFormats)
        return {};
    QImage picture(width, height, static_cast<QImage::Format>(format));
    // The file must hold exactly the pixels of a picture of that size and format, nothing more.
    if (picture.isNull() || picture.bytesPerLine() != bytesPerLine
        || file.size() - file.pos() != picture.sizeInBytes())
        return {};
    const auto size = static_cast<int>(picture.sizeInBytes());
    if (in.readRawData(reinterpret_cast<char*>(picture.bits()), size) != size
        || fnHashBytes(picture.constBits(), static_cast<std::size_t>(size)) != hash)
        return {};
    return picture;
}

bool fnWriteCachedPicture(const std::string& folder, const std::string& key, const QImage& picture, int kept)
{
    if (picture.isNull() || picture.width() > kMaxSide || picture.height() > kMaxSide)
        return false;
    const std::string path = fnCachedPictureFile(folder, key);
    fnForceFileFolder(path);
    const bool written = fnWriteFileSafely(fnResolvePath(path), [&](QIODevice& device) {
        // The magic, the key, the picture's geometry, the hash of its pixels and the pixels.
        QDataStream out(&device);
        const auto size = static_cast<std::size_t>(picture.sizeInBytes());
        out.writeRawData(kMagic, sizeof kMagic);
        out << QByteArray::fromStdString(key) << qint32(picture.width()) << qint32(picture.height())
            << qint32(picture.format()) << qint32(picture.bytesPerLine())
            << quint64(fnHashBytes(picture.constBits(), size));
        out.writeRawData(reinterpret_cast<const char*>(picture.constBits()), static_cast<int>(size));
        return out.status() == QDataStream::Ok;
    });
    // Newest first; only names the cache gives are ever deleted.
    const QDir dir(fnResolvePath(folder));
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*.dat")}, QDir::Files, QDir::Time);
    int seen = 0;
    for (const QFileInfo& file : files) {
        if (!isCacheFileName(file.fileName()) || ++seen <= kept)
            continue;
        QFile::remove(file.absoluteFilePath());
    }
    return written;
}
