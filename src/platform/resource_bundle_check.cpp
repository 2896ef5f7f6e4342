#include "platform/resource_bundle_check.h"

#include <QtEndian>

#include <cstdint>
#include <optional>
#include <vector>

namespace {

// The layout of the format, as the resource compiler writes it (all numbers big-endian):
//   header: "qres", version, tree offset, data offset, names offset (+ format flags from version 3);
//   node:   name offset (4), flags (2), then for a folder child count (4) and first child's node
//           number (4), for a file territory (2), language (2) and data offset (4); from version 2 a
//           modification time (8) follows;
//   name:   length in UTF-16 units (2), hash (4), the UTF-16 characters;
//   data:   size (4), the bytes; zlib-compressed bytes start with their unpacked size (4), zstd ones
//           are one zstd frame.
constexpr int kFirstVersion = 1;
constexpr int kLastVersion = 3;
constexpr qint64 kHeaderSize = 20;
constexpr qint64 kFlagsHeaderSize = 24; // from version 3
constexpr qint64 kNodeSize = 14;
constexpr qint64 kTimedNodeSize = 22; // from version 2

constexpr quint16 kFlagZlib = 0x01;
constexpr quint16 kFlagFolder = 0x02;
constexpr quint16 kFlagZstd = 0x04;

constexpr quint32 kZstdMagic = 0xFD2FB528;

class BundleWalk {
public:
    BundleWalk(const QByteArray& bytes, QString& problem)
        : mBytes(bytes)
        , mSize(bytes.size())
        , mProblem(problem)
    {
    }

    bool run()
    {
        if (mSize < kHeaderSize || !mBytes.startsWith("qres"))
            return fail(QStringLiteral("the file is not a resource bundle"));
        const quint32 version = big32(4).value_or(0);
        if (version < kFirstVersion || version > kLastVersion)
            return fail(QStringLiteral("format version %1 is unknown").arg(version));
        if (version >= 3 && mSize < kFlagsHeaderSize)
            return fail(QStringLiteral("the header is cut short"));
        mTree = *big32(8);
        mData = *big32(12);
        mNames = *big32(16);
        mNodeSize = version >= 2 ? kTimedNodeSize : kNodeSize;
        if (mTree >= mSize || mData > mSize || mNames > mSize)
            return fail(QStringLiteral("a part of the bundle lies past the end of the file"));
        mNodeSlots = (mSize - mTree) / mNodeSize;
        if (mNodeSlots == 0)
            return fail(QStringLiteral("the bundle holds no root folder"));
        return walkTree();
    }

private:
    struct Pending {
        qint64 Node;
        int Depth;
    };

    bool fail(const QString& problem)
    {
        mProblem = problem;
        return false;
    }

    bool inside(qint64 offset, qint64 length) const
    {
        return offset >= 0 && length >= 0 && offset <= mSize && length <= mSize - offset;
    }

    std::optional<quint16> big16(qint64 offset) const
    {
        if (!inside(offset, 2))
            return std::nullopt;
        return qFromBigEndian<quint16>(mBytes.constData() + offset);
    }

    std::optional<quint32> big32(qint64 offset) const
    {
        if (!inside(offset, 4))
            return std::nullopt;
        return qFromBigEndian<quint32>(mBytes.constData() + offset);
    }

    // Every node is visited once, from the root down; a node reached a second time closes a loop or is
    // shared by two folders, and either makes the tree something other than a tree.
    bool walkTree()
    {
        // A node is marked when it is first met, so that no more nodes wait than the file holds.
        std::vector<bool> seen(static_cast<std::size_t>(mNodeSlots), false);
        seen[0] = true;
        std::vector<Pending> pending {{0, 0}};
        while (!pending.empty()) {
            const Pending at = pending.back();
            pending.pop_back();
            const qint64 node = mTree + at.Node * mNodeSize;
            const quint16 flags = *big16(node + 4);
            if ((flags & ~(kFlagZlib | kFlagFolder | kFlagZstd)) != 0)
                return fail(QStringLiteral("node %1 has unknown flags").arg(at.Node));
            // The root's name is never read; every other node is found by its name.
            if (at.Node != 0 && !checkName(*big32(node)))
                return fail(QStringLiteral("the name of node %1 lies past the end of the file").arg(at.Node));
            if (at.Node == 0 && (flags & kFlagFolder) == 0)
                return fail(QStringLiteral("the root is not a folder"));
            if ((flags & kFlagFolder) == 0) {
                if (!checkData(*big32(node + 10), flags))
                    return false;
                continue;
            }
            if ((flags & (kFlagZlib | kFlagZstd)) != 0)
                return fail(QStringLiteral("folder node %1 is marked compressed").arg(at.Node));
            if (at.Depth >= kDeepestBundleFolder)
                return fail(QStringLiteral("the folders are nested more than %1 deep").arg(kDeepestBundleFolder));
            const qint64 count = *big32(node + 6);
            const qint64 first = *big32(node + 10);
            if (count > mNodeSlots || first > mNodeSlots - count)
                return fail(QStringLiteral("the children of node %1 lie past the end of the file").arg(at.Node));
            for (qint64 child = first; child < first + count; ++child) {
                if (seen[static_cast<std::size_t>(child)])
                    return fail(QStringLiteral("node %1 is reached twice").arg(child));
                seen[static_cast<std::size_t>(child)] = true;
                pending.push_back({child, at.Depth + 1});
            }
        }
        return true;
    }

    bool checkName(qint64 offset) const
    {
        const qint64 at = mNames + offset;
        const std::optional<quint16> length = big16(at);
        return length && inside(at + 6, qint64 {*length} * 2);
    }

    bool checkData(qint64 offset, quint16 flags)
    {
        const qint64 at = mData + offset;
        const std::optional<quint32> size = big32(at);
        if (!size || !inside(at + 4, *size))
            return fail(QStringLiteral("a resource's data lies past the end of the file"));
        const qint64 payload = at + 4;
        std::optional<quint64> unpacked;
        if ((flags & kFlagZlib) != 0) {
            if (*size >= 4)
                unpacked = *big32(payload);
        } else if ((flags & kFlagZstd) != 0) {
            unpacked = zstdContentSize(payload, *size);
        } else {
            return true;
        }
        if (!unpacked)
            return fail(QStringLiteral("a compressed resource does not say how large it is"));
        if (*unpacked > static_cast<quint64>(kLargestBundleResource))
            return fail(QStringLiteral("a compressed resource claims %1 bytes").arg(*unpacked));
        return true;
    }

    // The content size a zstd frame header declares; none when the header is not whole or does not
    // declare it (the size would then only be found by unpacking without a bound).
    std::optional<quint64> zstdContentSize(qint64 payload, qint64 size) const
    {
        if (size < 5 || qFromLittleEndian<quint32>(mBytes.constData() + payload) != kZstdMagic)
            return std::nullopt;
        const auto descriptor = static_cast<quint8>(mBytes[payload + 4]);
        const int sizeFlag = descriptor >> 6;
        const bool singleSegment = (descriptor & 0x20) != 0;
        constexpr int kDictionaryIdBytes[] = {0, 1, 2, 4};
        constexpr int kContentSizeBytes[] = {0, 2, 4, 8};
        const int sizeBytes = sizeFlag == 0 && singleSegment ? 1 : kContentSizeBytes[sizeFlag];
        if (sizeBytes == 0)
            return std::nullopt;
        const qint64 field = payload + 5 + (singleSegment ? 0 : 1) + kDictionaryIdBytes[descriptor & 0x03];
        if (field + sizeBytes > payload + size)
            return std::nullopt;
        quint64 value = 0;
        for (int k = sizeBytes - 1; k >= 0; --k)
            value = (value << 8) | static_cast<quint8>(mBytes[field + k]);
        return sizeBytes == 2 ? value + 256 : value;
    }

    const QByteArray& mBytes;
    const qint64 mSize;
    QString& mProblem;
    qint64 mTree = 0;
    qint64 mData = 0;
    qint64 mNames = 0;
    qint64 mNodeSize = kTimedNodeSize;
    qint64 mNodeSlots = 0;
};

} // namespace

bool fnCheckResourceBundle(const QByteArray& bytes, QString* problem)
{
    QString reason;
    const bool sound = BundleWalk(bytes, reason).run();
    if (problem != nullptr)
        *problem = reason;
    return sound;
}
