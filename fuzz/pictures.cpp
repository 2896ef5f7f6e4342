// Pictures of the data folder (the player's own backgrounds, backs and card sets): the file loaded as
// a bitmap file and as a JPEG file, as the appearance choices load them.

#include "support/fuzz_support.h"

#include "foundation/files.h"

#include <QImage>

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fnStartFuzzProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fnStartFuzzInput();
    for (const char* name : {"fuzz.bmp", "fuzz.jpg"}) {
        const std::string path = fnFuzzDataFolder() + name;
        fnWriteFuzzFile(path, data, size);
        const bool loads = fnCanLoadImageFile(path);
        QImage bitmap;
        const bool loaded = std::string(name).ends_with(".jpg") ? fnLoadJpegFile(bitmap, path)
                                                                : fnLoadBitmapFile(bitmap, path);
        fnFuzzExpect(loads == loaded, "a picture that can be loaded loads");
        fnFuzzExpect(loaded != bitmap.isNull(), "a loaded picture is there");
    }
    return 0;
}
