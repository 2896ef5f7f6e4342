#include "ui/table_widget.h"

#include "interaction/table_events.h"
#include "interaction/table_mouse.h"
#include "rendering/surfaces.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QWindow>

TTableWidget::TTableWidget(QWidget* parent)
    : QWidget(parent)
{
    // The widget covers every pixel it owns with the window surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    fnResizeWindowSurface(width(), height());
    fnSetRepaintHandler([this](const QRect& rect) { repaint(rect); });
}

TTableWidget::~TTableWidget()
{
    fnSetRepaintHandler({});
}

bool TTableWidget::event(QEvent* event)
{
    return fnRouteTableEvent(event) || QWidget::event(event);
}

void TTableWidget::FitWindowSurface()
{
    fnResizeWindowSurface(width(), height());
}

void TTableWidget::paintEvent(QPaintEvent* event)
{
    if (gWindowSurface.size() != size())
        FitWindowSurface();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect area = event->rect();
    const QRect shown = area.intersected(gWindowSurface.rect());
    painter.drawImage(shown, gWindowSurface, shown);
    // Black only where the window surface does not reach (while it has not followed a resize yet):
    // filling the whole area first would paint every pixel twice.
    for (const QRect& rest : QRegion(area).subtracted(shown))
        painter.fillRect(rest, Qt::black);
}

void TTableWidget::resizeEvent(QResizeEvent* event)
{
    const QWindow* shown = window()->windowHandle();
    if (shown != nullptr && shown->isExposed())
        fnResizeWindowSurface(event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

void TTableWidget::focusInEvent(QFocusEvent*) {}

void TTableWidget::focusOutEvent(QFocusEvent*) {}

void TTableWidget::leaveEvent(QEvent* event)
{
    fnTableMouseLeave();
    QWidget::leaveEvent(event);
}
