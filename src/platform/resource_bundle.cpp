#include "platform/resource_bundle.h"

#include "platform/bundle_check_record.h"
#include "platform/file_lookup.h"
#include "platform/file_stamp.h"
#include "platform/resource_bundle_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QResource>
#include <QStringList>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// Every bundle is mapped below this resource folder, each under its own handle number.
const QString kBundlesRoot = QStringLiteral("/kestrow_bundles");

// A bundle file whose check is remembered was changed at least this long ago.
constexpr int kSettledSeconds = 2;

constexpr TModuleHandle kBuiltInHandle = 1000;
constexpr TModuleHandle kFirstBundleHandle = 1001;

struct Bundle {
    // The canonical path: recognises a file opened twice, and unregisters the bundle.
    QString File;
    // The file mapped into memory, and the checked bytes Qt reads the resources from; they live as long
    // as the bundle is registered. Mapped rather than read, the bundle costs no copy and no memory of
    // its own: only the pages of the resources used are read from the file.
    std::unique_ptr<QFile> Mapped;
    const uchar* Bytes = nullptr;
    QString Root; // resource path prefix, ":/kestrow_bundles/<handle>" or ":"
    int Users = 0;
    bool Indexed = false;
    // Lower-cased "type/name" (extension dropped) -> resource path.
    QHash<QString, QString> ByTypeAndName;
    // Lower-cased relative path -> resource path.
    QHash<QString, QString> ByPath;
};

struct Registry {
    std::map<TModuleHandle, Bundle> Bundles;
    TModuleHandle NextHandle = kFirstBundleHandle;

    Registry()
    {
        Bundle builtIn;
        builtIn.Root = QStringLiteral(":");
        builtIn.Users = 1;
        Bundles.emplace(kBuiltInHandle, std::move(builtIn));
    }
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

// Walks one folder of the bundle and records every file in both indexes. Entries are visited in
// sorted order and the first of several names differing only in case is kept, so lookups do not
// depend on the order of the bundle's tree.
void indexFolder(Bundle& bundle, const QString& folderPath, const QString& relativeFolder, int depth)
{
    const QDir dir(folderPath == QLatin1String(":") ? QStringLiteral(":/") : folderPath);
    QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted);
    std::sort(entries.begin(), entries.end());
    for (const QString& entry : entries) {
        const QString fullPath = folderPath + QLatin1Char('/') + entry;
        const QString relative = relativeFolder.isEmpty() ? entry : relativeFolder + QLatin1Char('/') + entry;
        const QFileInfo info(fullPath);
        if (info.isDir()) {
            // The built-in resources also hold the mapped bundles and Qt's own files; neither is
            // part of the program's resources.
            if (bundle.Root == QLatin1String(":") && depth == 0
                && (entry == kBundlesRoot.mid(1) || entry == QLatin1String("qt-project.org"))) {
                continue;
            }
            indexFolder(bundle, fullPath, relative, depth + 1);
            continue;
        }
        if (!bundle.ByPath.contains(relative.toLower())) {
            bundle.ByPath.insert(relative.toLower(), fullPath);
        }
        if (depth == 1) {
            const QString key
                = relativeFolder.toLower() + QLatin1Char('/') + info.completeBaseName().toLower();
            if (!bundle.ByTypeAndName.contains(key)) {
                bundle.ByTypeAndName.insert(key, fullPath);
            }
        }
    }
}

// Bundles are indexed once when they are opened; the program's own resources on first use.
void ensureIndexed(Bundle& bundle)
{
    if (bundle.Indexed) {
        return;
    }
    bundle.ByPath.clear();
    bundle.ByTypeAndName.clear();
    indexFolder(bundle, bundle.Root, QString(), 0);
    bundle.Indexed = true;
}

Bundle* findBundle(TModuleHandle handle)
{
    auto& bundles = registry().Bundles;
    const auto it = bundles.find(handle);
    return it == bundles.end() ? nullptr : &it->second;
}

QString normalizedRelativePath(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.startsWith(QLatin1String("./"))) {
        path.remove(0, 2);
    }
    while (path.startsWith(QLatin1Char('/'))) {
        path.remove(0, 1);
    }
    return path.toLower();
}

// The bundle file mapped into memory when its bytes are a sound bundle (resource_bundle_check.h), with
// those bytes; else null. With a check record, a file that passed the check before and is unchanged since
// is not read again.
std::unique_ptr<QFile> mapSoundBundle(const QString& file, const QString& checkRecord, const uchar*& bytes)
{
    auto bundle = std::make_unique<QFile>(file);
    if (!bundle->open(QIODevice::ReadOnly) || bundle->size() <= 0)
        return nullptr;
    // A bundle replaced while the program runs (as an installation replaces files) leaves the mapped
    // file as it was checked.
    bytes = bundle->map(0, bundle->size());
    if (bytes == nullptr)
        return nullptr;
    // The stamp of the file that is open, not of whatever its name points to by now; a file changed
    // moments ago is checked every time, as its stamp may not show its next change.
    const bool settled = !checkRecord.isEmpty() && fnOpenFileSettled(bundle->handle(), kSettledSeconds);
    const std::string stamp = settled ? fnOpenFileStamp(bundle->handle()) : std::string();
    if (fnBundleCheckRecorded(checkRecord, file, stamp))
        return bundle;
    if (!fnCheckResourceBundle(QByteArray::fromRawData(
            reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(bundle->size()))))
        return nullptr;
    fnRecordBundleCheck(checkRecord, file, stamp);
    return bundle;
}

} // namespace

TModuleHandle fnOpenResourceBundle(const QString& filePath)
{
    return fnOpenRecordedResourceBundle(filePath, QString());
}

TModuleHandle fnOpenRecordedResourceBundle(const QString& filePath, const QString& checkRecord)
{
    const QString file = fnResolvePath(filePath);
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile()) {
        return 0;
    }
    const QString canonical = info.canonicalFilePath();
    Registry& reg = registry();
    for (auto& [handle, bundle] : reg.Bundles) {
        if (!bundle.File.isEmpty() && bundle.File == canonical) {
            ++bundle.Users;
            return handle;
        }
    }
    // Qt is given the very bytes that were checked.
    const uchar* bytes = nullptr;
    std::unique_ptr<QFile> mapped = mapSoundBundle(canonical, checkRecord, bytes);
    if (!mapped) {
        return 0;
    }
    const TModuleHandle handle = reg.NextHandle;
    const QString mapRoot = kBundlesRoot + QLatin1Char('/') + QString::number(handle);
    if (!QResource::registerResource(bytes, mapRoot)) {
        return 0;
    }
    ++reg.NextHandle;
    Bundle bundle;
    bundle.File = canonical;
    bundle.Mapped = std::move(mapped);
    bundle.Bytes = bytes;
    bundle.Root = QLatin1Char(':') + mapRoot;
    bundle.Users = 1;
    ensureIndexed(bundle);
    reg.Bundles.emplace(handle, std::move(bundle));
    return handle;
}

void fnCloseResourceBundle(TModuleHandle handle)
{
    if (handle == kBuiltInHandle) {
        return;
    }
    auto& bundles = registry().Bundles;
    const auto it = bundles.find(handle);
    if (it == bundles.end()) {
        return;
    }
    if (--it->second.Users > 0) {
        return;
    }
    QResource::unregisterResource(it->second.Bytes,
        kBundlesRoot + QLatin1Char('/') + QString::number(handle));
    bundles.erase(it);
}

bool fnIsResourceBundleOpen(TModuleHandle handle)
{
    return findBundle(handle) != nullptr;
}

QString fnResourceBundleFile(TModuleHandle handle)
{
    const Bundle* bundle = findBundle(handle);
    return bundle == nullptr ? QString() : bundle->File;
}

TModuleHandle fnBuiltInResources()
{
    return kBuiltInHandle;
}

QString fnFindBundleResource(TModuleHandle handle, const std::string& type, const std::string& name)
{
    Bundle* bundle = findBundle(handle);
    if (bundle == nullptr || type.empty() || name.empty()) {
        return {};
    }
    ensureIndexed(*bundle);
    const QString key = QString::fromLatin1(type.data(), static_cast<qsizetype>(type.size())).toLower()
        + QLatin1Char('/') + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())).toLower();
    return bundle->ByTypeAndName.value(key);
}

QString fnFindBundleFile(TModuleHandle handle, const QString& relativePath)
{
    Bundle* bundle = findBundle(handle);
    if (bundle == nullptr || relativePath.isEmpty()) {
        return {};
    }
    ensureIndexed(*bundle);
    return bundle->ByPath.value(normalizedRelativePath(relativePath));
}

bool fnReadBundleResource(
    TModuleHandle handle, const std::string& type, const std::string& name, QByteArray& data)
{
    const QString path = fnFindBundleResource(handle, type, name);
    if (path.isEmpty()) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    data = file.readAll();
    return true;
}
