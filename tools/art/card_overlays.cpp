#include "art/card_overlays.h"

#include "art/card_geometry.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double kGlowWidth = 160;
constexpr double kGlowHeight = 212;
constexpr double kMarkWidth = 174;
constexpr double kMarkHeight = 226;

// Signed distance to the card's outline in an overlay whose card sits `margin` in from the edges
// (negative inside the card).
double cardDistance(double x, double y, double margin)
{
    const double radius = fnCardCornerRadius(QSize(static_cast<int>(kDesignWidth), 0));
    const double qx = std::abs(x - (margin + kDesignWidth / 2)) - (kDesignWidth / 2 - radius);
    const double qy = std::abs(y - (margin + kDesignHeight / 2)) - (kDesignHeight / 2 - radius);
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
}

// For a card inside a fan only its top shows: the overlay fades out below the visible strip.
double fanFade(double y, double margin)
{
    const double top = margin + 24;
    const double bottom = margin + 58;
    return std::clamp((bottom - y) / (bottom - top), 0.0, 1.0);
}

struct TGlow {
    double Margin;
    double Reach; // How far out the glow fades away.
    double Peak; // Opacity at the card's outline.
    double InnerWidth; // How far the glow reaches into the card.
    double InnerPeak;
};

double glowOpacity(const TGlow& glow, double distance)
{
    if (distance >= 0) {
        const double t = distance / glow.Reach;
        return glow.Peak * std::exp(-3.0 * t * t) * std::clamp(1.0 - t, 0.0, 1.0);
    }
    return glow.InnerPeak * std::exp(-(-distance) / glow.InnerWidth);
}

QImage drawGrey(double width, double height, const std::function<double(double, double)>& level)
{
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int value
                = static_cast<int>(std::lround(255.0 * std::clamp(level(x + 0.5, y + 0.5), 0.0, 1.0)));
            image.setPixel(x, y, qRgb(value, value, value));
        }
    }
    return image;
}

QImage glowTemplate(const TGlow& glow, double width, double height, bool inFan)
{
    return drawGrey(width, height, [&glow, inFan](double x, double y) {
        const double opacity = glowOpacity(glow, cardDistance(x, y, glow.Margin));
        return inFan ? opacity * fanFade(y, glow.Margin) : opacity;
    });
}

// A border multiplies the card by a warm gold along its edge: full on the outline, fading inwards.
QImage borderTemplate(bool inFan)
{
    const QColor tint(0xF2, 0xC2, 0x4E);
    QImage image(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double distance = cardDistance(x + 0.5, y + 0.5, 0);
            double strength = distance > 0 ? 0.0 : std::clamp((3.2 + distance) / 1.6, 0.0, 1.0);
            if (inFan) {
                strength *= fanFade(y + 0.5, 0);
            }
            const auto channel = [strength](int tinted) {
                return static_cast<int>(std::lround(255.0 + (tinted - 255.0) * strength));
            };
            image.setPixel(x, y, qRgb(channel(tint.red()), channel(tint.green()), channel(tint.blue())));
        }
    }
    return image;
}

} // namespace

std::vector<TOverlayTemplate> fnMakeOverlayTemplates()
{
    // The hover glow is a soft halo; the count glow a stronger one; the selection and the
    // suggested move use the wider marks, the suggestion with a brighter rim.
    // Each glow has faded away a pixel before the overlay's edge.
    const TGlow hover {7, 6, 0.85, 2.5, 0.35};
    const TGlow count {7, 6, 0.95, 4.0, 0.5};
    const TGlow selection {14, 13, 0.9, 3.0, 0.4};
    const TGlow suggestion {14, 13, 1.0, 4.0, 0.55};
    return {
        {"highl_crd_alph", glowTemplate(hover, kGlowWidth, kGlowHeight, false)},
        {"highl_crd_alph_int_vrt", glowTemplate(hover, kGlowWidth, kGlowHeight, true)},
        {"highl_crd_count_alph", glowTemplate(count, kGlowWidth, kGlowHeight, false)},
        {"sel_crd_alph", glowTemplate(selection, kMarkWidth, kMarkHeight, false)},
        {"sel_crd_alph_int_vrt", glowTemplate(selection, kMarkWidth, kMarkHeight, true)},
        {"sug_mov_alph", glowTemplate(suggestion, kMarkWidth, kMarkHeight, false)},
        {"sug_mov_alph_int_vrt", glowTemplate(suggestion, kMarkWidth, kMarkHeight, true)},
        {"sel_crd_brd", borderTemplate(false)},
        {"sel_crd_brd_int_vrt", borderTemplate(true)},
    };
}
