/*
 * Serialises images into icon and cursor files and reads the hot spot back out of a cursor file.
 * Both writers share one routine, which encodes all the images first, because the directory in
 * front has to state the size and offset of each body. The bodies then follow in the order of
 * their entries. Numbers are written little-endian whatever the byte order of the machine.
 */
#include "art/icon_files.h"

#include <QBuffer>
#include <QtEndian>

#include <cstdint>

namespace {

void put16(QByteArray& out, std::uint16_t value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray& out, std::uint32_t value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The image as a device-independent bitmap of twice its height: the colours bottom-up, then the
// one-bit mask (set where the image is fully transparent), rows padded to four bytes.
QByteArray bitmapData(const QImage& source)
{
    // Such a body is a complete PNG with its own size and alpha, so it gets neither the bitmap
    // header nor the mask.
    if (source.width() >= 256 || source.height() >= 256) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        source.save(&buffer, "PNG");
        return png;
    }
    // The loops below read each pixel as a plain QRgb, so the format must be 32-bit ARGB without
    // premultiplied colours.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    // One bit per pixel, rounded up to whole 32-bit words: 32 pixels take 4 bytes, 33 take 8.
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray out;
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(w));
    put32(out, static_cast<std::uint32_t>(h * 2));
    put16(out, 1);
    put16(out, 32);
    put32(out, 0);
    // The byte count of colours and mask together: for 32 x 32 pixels, 4096 + 4 * 32 = 4224.
    put32(out, static_cast<std::uint32_t>(w * h * 4 + maskStride * h));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            put32(out, line[x]); // Little-endian ARGB is the file's BGRA order.
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (qAlpha(line[x]) == 0) {
                // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
    return out;
}

QByteArray directoryFile(const std::vector<QImage>& images, std::uint16_t type, QPoint hotspot)
{
    std::vector<QByteArray> bodies;
    for (const QImage& image : images) {
        bodies.push_back(bitmapData(image));
    }
    QByteArray out;
    put16(out, 0);
    put16(out, type);
    put16(out, static_cast<std::uint16_t>(images.size()));
    // The header takes 6 bytes and each directory entry 16, so with two images the first body
    // starts at 6 + 32 = 38.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // One byte cannot hold 256, so the format writes 0 for it.
        out.append(static_cast<char>(images[i].width() >= 256 ? 0 : images[i].width()));
        out.append(static_cast<char>(images[i].height() >= 256 ? 0 : images[i].height()));
        out.append('\0');
        out.append('\0');
        // Icons and cursors differ in these two fields: a cursor keeps its hot spot where an icon
        // has its planes and bits per pixel.
        if (type == 2) {
            put16(out, static_cast<std::uint16_t>(hotspot.x()));
            put16(out, static_cast<std::uint16_t>(hotspot.y()));
        } else {
            put16(out, 1);
            put16(out, 32);
        }
        put32(out, static_cast<std::uint32_t>(bodies[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const QByteArray& body : bodies) {
        out.append(body);
    }
    return out;
}

} // namespace

QByteArray fnIconFile(const std::vector<QImage>& images)
{
    return directoryFile(images, 1, QPoint());
}

QByteArray fnCursorFile(const QImage& image, QPoint hotspot)
{
    return directoryFile({image}, 2, hotspot);
}

bool fnCursorHotspot(const QByteArray& file, QPoint& hotspot)
{
    // The header and one entry need 6 + 16 = 22 bytes. The size is tested first so that the reads
    // stay inside the data; on failure the caller's hotspot is left unchanged.
    if (file.size() < 22 || qFromLittleEndian<std::uint16_t>(file.constData()) != 0
        || qFromLittleEndian<std::uint16_t>(file.constData() + 2) != 2
        || qFromLittleEndian<std::uint16_t>(file.constData() + 4) == 0) {
        return false;
    }
    hotspot = QPoint(qFromLittleEndian<std::uint16_t>(file.constData() + 10),
        qFromLittleEndian<std::uint16_t>(file.constData() + 12));
    return true;
}
