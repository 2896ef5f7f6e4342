/*
 * Decodes JPEG pictures made in memory and checks the size, format, pixels or error text that come
 * back. Qt writes the ordinary samples and libjpeg is driven directly for the CMYK one; each test
 * then hands the bytes to fnDecodeJpeg. Sound pictures are judged by the colour inside flat areas,
 * within a tolerance because JPEG is lossy. Damaged input is made from a sound file by cutting it,
 * overwriting header bytes or rewriting the size it claims, so the tests also fix what a refusal
 * looks like.
 */
#include "foundation/file_size_caps.h"
#include "platform/jpeg_decoder.h"

#include <QBuffer>
#include <QColor>
#include <QImageWriter>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

// A picture of four coloured quarters, saved as a high-quality JPEG.
QByteArray quartersJpeg(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, Qt::red);
    // The right and lower quarters take the remainder, so an odd size leaves no unpainted strip:
    // at width 65 the left part is 32 wide and the right 33.
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, Qt::green);
    painter.fillRect(0, height / 2, width / 2, height - height / 2, Qt::blue);
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, Qt::white);
    // Painting has to end before the image is converted and saved below.
    painter.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // The drawing is made in RGB32 and converted only here; Format_Grayscale8 makes Qt write a
    // JPEG with a single grey component. EXPECT is used because the ASSERT macros cannot stand in
    // a function that returns a value.
    EXPECT_TRUE(image.convertToFormat(format).save(&buffer, "JPG", 95));
    return data;
}

// A picture of noise, so that most of the file is picture data rather than header.
QByteArray noiseJpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A fixed seed gives the same noise on every run, so the point where a shortened file breaks
    // off does not wander.
    std::uint32_t state = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps modulo 2^32 by definition. The low bits of such a
            // generator repeat quickly, so the shift by 8 drops them and the upper 24 bits become
            // the colour.
            state = state * 1103515245u + 12345u;
            image.setPixel(x, y, 0xff000000u | (state >> 8));
        }
    }
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG", 95));
    return data;
}

// Allows each channel to be off by 16 of 255, which takes up the compression loss and the rounding
// of scaled decoding. Alpha is not compared.
void expectNear(QRgb actual, QColor expected)
{
    const QColor got(actual);
    EXPECT_NEAR(got.red(), expected.red(), 16);
    EXPECT_NEAR(got.green(), expected.green(), 16);
    EXPECT_NEAR(got.blue(), expected.blue(), 16);
}

TEST(JpegDecoder, DecodesAtEveryScaleAndSpeed)
{
    const QByteArray data = quartersJpeg(64, 48);
    struct Case {
        int denominator;
        bool fast;
        QSize size;
    };
    const Case cases[] = {
        {1, false, {64, 48}},
        {2, false, {32, 24}},
        {4, false, {16, 12}},
        {8, false, {8, 6}},
        {1, true, {64, 48}},
        {2, true, {32, 24}},
    };
    for (const Case& c : cases) {
        // The trace is one number whose sign tells the speed: -2 is the fast decode at half size,
        // 2 the other one.
        SCOPED_TRACE(c.denominator * (c.fast ? -1 : 1));
        const TJpegDecodeResult result = fnDecodeJpeg(data, {c.denominator, c.fast});
        // Has to stop the test here, as a failed decode has no pixels for the checks below to
        // read.
        ASSERT_TRUE(result.Ok()) << result.Error;
        EXPECT_EQ(result.Image.size(), c.size);
        EXPECT_EQ(result.Image.format(), QImage::Format_RGB32);
        const int w = c.size.width();
        const int h = c.size.height();
        // The samples lie inside each quarter, away from the borders where compression mixes
        // neighbouring colours. Even the smallest case keeps them apart: 8 x 6 gives columns 2 and
        // 6 and rows 1 and 4.
        expectNear(result.Image.pixel(w / 4, h / 4), Qt::red);
        expectNear(result.Image.pixel(3 * w / 4, h / 4), Qt::green);
        expectNear(result.Image.pixel(w / 4, 3 * h / 4), Qt::blue);
        expectNear(result.Image.pixel(3 * w / 4, 3 * h / 4), Qt::white);
    }
}

TEST(JpegDecoder, ScaledSizesRoundUp)
{
    // Half of 65 x 49 is 32.5 x 24.5, so a decoder that rounds down would give 32 x 24 and lose
    // the last column and row.
    const TJpegDecodeResult result = fnDecodeJpeg(quartersJpeg(65, 49), {2, false});
    ASSERT_TRUE(result.Ok()) << result.Error;
    EXPECT_EQ(result.Image.size(), QSize(33, 25));
}

TEST(JpegDecoder, DecodesGreyPictures)
{
    const TJpegDecodeResult result = fnDecodeJpeg(quartersJpeg(16, 16, QImage::Format_Grayscale8));
    ASSERT_TRUE(result.Ok()) << result.Error;
    // Pixel 12, 12 of 16 x 16 lies in the white quarter. Brightness may suffer a little from
    // compression, but red and blue come from the same grey value and have to match exactly.
    const QColor white(result.Image.pixel(12, 12));
    EXPECT_GT(white.red(), 235);
    EXPECT_EQ(white.red(), white.blue());
    EXPECT_EQ(qAlpha(result.Image.pixel(0, 0)), 255);
}

// CMYK files come from print tools, which write the inks inverted as Adobe does.
TEST(JpegDecoder, DecodesInvertedCmykPictures)
{
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    // The error handler has to be in place before the compressor is created, since creation itself
    // may report an error. The standard handler ends the process on a fatal error, so a mistake in
    // this set-up stops the whole test program.
    info.err = jpeg_std_error(&errors);
    jpeg_CreateCompress(&info, JPEG_LIB_VERSION, sizeof(jpeg_compress_struct));
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    // Given a null pointer and size 0, libjpeg allocates the buffer itself and enlarges it as
    // needed; the caller then owns it and releases it with free.
    jpeg_mem_dest(&info, &output, &outputSize);
    info.image_width = 8;
    info.image_height = 8;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // The defaults depend on in_color_space, so it has to be set first; settings such as the
    // quality come after, or they would be overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    // Pure red: no cyan, full magenta and yellow, no black; stored inverted.
    std::vector<unsigned char> row(8 * 4);
    for (int x = 0; x < 8; ++x) {
        row[x * 4 + 0] = 255;
        row[x * 4 + 1] = 0;
        row[x * 4 + 2] = 0;
        row[x * 4 + 3] = 255;
    }
    // The library advances next_scanline with each row written, which ends the loop after the same
    // row has gone in 8 times.
    while (info.next_scanline < info.image_height) {
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&info, &rowPointer, 1);
    }
    jpeg_finish_compress(&info);
    // The final address and size are known only after jpeg_finish_compress. QByteArray makes its
    // own copy, so the buffer can be freed before decoding.
    const QByteArray data(reinterpret_cast<const char*>(output), static_cast<qsizetype>(outputSize));
    jpeg_destroy_compress(&info);
    std::free(output);

    const TJpegDecodeResult result = fnDecodeJpeg(data);
    ASSERT_TRUE(result.Ok()) << result.Error;
    EXPECT_EQ(result.Image.size(), QSize(8, 8));
    expectNear(result.Image.pixel(4, 4), Qt::red);
}

TEST(JpegDecoder, BrokenInputIsAClearErrorNeverACrash)
{
    const QByteArray good = quartersJpeg(64, 48);
    QByteArray corruptHeader = good;
    // Byte 3 is the code of the marker after the two-byte start marker, and byte 6 the first byte
    // of that segment's content, after its two-byte length. The start marker itself stays whole,
    // so the decoder gets past it before it meets the damage.
    corruptHeader[3] = 'x';
    corruptHeader[6] = 'x';
    struct Case {
        const char* label;
        QByteArray data;
        int denominator;
    };
    const Case cases[] = {
        {"truncated in the picture", good.left(good.size() / 2), 1},
        {"truncated in the header", good.left(40), 1},
        {"only the start marker", good.left(2), 1},
        {"garbage", QByteArray("GIF89a this is not a JPEG file at all"), 1},
        {"empty", QByteArray(), 1},
        {"damaged header", corruptHeader, 1},
        {"unsupported scale", good, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const TJpegDecodeResult result = fnDecodeJpeg(c.data, {c.denominator, false});
        // A refusal is complete: not Ok, a text to show, and no partial picture. The last case
        // uses sound data, so there only the denominator 3 can be the cause.
        EXPECT_FALSE(result.Ok());
        EXPECT_FALSE(result.Error.empty());
        EXPECT_TRUE(result.Image.isNull());
    }
    // A file cut off inside its picture data is refused, not shown half grey.
    const QByteArray noise = noiseJpeg(64, 64);
    // The whole file has to decode first, so that the failure below can only come from the missing
    // last quarter.
    ASSERT_TRUE(fnDecodeJpeg(noise).Ok());
    const TJpegDecodeResult cut = fnDecodeJpeg(noise.left(noise.size() * 3 / 4));
    EXPECT_FALSE(cut.Ok());
    // For libjpeg an early end of data is only a warning, after which it fills up the rest; the
    // decoder has to turn that warning into an error that carries its text.
    EXPECT_NE(cut.Error.find("Premature end"), std::string::npos) << cut.Error;
}

// The picture with the size its frame header claims changed: a damaged or hostile file.
QByteArray withClaimedSize(QByteArray data, int width, int height)
{
    // Looks for the first frame header, 0xC0 for baseline or 0xC2 for progressive files. The bound
    // i + 9 keeps the furthest byte written, i + 8, inside the data.
    for (qsizetype i = 0; i + 9 < data.size(); ++i) {
        const auto marker = static_cast<unsigned char>(data[i + 1]);
        if (static_cast<unsigned char>(data[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            // After the marker come two bytes of length and one of precision, then height before
            // width, high byte first: 65000 is 0xFDE8, stored as 0xFD and 0xE8.
            data[i + 5] = static_cast<char>(height >> 8);
            data[i + 6] = static_cast<char>(height & 0xFF);
            data[i + 7] = static_cast<char>(width >> 8);
            data[i + 8] = static_cast<char>(width & 0xFF);
            return data;
        }
    }
    ADD_FAILURE() << "no frame header";
    return data;
}

TEST(JpegDecoder, APictureClaimingAHugeSizeIsRefusedAtEveryScale)
{
    // A few hundred bytes claiming 65 000 x 65 000 pixels once took a minute and 2 GB at scale 1/8.
    for (const bool progressive : {false, true}) {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "JPG");
        // Switches the frame header between the two markers withClaimedSize looks for, so both
        // kinds of file are tried.
        writer.setProgressiveScanWrite(progressive);
        ASSERT_TRUE(writer.write(image));
        const QByteArray huge = withClaimedSize(data, 65000, 65000);
        for (const int denominator : {1, 8}) {
            SCOPED_TRACE(testing::Message() << "progressive " << progressive << ", 1/" << denominator);
            const TJpegDecodeResult result = fnDecodeJpeg(huge, {denominator, true});
            EXPECT_FALSE(result.Ok());
            // At 1/8 the result would be only 8125 x 8125, yet the message has to be the same: the
            // claimed full size decides, not the scaled one.
            EXPECT_EQ(result.Error, "Picture too large (65000 x 65000)");
        }
    }
}

TEST(JpegDecoder, ReadsFilesAndReportsMissingOnes)
{
    const TJpegDecodeResult missing
        = fnDecodeJpegFile(QStringLiteral("/nonexistent/folder/picture.jpg"), kMebibyte);
    EXPECT_FALSE(missing.Ok());
    // Only the file name is looked for, which leaves the rest of the wording free.
    EXPECT_NE(missing.Error.find("picture.jpg"), std::string::npos);
}

} // namespace
