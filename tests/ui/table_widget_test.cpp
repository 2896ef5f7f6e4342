#include "ui/table_widget.h"

#include "foundation/bitmap_filters.h"
#include "rendering/surfaces.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QTest>

#include <memory>

namespace {

TEST(TableWidget, ShowsTheWindowSurfaceAtItsOwnSizeAndServesRepaintsWhileItLives)
{
    auto widget = std::make_unique<TTableWidget>();
    // A resize before the window is on screen makes no surface: the first painting fits it, once.
    widget->resize(60, 40);
    EXPECT_NE(gWindowSurface.size(), QSize(60, 40));
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
    widget->repaint();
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

// Counts the paint events of the widget it watches.
class TPaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

// The table shows no focus: taking or losing it (as at the window's first activation) repaints nothing.
TEST(TableWidget, TakingOrLosingTheFocusRepaintsNothing)
{
    QWidget window;
    auto* table = new TTableWidget(&window);
    table->setFocusPolicy(Qt::StrongFocus);
    auto* other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    table->setGeometry(0, 0, 60, 40);
    other->setGeometry(70, 0, 20, 20);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    // The paintings of the show are over before the counting starts.
    QTest::qWait(20);
    TPaintCounter counter;
    table->installEventFilter(&counter);

    table->setFocus();
    QTest::qWait(20);
    EXPECT_TRUE(table->hasFocus());
    other->setFocus();
    QTest::qWait(20);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(counter.Paints, 0);
    gWindowSurface = QImage();
}

} // namespace
