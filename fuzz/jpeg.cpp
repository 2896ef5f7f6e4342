// JPEG pictures: decoded at every scale and speed the program asks of the decoder.

#include "support/fuzz_support.h"

#include "platform/jpeg_decoder.h"

#include <QByteArray>

namespace {

// A few hundred bytes can claim a picture of many megapixels, which the decoder then paints grey for
// a second or more; pictures above 512 x 512 are refused at the header (the refusal is a path of its
// own), so the runs go to the parser.
constexpr long long kFuzzMaxSourcePixels = 512 * 512;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fnStartFuzzProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const int scale : {1, 8}) {
        const TJpegDecodeResult result = fnDecodeJpeg(bytes, {scale, scale != 1, kFuzzMaxSourcePixels});
        fnFuzzExpect(result.Ok() != result.Image.isNull(),
            "a decoded picture is there exactly when decoding succeeds");
        fnFuzzExpect(result.Image.isNull()
                || result.Image.width() * static_cast<long long>(result.Image.height()) <= kJpegMaxPixels,
            "no picture above the pixel limit");
    }
    return 0;
}
