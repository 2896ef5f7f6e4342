/*
 * Turns cursor resources of the graphics module into Qt cursors and hands them out by number.
 * fnLoadScreenCursors builds each resource name, reads the data, decodes it and stores the result
 * in one shared table; the lookups afterwards only read that table. Loading has to come after
 * gGraphicsModule is set, otherwise the lookups fall back to the arrow.
 */
#include "ui/cursors.h"

#include "foundation/files.h"
#include "platform/resource_bundle.h"
#include "play/session/startup.h"

#include <QImage>
#include <QPixmap>

#include <map>

namespace {

std::map<int, QCursor>& cursorTable()
{
    static std::map<int, QCursor> table;
    return table;
}

unsigned readWord(const QByteArray& data, int offset)
{
    // Little-endian; the unsigned char casts keep a byte above 127 from extending its sign, so
    // bytes 0x2C 0x01 give 300. The caller checks the length.
    return static_cast<unsigned>(static_cast<unsigned char>(data[offset]))
        | (static_cast<unsigned>(static_cast<unsigned char>(data[offset + 1])) << 8);
}

} // namespace

std::string fnCursorResourceName(int id)
{
    static const char* const kinds[]
        = {"ARROW1", "ARROW2", "RIGHT_HAND1", "RIGHT_HAND2", "LEFT_HAND1", "LEFT_HAND2"};
    if (id >= 10 && id <= 15)
        return std::string("CUR_") + kinds[id - 10] + "A";
    if (id >= 20 && id <= 25)
        return std::string("CUR_") + kinds[id - 20] + "B";
    return {};
}

bool fnDecodeCursorFile(const QByteArray& file, QCursor& cursor)
{
    // A directory header of 6 bytes (reserved 0, type 2 = cursor, count) and a 16-byte entry whose
    // fourth and fifth words hold the hot spot.
    if (file.size() < 22 || readWord(file, 0) != 0 || readWord(file, 2) != 2 || readWord(file, 4) < 1)
        return false;
    const QPoint hotspot(static_cast<int>(readWord(file, 10)), static_cast<int>(readWord(file, 12)));
    // The picture decodes as an icon once the directory says so; the hot spot is already taken.
    QByteArray icon = file;
    // Changes type 2 to 1, the one the ICO reader accepts; only the copy is touched, so the
    // caller's data stays as it was.
    icon[2] = 1;
    const QImage picture = QImage::fromData(icon, "ICO");
    if (picture.isNull() || !picture.rect().contains(hotspot))
        return false;
    cursor = QCursor(QPixmap::fromImage(picture), hotspot.x(), hotspot.y());
    return true;
}

int fnLoadScreenCursors()
{
    int loaded = 0;
    for (int base : {10, 20})
        for (int id = base; id <= base + 5; ++id) {
            QByteArray data;
            QCursor cursor;
            if (gGraphicsModule != 0
                && fnReadBundleResource(gGraphicsModule, "CURSOR", fnCursorResourceName(id), data)
                && fnDecodeCursorFile(data, cursor)) {
                cursorTable()[id] = cursor;
                ++loaded;
            }
        }
    return loaded;
}

QCursor fnScreenCursor(int id)
{
    if (id == kHandCursor)
        return QCursor(Qt::PointingHandCursor);
    const auto found = cursorTable().find(id);
    return found != cursorTable().end() ? found->second : QCursor(Qt::ArrowCursor);
}

QCursor fnTableCursor(int id, bool grabbing)
{
    // Tested before the step is added, so 10 gives the arrow even while dragging, whereas 12
    // becomes 22.
    if (id == kDefaultTableCursor)
        return QCursor(Qt::ArrowCursor);
    return fnScreenCursor(grabbing ? id + kGrabbingCursorStep : id);
}
