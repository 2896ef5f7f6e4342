#include "ui/table_widget.h"

#include "foundation/bitmap_filters.h"
#include "rendering/surfaces.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>

namespace {

TEST(TableWidget, ShowsTheWindowSurfaceAtItsOwnSizeAndServesRepaintsWhileItLives)
{
    auto widget = std::make_unique<TTableWidget>();
    widget->resize(60, 40);
    widget->show();
    EXPECT_EQ(gWindowSurface.size(), QSize(60, 40));

    gWindowSurface.fill(qRgb(0, 90, 0));
    gWindowSurface.setPixel(7, 9, qRgb(200, 10, 10));
    fnRepaintWindowRect(QRect(0, 0, 60, 40));
    const QImage shown = widget->grab().toImage().convertToFormat(kBitmap24Format);
    ASSERT_EQ(shown.size(), QSize(60, 40));
    EXPECT_EQ(shown.pixel(7, 9), qRgb(200, 10, 10));
    EXPECT_EQ(shown.pixel(59, 39), qRgb(0, 90, 0));

    widget->resize(80, 30);
    EXPECT_EQ(gWindowSurface.size(), QSize(80, 30));
    EXPECT_EQ(gWindowSurface.pixel(7, 9), qRgb(200, 10, 10));

    // Once the widget is gone, repaint requests do nothing.
    widget.reset();
    fnRepaintWindowRect(QRect(0, 0, 10, 10));
    gWindowSurface = QImage();
}

} // namespace
