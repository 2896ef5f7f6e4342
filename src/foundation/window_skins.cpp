/*
 * Finds a skin by its display name, reads its style sheet out of a module and keeps it in the
 * shared SkinData1. fnLoadSkin tries the program's files and then the pack's through
 * fnLoadSkinFromFile, which turns the display name into a resource name before it opens the
 * module. A failed load leaves the previous Skin in place, so Active must be checked before Skin
 * is used.
 */
#include "foundation/window_skins.h"

#include "foundation/file_size_caps.h"
#include "foundation/files.h"
#include "foundation/text_routines.h"
#include "platform/resource_bundle.h"
#include "platform/string_list.h"

#include <QRegularExpression>

TSkinData SkinData1;

namespace {

constexpr const char* kSkinType = "SKINS";

void showDamaged(const std::string& path)
{
    fnShowInfoMessage("The skin file " + path
        + " is damaged.\rThe window is shown without a skin; reinstalling the program mends the file.");
}

} // namespace

bool fnParseSkin(const QByteArray& data, TSkin& skin)
{
    // The size is tested before the conversion, so an oversized resource is never turned into a
    // QString.
    if (data.isEmpty() || data.size() > kLargestSkin || data.contains('\0'))
        return false;
    const QString text = QString::fromLatin1(data);
    // Without the multiline option "^" matches only at the very start, so a face comment further
    // down does not count. Exactly six hex digits are needed: "#d8dde6" matches, "#fff" does not.
    // Being static, the pattern is built once.
    static const QRegularExpression opening(QStringLiteral(R"(^\s*/\*\s*face:\s*(#[0-9A-Fa-f]{6})\s*\*/)"));
    const QRegularExpressionMatch match = opening.match(text);
    if (!match.hasMatch())
        return false;
    skin.FaceColour = QColor(match.captured(1));
    skin.StyleSheet = text;
    return true;
}

bool fnSkinNameByValue(const std::string& listFile, const std::string& value, std::string& name)
{
    const std::string wanted = fnTrimRight(value);
    // A blank value would otherwise match a line with nothing after its "=".
    if (fnTrimLeft(wanted).empty())
        return false;
    StringList list;
    if (!list.loadFromFile(QString::fromStdString(listFile), kListFileCap))
        return false;
    for (const std::string& line : list) {
        // Only the first "=" splits the line, so "A=B=C" gives resource "A" and display name
        // "B=C".
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && fnTrimRight(std::string_view(line).substr(equals + 1)) == wanted) {
            name = line.substr(0, equals);
            return true;
        }
    }
    return false;
}

bool fnLoadSkinFromFile(const std::string& moduleFile, const std::string& listFile, const std::string& name)
{
    if (!fnFileExists(moduleFile)) {
        // The pack is optional: its skins are simply not there.
        if (moduleFile.find("plus") == std::string::npos)
            fnShowInfoMessage("File not found: " + moduleFile);
        return false;
    }
    std::string resource;
    if (!fnSkinNameByValue(listFile, name, resource))
        return false;
    const TModuleHandle module = fnLoadLibrary(moduleFile);
    QByteArray data;
    const bool found = module != 0 && fnReadBundleResource(module, kSkinType, resource, data);
    // Released before the result is judged, so the damaged path does not leave the module open.
    fnFreeLibrary(module);
    TSkin skin;
    // The list names the skin, so a module without it, or with one that does not read, is damaged.
    if (!found || !fnParseSkin(data, skin)) {
        showDamaged(moduleFile);
        return false;
    }
    SkinData1.Skin = skin;
    return true;
}

bool fnLoadSkin(const std::string& name)
{
    bool loaded = false;
    if (!name.empty()) {
        const std::string folder = fnProgramFolder();
        // The first success ends the search, so a name in both lists loads from the program's
        // module; the pack is still tried after a damaged program module.
        loaded = fnLoadSkinFromFile(folder + kSkinModule, folder + kSkinList, name)
            || fnLoadSkinFromFile(folder + kPackSkinModule, folder + kPackSkinList, name);
    }
    SkinData1.Active = loaded;
    return loaded;
}
