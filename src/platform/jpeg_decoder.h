#pragma once

// JPEG decoding with libjpeg, with the decompressor's scale and speed options. A damaged,
// truncated or foreign file is an error result with a clear text; it never ends the program.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>

// Pictures above this many pixels are refused instead of decoded (a 256 MB picture in memory),
// which keeps a hostile file from exhausting memory.
inline constexpr long long kJpegMaxPixels = 64LL * 1024 * 1024;
// A picture decoded at a reduced scale is still read whole: a few hundred bytes can claim 65 000 x 65 000
// pixels and keep the decoder busy for a minute. Pictures claiming more than this are refused at any
// scale, and the decoder's own working memory is capped as well.
inline constexpr long long kJpegMaxSourcePixels = 4 * kJpegMaxPixels;
inline constexpr long kJpegMaxDecoderMemory = 512L * 1024 * 1024;

struct TJpegDecodeOptions {
    // The picture is decoded at 1/ScaleDenominator of its size: 1, 2, 4 or 8.
    int ScaleDenominator = 1;
    // Fast integer DCT and no fancy upsampling: quicker, slightly rougher. The default is the best
    // quality the decoder offers.
    bool Fast = false;
    // Pictures claiming more pixels than this are refused before decoding. Fuzzing lowers it so that its
    // runs go to the parser rather than to painting large empty pictures.
    long long MaxSourcePixels = kJpegMaxSourcePixels;
};

struct TJpegDecodeResult {
    // The picture in QImage::Format_RGB32; a null image on failure.
    QImage Image;
    // Empty on success, else what went wrong.
    std::string Error;

    bool Ok() const { return Error.empty() && !Image.isNull(); }
};

TJpegDecodeResult fnDecodeJpeg(const QByteArray& data, const TJpegDecodeOptions& options = {});
// Decodes the file when it holds at most `cap` bytes (platform/file_size_cap.h); a larger one is an error.
TJpegDecodeResult fnDecodeJpegFile(const QString& path, qint64 cap, const TJpegDecodeOptions& options = {});
