#include "art/card_shapes.h"

#include "art/card_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The shadow falls down and to the right of the lifted card, with a soft edge, and fits within the
// extent the program gives it (31 pixels at the largest size, Trunc(198 x 229 / 198) - 198).
constexpr double kShadowOffsetX = 9.0;
constexpr double kShadowOffsetY = 11.0;
constexpr double kShadowSoftness = 5.0;
constexpr double kShadowStrength = 0.42;
constexpr int kShadowExtent = 31;

// How dark the edge line is at a card size: the face's line scaled down with the face.
double outlineDarkness(QSize cardSize)
{
    const double scale = cardSize.width() / kDesignWidth;
    return std::clamp(185.0 * scale, 60.0, 130.0);
}

QRgb grey(double value)
{
    const int level = static_cast<int>(std::lround(std::clamp(value, 0.0, 255.0)));
    return qRgb(level, level, level);
}

// Signed distance from a point to a rounded rectangle (negative inside).
double roundedBoxDistance(double x, double y, const QRectF& box, double radius)
{
    const double qx = std::abs(x - box.center().x()) - (box.width() / 2 - radius);
    const double qy = std::abs(y - box.center().y()) - (box.height() / 2 - radius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

} // namespace

QImage fnMakeCornerImage(QSize cardSize, TCornerImage kind)
{
    const int side = fnCardCornerSide(cardSize);
    const double radius = fnCardCornerRadius(cardSize);
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double cover = kind == TCornerImage::ShadowMask
                ? fnCornerCoverage(side - 1 - x, side - 1 - y, radius)
                : fnCornerCoverage(x, y, radius);
            const int beneath = static_cast<int>(std::lround(255.0 * (1.0 - cover)));
            QRgb pixel = qRgb(255, 255, 255);
            switch (kind) {
            case TCornerImage::Alpha:
                pixel = grey(beneath);
                break;
            case TCornerImage::Region:
                pixel = beneath > 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
                break;
            case TCornerImage::Outline: {
                // The rim as the edge line looks over white; a rim pixel that would come out white
                // stays white and so adds no outline.
                const double level = 255.0 - outlineDarkness(cardSize) * cover;
                pixel = beneath > 0 && level < 254.5 ? grey(level) : qRgb(255, 255, 255);
                break;
            }
            case TCornerImage::ShadowMask:
                pixel = cover < 0.5 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
                break;
            }
            image.setPixel(x, y, pixel);
        }
    }
    return image;
}

double fnShadowMultiplier(double x, double y)
{
    const QRectF shadow(kShadowOffsetX, kShadowOffsetY, kDesignWidth, kDesignHeight);
    const double distance
        = roundedBoxDistance(x, y, shadow, fnCardCornerRadius(QSize(static_cast<int>(kDesignWidth), 0)));
    // The shape blurred with a Gaussian: half strength on the outline.
    const double cover = 0.5 * std::erfc(distance / (kShadowSoftness * std::sqrt(2.0)));
    return 1.0 - kShadowStrength * cover;
}

QImage fnMakeShadowTemplate(int number)
{
    const int width = static_cast<int>(kDesignWidth);
    const int height = static_cast<int>(kDesignHeight);
    QRect area;
    switch (number) {
    case 1:
        area = QRect(width, 0, kShadowExtent, height + kShadowExtent);
        break;
    case 2:
        area = QRect(0, height, width, kShadowExtent);
        break;
    default: {
        const int side = fnCardCornerSide(QSize(width, height));
        area = QRect(width - side, height - side, side, side);
        break;
    }
    }
    QImage image(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const double multiplier = fnShadowMultiplier(area.left() + x + 0.5, area.top() + y + 0.5);
            image.setPixel(x, y, grey(255.0 * multiplier));
        }
    }
    return image;
}
