/*
 * Feeds sound and damaged resource bundles to the bundle checker and expects the damaged ones to
 * be refused with a message naming the fault. Test data comes from a fixture bundle on disk,
 * altered at computed offsets, and from a bundle built in memory as a chain of nested folders. The
 * offset helpers follow the file's own header, so damage lands on the intended field wherever the
 * sections lie. The last test goes one step further: bundles that pass the check are written out,
 * opened and read, which ties the checker's verdict to the behaviour of the real reader.
 */
#include "platform/resource_bundle.h"
#include "platform/resource_bundle_check.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kLookupBundle = QStringLiteral(KESTROW_FIXTURE_DIR "/lookup_fixture.rgf");

// Offsets of the format: header fields, and the fields of a node (version 2 and 3 nodes are 22 bytes).
constexpr int kVersionAt = 4;
// Header fields are big-endian 32-bit numbers. Tree, data and names are positions counted from the
// start of the file.
constexpr int kTreeAt = 8;
constexpr int kDataAt = 12;
constexpr int kNamesAt = 16;
constexpr int kNodeSize = 22;
constexpr int kNodeFlags = 4;
constexpr int kNodeChildCount = 6;
constexpr int kNodeFirstChild = 10;
// Shares offset 10 with kNodeFirstChild: a folder keeps its first child's number there, a file the
// position of its data. Flag 0x02 marks a folder and so decides which meaning applies.
constexpr int kNodeDataOffset = 10;

// An unreadable fixture gives an empty array, so callers assert that it is not empty before they
// index into it.
QByteArray fixtureBytes()
{
    QFile file(kLookupBundle);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 big32(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

// Overwrites four bytes in place and never grows the array, so at + 4 must not exceed its size.
void setBig32(QByteArray& bytes, int at, quint32 value)
{
    qToBigEndian(value, bytes.data() + at);
}

void setBig16(QByteArray& bytes, int at, quint16 value)
{
    qToBigEndian(value, bytes.data() + at);
}

// The tree position is read from the bytes on each call. With a tree at 20, node 1 starts at 20 +
// 22 = 42.
int nodeAt(const QByteArray& bytes, int node)
{
    return static_cast<int>(big32(bytes, kTreeAt)) + node * kNodeSize;
}

// The number of the first node that is a file.
int firstFileNode(const QByteArray& bytes)
{
    // Node 0 is the root folder, so the search starts at 1. It has no upper limit: the bytes must
    // contain a file node, and their tree position must still be intact.
    for (int node = 1;; ++node)
        if ((qFromBigEndian<quint16>(bytes.constData() + nodeAt(bytes, node) + kNodeFlags) & 0x02) == 0)
            return node;
}

// A hand-made version 2 bundle: a chain of `depth` folders below the root, the last holding one empty
// file. Every node shares the one name "a".
QByteArray chainBundle(int depth)
{
    QByteArray bytes("qres");
    // One node for the root, one for each of the `depth` folders and one for the file. With depth
    // 1 the tree holds 3 nodes, names start at 20 + 66 = 86, data at 94, and the bundle is 98
    // bytes long.
    const int nodes = depth + 2;
    const int tree = 20;
    const int names = tree + nodes * kNodeSize;
    const int data = names + 8;
    // The zero fill does part of the work: the last node becomes a file by having no folder flag,
    // its size field reads 0, and every name offset points at the one shared name.
    bytes.resize(data + 4, '\0');
    setBig32(bytes, kVersionAt, 2);
    setBig32(bytes, kTreeAt, tree);
    setBig32(bytes, kDataAt, data);
    setBig32(bytes, kNamesAt, names);
    // Nodes 0 to depth are folders, each with the next node as its single child. Node depth + 1 is
    // left untouched as the file.
    for (int node = 0; node <= depth; ++node) {
        const int at = tree + node * kNodeSize;
        setBig16(bytes, at + kNodeFlags, 0x02);
        setBig32(bytes, at + kNodeChildCount, 1);
        setBig32(bytes, at + kNodeFirstChild, static_cast<quint32>(node + 1));
    }
    // A name entry here takes 8 bytes: 2 for the length, 4 left at zero and 2 for the single
    // 16-bit character.
    setBig16(bytes, names, 1);
    setBig16(bytes, names + 6, 'a');
    return bytes;
}

TEST(ResourceBundleCheck, SoundBundlesPass)
{
    const QByteArray fixture = fixtureBytes();
    ASSERT_FALSE(fixture.isEmpty()) << kLookupBundle.toStdString();
    QString problem;
    EXPECT_TRUE(fnCheckResourceBundle(fixture, &problem)) << problem.toStdString();
    // One level below the limit must pass; the same chain at kDeepestBundleFolder itself is
    // refused at the end of the next test.
    EXPECT_TRUE(fnCheckResourceBundle(chainBundle(kDeepestBundleFolder - 1), &problem)) << problem.toStdString();
    for (const char* installed : {"QEL.RGF", "QEL2.RGF", "qelk.rgf", "kestrow.chm"}) {
        // The program folder of the build, when its bundles were made before the tests.
        QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/") + QLatin1String(installed));
        // A bundle that cannot be opened is skipped, so the test also passes where none were
        // built.
        if (file.open(QIODevice::ReadOnly)) {
            EXPECT_TRUE(fnCheckResourceBundle(file.readAll(), &problem)) << installed << ": " << problem.toStdString();
        }
    }
}

TEST(ResourceBundleCheck, DamagedTreesAreRefusedWithTheirFault)
{
    using Damage = std::function<void(QByteArray&)>;
    struct Case {
        const char* Name;
        Damage Change;
        // A fragment that the reported message must contain, which ties each refusal to its own
        // cause rather than to some other check.
        const char* Problem;
    };
    // Several damaged values sit near the top of the 32-bit range to catch wrapping sums:
    // 0x7FFFFFF0 plus one 22-byte node already exceeds the largest signed 32-bit number.
    const Case cases[] = {
        {"unknown version", [](QByteArray& b) { setBig32(b, kVersionAt, 9); }, "version"},
        {"tree past the end", [](QByteArray& b) { setBig32(b, kTreeAt, 0x7FFFFFF0); }, "past the end"},
        {"names past the end", [](QByteArray& b) { setBig32(b, kNamesAt, 0xFFFFFFFF); }, "past the end"},
        {"root lists itself",
            [](QByteArray& b) { setBig32(b, nodeAt(b, 0) + kNodeFirstChild, 0); }, "reached twice"},
        {"a child lists the root",
            [](QByteArray& b) {
                // Node 1 is turned into a folder whose only child is the root, which makes a loop
                // that a walk without a record of visited nodes would follow forever.
                setBig16(b, nodeAt(b, 1) + kNodeFlags, 0x02);
                setBig32(b, nodeAt(b, 1) + kNodeChildCount, 1);
                setBig32(b, nodeAt(b, 1) + kNodeFirstChild, 0);
            },
            "reached twice"},
        {"a child count beyond the file",
            [](QByteArray& b) { setBig32(b, nodeAt(b, 0) + kNodeChildCount, 0xFFFFFFFF); }, "children"},
        {"a first child beyond the file",
            [](QByteArray& b) { setBig32(b, nodeAt(b, 0) + kNodeFirstChild, 0x40000000); }, "children"},
        {"a name beyond the file", [](QByteArray& b) { setBig32(b, nodeAt(b, 1), 0x10000000); }, "name"},
        {"data beyond the file",
            [](QByteArray& b) { setBig32(b, nodeAt(b, firstFileNode(b)) + kNodeDataOffset, 0x10000000); },
            "data"},
        {"a data size beyond the file",
            [](QByteArray& b) {
                // A file's data offset counts from the data section, so both are added to reach
                // the 4-byte size that stands before the contents.
                setBig32(b, static_cast<int>(big32(b, kDataAt) + big32(b, nodeAt(b, firstFileNode(b)) + kNodeDataOffset)),
                    0xFFFFFF00);
            },
            "data"},
        {"unknown flags", [](QByteArray& b) { setBig16(b, nodeAt(b, 1) + kNodeFlags, 0x80); }, "flags"},
        {"the root is a file", [](QByteArray& b) { setBig16(b, nodeAt(b, 0) + kNodeFlags, 0); }, "root"},
        {"a huge unpacked size",
            [](QByteArray& b) {
                const int node = nodeAt(b, firstFileNode(b));
                // Flag 0x01 marks packed data, which begins with its unpacked size after the
                // stored size. A stored size of 4 leaves room for that field alone, yet it claims
                // almost 4 GiB.
                setBig16(b, node + kNodeFlags, 0x01);
                const int data = static_cast<int>(big32(b, kDataAt) + big32(b, node + kNodeDataOffset));
                setBig32(b, data, 4);
                setBig32(b, data + 4, 0xFFFFFFF0);
            },
            "claims"},
        {"cut short", [](QByteArray& b) { b.truncate(b.size() / 2); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from a fresh fixture, so damage does not add up.
        QByteArray bytes = fixtureBytes();
        ASSERT_FALSE(bytes.isEmpty());
        c.Change(bytes);
        QString problem;
        EXPECT_FALSE(fnCheckResourceBundle(bytes, &problem));
        EXPECT_TRUE(problem.contains(QLatin1String(c.Problem))) << problem.toStdString();
    }
    QString problem;
    EXPECT_FALSE(fnCheckResourceBundle(chainBundle(kDeepestBundleFolder), &problem));
    EXPECT_TRUE(problem.contains(QLatin1String("deep"))) << problem.toStdString();
}

// Every single-byte change of a real bundle either is refused or opens and reads without fault (the
// sanitizers of the test build watch the reading).
TEST(ResourceBundleCheck, NoSingleByteDamageBreaksTheReader)
{
    const QByteArray fixture = fixtureBytes();
    ASSERT_FALSE(fixture.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int opened = 0;
    for (int at = 0; at < fixture.size(); ++at) {
        for (const char value : {'\x00', '\x01', '\x7F', '\xFF'}) {
            QByteArray bytes = fixture;
            // Writing the value already there would test the undamaged bundle again.
            if (bytes[at] == value)
                continue;
            bytes[at] = value;
            if (!fnCheckResourceBundle(bytes))
                continue;
            const QString path = dir.filePath(QStringLiteral("m%1_%2.rgf").arg(at).arg(int(value)));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            // Closing flushes the bytes to disk before the bundle is opened by its path.
            file.close();
            const TModuleHandle handle = fnOpenResourceBundle(path);
            if (handle == 0)
                continue;
            ++opened;
            QByteArray data;
            // The results are ignored on purpose: damage may make an entry unfindable, and what
            // counts is that the reads finish without a fault.
            fnReadBundleResource(handle, "RCDATA", "note", data);
            fnFindBundleFile(handle, QStringLiteral("docs/Sub/Page.txt"));
            // The handle is released before the file is deleted, since Windows can refuse to
            // remove a file still in use.
            fnCloseResourceBundle(handle);
            QFile::remove(path);
        }
    }
    // Guards against an empty success: if every change were refused, the reading above would never
    // have run.
    EXPECT_GT(opened, 0) << "changes of data bytes leave a sound bundle";
}

} // namespace
