#pragma once

// The outputs of the art generators for one resource bundle. Every generator adds its pictures and
// files here under the resource type and name the program looks up; at the end the collection is
// written out as <TYPE>/<name>.<ext> files plus a Qt resource list that `rcc --binary` turns into
// the bundle. Images are encoded as they are added, so the collection holds bytes, not pixels.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <string>
#include <unordered_map>
#include <vector>

struct ArtEntry {
    std::string type; // Resource type folder, upper case: "BITMAP", "WAVE", "RCDATA" ...
    std::string name; // Resource name as the program spells it.
    std::string extension; // File extension without the dot, lower case.
    QByteArray data;
};

class ArtOutput {
public:
    explicit ArtOutput(std::string bundleName);

    // Encodes the image as "PNG", "JPG" (with quality 0..100, or -1 for the default) or "BMP" and
    // adds it. A failed encoding or a name already taken is recorded as an error.
    void addImage(const std::string& type, const std::string& name, const QImage& image,
        const char* format = "PNG", int quality = -1);

    // Adds the bytes as they are. Without an extension one follows from the type ("wav" for WAVE,
    // "cur" for CURSOR, "ico" for ICON, otherwise "bin").
    void addFile(const std::string& type, const std::string& name, const QByteArray& data,
        const std::string& extension = {});

    // Records a problem met by a generator; the tool then fails.
    void addError(const QString& message);

    const std::string& bundleName() const { return mBundleName; }
    const std::vector<ArtEntry>& entries() const { return mEntries; }
    const QStringList& errors() const { return mErrors; }

    // The entry of that type and name (compared without regard to case), or nullptr.
    const ArtEntry* find(const std::string& type, const std::string& name) const;

    // The decoded picture of an image entry; a null image when it is missing or not a picture.
    QImage image(const std::string& type, const std::string& name) const;

    // Writes every entry below `folder` as <TYPE>/<name>.<ext> and the resource list
    // `folder`/<bundle name>.qrc naming them. Files of an earlier run that are no longer produced are
    // removed from the type folders. False, with the reason in `error`, when anything fails.
    bool writeBundleSource(const QString& folder, QString& error) const;

private:
    std::string mBundleName;
    std::vector<ArtEntry> mEntries;
    // The place in mEntries of every "type/name", lower-cased, as the program looks them up.
    std::unordered_map<std::string, std::size_t> mIndex;
    QStringList mErrors;
};
