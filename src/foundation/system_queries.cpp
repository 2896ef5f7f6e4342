/*
 * Answers questions about the machine the program runs on: Windows version, screen, fonts, colour
 * depth and DirectX. The version predicates are pure tests of the record passed in, which
 * fnWindowsVersion supplies, so they can be asked about any version. The screen and font queries
 * go to Qt and fall back to a fixed answer when there is no GUI application or no screen.
 */
#include "foundation/files.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>

#include <algorithm>

namespace {

const QScreen* primaryScreen()
{
    // A plain QCoreApplication fails this cast too, since it has no screens to ask for.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return nullptr;
    }
    return QGuiApplication::primaryScreen();
}

// The version of DirectX the platform profile reports (9.0c).
const std::string kProfileDirectXVersion = "4.09.00.0904";

} // namespace

TWindowsVersion fnWindowsVersion()
{
    // The record's default member values are the reported version; the host system is not asked.
    return TWindowsVersion {};
}

bool fnIsWindows95(const TWindowsVersion& v)
{
    return !v.NtPlatform && v.Major == 4 && v.Minor == 0;
}

bool fnIsWindows98(const TWindowsVersion& v)
{
    return !v.NtPlatform && v.Major == 4 && v.Minor == 10;
}

bool fnIsWindowsME(const TWindowsVersion& v)
{
    return !v.NtPlatform && v.Major == 4 && v.Minor == 90;
}

bool fnIsWindows2000OrLater(const TWindowsVersion& v)
{
    return v.NtPlatform && v.Major > 4;
}

bool fnIsWindowsXPOrLater(const TWindowsVersion& v)
{
    // Version 5.0 fails here although it passes fnIsWindows2000OrLater; 5.1 and 6.0 pass both.
    return v.NtPlatform && (v.Major > 5 || (v.Major == 5 && v.Minor > 0));
}

int fnWindowsFamily(const TWindowsVersion& v)
{
    if (fnIsWindows95(v) || fnIsWindows98(v) || fnIsWindowsME(v))
        return 1;
    // An NT version before 5.1, such as 5.0, belongs to neither family and gives 0.
    return fnIsWindowsXPOrLater(v) ? 2 : 0;
}

bool fnIsWindowsVista(const TWindowsVersion& v)
{
    return v.NtPlatform && v.Major == 6 && v.Minor == 0;
}

bool fnIsWindowsVistaOrLater(const TWindowsVersion& v)
{
    return v.NtPlatform && v.Major > 5;
}

bool fnIsWindows7OrLater(const TWindowsVersion& v)
{
    // Version 6.1 or any later version; a later major version with minor 0 (10.0) counts too.
    return v.NtPlatform && (v.Major > 6 || (v.Major == 6 && v.Minor > 0));
}

bool fnIsHighDpi()
{
    const QScreen* screen = primaryScreen();
    return screen != nullptr && screen->logicalDotsPerInch() > 96.0;
}

bool fnIsNarrowScreen()
{
    const QScreen* screen = primaryScreen();
    // A height of 0 would otherwise become the divisor below.
    if (screen == nullptr || screen->size().height() <= 0) {
        return false;
    }
    // The cast keeps the fraction: 1280 by 1024 gives 1.25 and is narrow, 1920 by 1080 gives about
    // 1.78 and is not.
    return static_cast<double>(screen->size().width()) / screen->size().height() < 1.4;
}

bool fnIsFontInstalled(const std::string& fontName)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return false;
    }
    const QString wanted = QString::fromLatin1(fontName.data(), static_cast<qsizetype>(fontName.size()));
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.begin(), families.end(),
        [&wanted](const QString& family) { return family.compare(wanted, Qt::CaseInsensitive) == 0; });
}

std::int64_t fnDeviceColorCount(const QPaintDevice* device)
{
    int bits = 24;
    if (device != nullptr) {
        bits = device->depth();
    } else if (const QScreen* screen = primaryScreen()) {
        bits = screen->depth();
    }
    // Shallower depths count as 24 bits, so the result is either 16777216 or, for anything deeper,
    // 999999999.
    bits = std::max(bits, 24);
    if (bits > 24) {
        return 999999999;
    }
    return std::int64_t {1} << bits;
}

bool fnIsDirectX81Installed(std::string& versionText)
{
    versionText = kProfileDirectXVersion;
    return fnIsDirectXVersion81OrLater(versionText);
}

bool fnIsDirectXVersion81OrLater(const std::string& versionText)
{
    // Compares as text, which works while the fields keep their width: "4.09.00" sorts after
    // "4.08.01".
    return !versionText.empty() && versionText.substr(0, 7) >= "4.08.01";
}
