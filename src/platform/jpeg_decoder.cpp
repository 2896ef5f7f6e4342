#include "platform/jpeg_decoder.h"
#include "platform/file_size_cap.h"

#include <QFile>
#include <QtGlobal>

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return. It jumps back to
// the decoding routine instead, which then reports the message as the result; warnings are
// collected instead of printed.
struct ErrorManager {
    jpeg_error_mgr Base; // first member: libjpeg sees only this part
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
    bool Truncated;
};

// All the decoder's state lives on the heap and outside the routine that calls setjmp, so a jump
// back skips no destructor and reads no local variable changed after setjmp.
struct DecodeState {
    jpeg_decompress_struct Info;
    ErrorManager Errors;
    bool Created;
    QImage Image;
    std::vector<unsigned char> CmykRow;
};

void onErrorExit(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->Message);
    std::longjmp(errors->Jump, 1);
}

void onEmitMessage(j_common_ptr info, int level)
{
    if (level >= 0) {
        return;
    }
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    ++info->err->num_warnings;
    // A file that ends early is decoded by libjpeg as grey filler; here it is an error, so that a
    // cut-off download or a damaged disk never shows as a half-grey picture.
    if (info->err->msg_code == JWRN_JPEG_EOF && !errors->Truncated) {
        errors->Truncated = true;
        (*info->err->format_message)(info, errors->Message);
    }
}

void onOutputMessage(j_common_ptr) { }

// Adobe writes CMYK inverted, as do nearly all CMYK JPEG files in use.
void convertInvertedCmyk(const unsigned char* cmyk, QRgb* target, JDIMENSION width)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        const int k = cmyk[3];
        target[x] = qRgb(cmyk[0] * k / 255, cmyk[1] * k / 255, cmyk[2] * k / 255);
    }
}

bool decodeInto(
    DecodeState* state, const unsigned char* bytes, unsigned long size, const TJpegDecodeOptions& options)
{
    state->Info.err = jpeg_std_error(&state->Errors.Base);
    state->Errors.Base.error_exit = onErrorExit;
    state->Errors.Base.emit_message = onEmitMessage;
    state->Errors.Base.output_message = onOutputMessage;
    if (setjmp(state->Errors.Jump) != 0) {
        return false;
    }
    jpeg_CreateDecompress(&state->Info, JPEG_LIB_VERSION, sizeof(jpeg_decompress_struct));
    state->Created = true;
    state->Info.mem->max_memory_to_use = kJpegMaxDecoderMemory;
    jpeg_mem_src(&state->Info, bytes, size);
    jpeg_read_header(&state->Info, TRUE);
    if (static_cast<long long>(state->Info.image_width) * state->Info.image_height
        > options.MaxSourcePixels) {
        std::snprintf(state->Errors.Message, sizeof state->Errors.Message, "Picture too large (%u x %u)",
            state->Info.image_width, state->Info.image_height);
        return false;
    }

    state->Info.scale_num = 1;
    state->Info.scale_denom = static_cast<unsigned int>(options.ScaleDenominator);
    state->Info.dct_method = options.Fast ? JDCT_IFAST : JDCT_ISLOW;
    state->Info.do_fancy_upsampling = options.Fast ? FALSE : TRUE;
    const bool cmyk = state->Info.jpeg_color_space == JCS_CMYK || state->Info.jpeg_color_space == JCS_YCCK;
    if (cmyk) {
        state->Info.out_color_space = JCS_CMYK;
    } else {
        // Written straight into the 32-bit rows of the image, alpha set to opaque.
        state->Info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    }
    jpeg_calc_output_dimensions(&state->Info);

    const JDIMENSION width = state->Info.output_width;
    const JDIMENSION height = state->Info.output_height;
    if (static_cast<long long>(width) * static_cast<long long>(height) > kJpegMaxPixels) {
        std::snprintf(state->Errors.Message, sizeof state->Errors.Message, "Picture too large (%u x %u)",
            width, height);
        return false;
    }
    state->Image = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (state->Image.isNull()) {
        std::snprintf(state->Errors.Message, sizeof state->Errors.Message, "Not enough memory for %u x %u",
            width, height);
        return false;
    }
    if (cmyk) {
        state->CmykRow.assign(static_cast<std::size_t>(width) * 4, 0);
    }

    jpeg_start_decompress(&state->Info);
    while (state->Info.output_scanline < height && !state->Errors.Truncated) {
        const JDIMENSION line = state->Info.output_scanline;
        JSAMPROW row = cmyk ? state->CmykRow.data() : state->Image.scanLine(static_cast<int>(line));
        if (jpeg_read_scanlines(&state->Info, &row, 1) != 1) {
            break;
        }
        if (cmyk) {
            convertInvertedCmyk(state->CmykRow.data(),
                reinterpret_cast<QRgb*>(state->Image.scanLine(static_cast<int>(line))), width);
        }
    }
    if (state->Errors.Truncated || state->Info.output_scanline < height) {
        if (!state->Errors.Truncated) {
            std::snprintf(state->Errors.Message, sizeof state->Errors.Message, "Premature end of JPEG file");
        }
        return false;
    }
    jpeg_finish_decompress(&state->Info);
    return !state->Errors.Truncated;
}

} // namespace

TJpegDecodeResult fnDecodeJpeg(const QByteArray& data, const TJpegDecodeOptions& options)
{
    TJpegDecodeResult result;
    const int denominator = options.ScaleDenominator;
    if (denominator != 1 && denominator != 2 && denominator != 4 && denominator != 8) {
        result.Error = "Unsupported JPEG scale 1/" + std::to_string(denominator);
        return result;
    }
    if (data.isEmpty()) {
        result.Error = "The JPEG data is empty";
        return result;
    }
    auto state = std::make_unique<DecodeState>();
    const bool ok = decodeInto(state.get(), reinterpret_cast<const unsigned char*>(data.constData()),
        static_cast<unsigned long>(data.size()), options);
    if (state->Created) {
        jpeg_destroy_decompress(&state->Info);
    }
    if (!ok) {
        result.Error
            = state->Errors.Message[0] != '\0' ? state->Errors.Message : "The JPEG data is not valid";
        return result;
    }
    result.Image = std::move(state->Image);
    return result;
}

TJpegDecodeResult fnDecodeJpegFile(const QString& path, qint64 cap, const TJpegDecodeOptions& options)
{
    QByteArray bytes;
    QString error;
    if (!fnReadWholeFile(path, cap, bytes, &error)) {
        TJpegDecodeResult result;
        result.Error = error.toStdString();
        return result;
    }
    return fnDecodeJpeg(bytes, options);
}
