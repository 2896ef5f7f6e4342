#pragma once

// Resource bundles stand in for resource-only modules. A bundle is a Qt binary resource file
// (made with `rcc --binary`, see cmake/KestrowBundles.cmake) that keeps the module's file name,
// such as "QEL.RGF". Inside it every resource is a file <TYPE>/<name>.<ext>, for example
// BITMAP/cb004h.bmp, WAVE/card_up.wav or RCDATA/cz012.jpg.
//
// Opening a bundle registers it with QResource under a root of its own, so two bundles never mix
// even when they hold the same names. Lookups compare the type folder and the name without regard
// to case and ignore the extension. A bundle handle is a small positive integer, never below 32,
// so that callers may test a handle the way module handles are tested; 0 means "not loaded".

#include <QByteArray>
#include <QString>
#include <string>

using TModuleHandle = int;

// Opens the bundle file and gives its handle, or 0 when the file is missing, is not a bundle or is a
// damaged one (the whole tree is checked first, resource_bundle_check.h).
// Opening a file that is already open gives the same handle again and counts one more user.
TModuleHandle fnOpenResourceBundle(const QString& filePath);

// Drops one user of the bundle; the last one unregisters it. Unknown handles are ignored.
void fnCloseResourceBundle(TModuleHandle handle);

// True while the handle names an open bundle (or the program's own resources).
bool fnIsResourceBundleOpen(TModuleHandle handle);

// The file the bundle was opened from; empty for an unknown handle.
QString fnResourceBundleFile(TModuleHandle handle);

// The handle of the resources compiled into the program itself (Qt resources under ":/",
// laid out <TYPE>/<name>.<ext> like a bundle). It is always open.
TModuleHandle fnBuiltInResources();

// The resource path (":/...") of the resource of that type and name, or an empty text.
QString fnFindBundleResource(TModuleHandle handle, const std::string& type, const std::string& name);

// The resource path of a file given by its path inside the bundle ("html_files/index.htm";
// "\" separates folders too), compared without regard to case; an empty text when missing.
QString fnFindBundleFile(TModuleHandle handle, const QString& relativePath);

// Reads the bytes of a resource; false (and the data left as it was) when it is missing.
bool fnReadBundleResource(
    TModuleHandle handle, const std::string& type, const std::string& name, QByteArray& data);
