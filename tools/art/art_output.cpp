/*
 * Gathers the encoded files of one bundle in memory and writes them to disk at the end. A picture
 * goes through addImage, which encodes it, into addFile, which checks the name and stores the
 * bytes in mEntries with their position in mIndex; find and image read back through that index.
 * Problems do not stop a generator but pile up in mErrors, and writeBundleSource refuses to touch
 * the disk while one is there. So the generators run first and the writing comes last.
 */
#include "art/art_output.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <cctype>

namespace {

// The keys of mIndex and the stored extensions go through here. The lambda takes unsigned char
// because std::tolower is undefined for the negative values a plain char can have.
std::string lowerText(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string upperText(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A type or name becomes part of a path, so it may hold only plain characters.
bool isPlainName(const std::string& text)
{
    // Dots are allowed below, so these two would pass the character test although they mean the
    // folder itself and its parent.
    if (text.empty() || text == "." || text == "..") {
        return false;
    }
    return std::all_of(text.begin(), text.end(),
        [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ' '; });
}

// Compares with upper-case names only, so the type must have gone through upperText first, as it
// has in addFile.
std::string extensionForType(const std::string& type)
{
    if (type == "WAVE") {
        return "wav";
    }
    if (type == "CURSOR") {
        return "cur";
    }
    if (type == "ICON") {
        return "ico";
    }
    return "bin";
}

QString xmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

bool writeWhole(const QString& path, const QByteArray& data, QString& error)
{
    QFile file(path);
    // A short write counts as a failure, and the flush brings out errors such as a full disk here,
    // while they can still be reported, instead of when the file closes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size()
        || !file.flush()) {
        error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

ArtOutput::ArtOutput(std::string bundleName)
    : mBundleName(std::move(bundleName))
{
}

void ArtOutput::addError(const QString& message)
{
    // Nothing in this class clears mErrors, so a single message is enough to block
    // writeBundleSource.
    mErrors << QStringLiteral("%1: %2").arg(QString::fromStdString(mBundleName), message);
}

void ArtOutput::addImage(
    const std::string& type, const std::string& name, const QImage& image, const char* format, int quality)
{
    // The format may come in any case. A null pointer becomes an empty name and ends in the
    // unknown format branch.
    const std::string formatName = upperText(format ? format : "");
    std::string extension;
    if (formatName == "PNG") {
        extension = "png";
    } else if (formatName == "JPG" || formatName == "JPEG") {
        extension = "jpg";
    } else if (formatName == "BMP") {
        extension = "bmp";
    } else {
        addError(QStringLiteral("%1/%2: unknown image format \"%3\"")
                     .arg(QString::fromStdString(type), QString::fromStdString(name),
                         QString::fromStdString(formatName)));
        return;
    }
    if (image.isNull()) {
        addError(QStringLiteral("%1/%2: the picture is empty")
                     .arg(QString::fromStdString(type), QString::fromStdString(name)));
        return;
    }
    // JPEG and BMP carry no transparency, so such pictures are flattened first.
    QImage picture = image;
    if (extension != "png" && picture.hasAlphaChannel()) {
        picture = picture.convertToFormat(QImage::Format_RGB32);
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Both JPG and JPEG are handed to Qt as "JPG"; the names PNG and BMP serve as they are.
    if (!picture.save(&buffer, extension == "jpg" ? "JPG" : formatName.c_str(), quality)) {
        addError(QStringLiteral("%1/%2: the picture cannot be encoded")
                     .arg(QString::fromStdString(type), QString::fromStdString(name)));
        return;
    }
    addFile(type, name, data, extension);
}

void ArtOutput::addFile(
    const std::string& type, const std::string& name, const QByteArray& data, const std::string& extension)
{
    const std::string folder = upperText(type);
    if (!isPlainName(folder) || !isPlainName(name)) {
        addError(QStringLiteral("\"%1/%2\" is not a usable resource name")
                     .arg(QString::fromStdString(type), QString::fromStdString(name)));
        return;
    }
    // The key ignores case and leaves out the extension, so "bitmap/back" collides with
    // "BITMAP/Back", and a PNG with a JPG of the same name. The first entry stays and the later
    // one is dropped with an error.
    if (find(folder, name) != nullptr) {
        addError(QStringLiteral("%1/%2 is made twice")
                     .arg(QString::fromStdString(folder), QString::fromStdString(name)));
        return;
    }
    const std::string suffix = extension.empty() ? extensionForType(folder) : lowerText(extension);
    // The size before push_back is the position the new entry is about to take, 0 for the first,
    // so this line must stay ahead of the next.
    mIndex.emplace(lowerText(folder + "/" + name), mEntries.size());
    mEntries.push_back(ArtEntry {folder, name, suffix, data});
}

// The pointer leads into mEntries and holds only until the next addFile, which may move the
// vector's storage.
const ArtEntry* ArtOutput::find(const std::string& type, const std::string& name) const
{
    const auto found = mIndex.find(lowerText(type + "/" + name));
    return found == mIndex.end() ? nullptr : &mEntries[found->second];
}

QImage ArtOutput::image(const std::string& type, const std::string& name) const
{
    const ArtEntry* entry = find(type, name);
    return entry ? QImage::fromData(entry->data) : QImage();
}

bool ArtOutput::writeBundleSource(const QString& folder, QString& error) const
{
    if (!mErrors.isEmpty()) {
        error = mErrors.join(QLatin1Char('\n'));
        return false;
    }
    QDir root(folder);
    if (!root.mkpath(QStringLiteral("."))) {
        error = QStringLiteral("cannot create %1").arg(folder);
        return false;
    }

    // Relative paths such as "BITMAP/Back.png", in the same form the clean-up below builds to
    // decide which files stay.
    QSet<QString> written;
    QString list;
    for (const ArtEntry& entry : mEntries) {
        const QString type = QString::fromStdString(entry.type);
        const QString relative
            = type + QLatin1Char('/') + QString::fromStdString(entry.name + "." + entry.extension);
        if (!root.mkpath(type)) {
            error = QStringLiteral("cannot create %1").arg(root.filePath(type));
            return false;
        }
        if (!writeWhole(root.filePath(relative), entry.data, error)) {
            return false;
        }
        written.insert(relative);
        list += QStringLiteral("    <file>%1</file>\n").arg(xmlEscaped(relative));
    }

    // Pictures dropped from the generators would otherwise linger in the folder between builds.
    const QStringList typeFolders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // This visits each subfolder of the output folder, not just the types written in this run, so
    // a type that has lost all its entries is emptied too. The output folder must therefore have
    // no subfolders with files of other origin. Folders themselves are left standing.
    for (const QString& type : typeFolders) {
        QDir typeDir(root.filePath(type));
        const QStringList files = typeDir.entryList(QDir::Files);
        for (const QString& file : files) {
            if (!written.contains(type + QLatin1Char('/') + file)) {
                typeDir.remove(file);
            }
        }
    }

    // rcc resolves the paths relative to the list's own folder, so the list must lie in the root,
    // beside the type folders. It is written last, after the files it names.
    const QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n")
        + list + QStringLiteral("  </qresource>\n</RCC>\n");
    return writeWhole(
        root.filePath(QString::fromStdString(mBundleName) + QStringLiteral(".qrc")), qrc.toUtf8(), error);
}
