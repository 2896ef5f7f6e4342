// Resource bundles: a bundle file opened as the program opens its graphics and sound modules, its
// resources looked up by type and name and by path, read, and the bundle closed again.

#include "support/fuzz_support.h"

#include "platform/resource_bundle.h"

#include <QByteArray>
#include <QString>

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fnStartFuzzProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fnStartFuzzInput();
    const std::string path = fnFuzzDataFolder() + "FUZZ.RGF";
    fnWriteFuzzFile(path, data, size);
    const TModuleHandle handle = fnOpenResourceBundle(QString::fromStdString(path));
    if (handle == 0)
        return 0;
    QByteArray bytes;
    for (const char* type : {"BITMAP", "RCDATA", "WAVE", "ICON"})
        fnReadBundleResource(handle, type, "cb004h", bytes);
    fnFindBundleFile(handle, QStringLiteral("html_files\\index.htm"));
    fnCloseResourceBundle(handle);
    return 0;
}
