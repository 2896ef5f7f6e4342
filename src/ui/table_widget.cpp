#include "ui/table_widget.h"

#include "interaction/table_events.h"
#include "interaction/table_mouse.h"
#include "rendering/surfaces.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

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

void TTableWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect area = event->rect();
    painter.fillRect(area, Qt::black);
    painter.drawImage(
        area.intersected(gWindowSurface.rect()), gWindowSurface, area.intersected(gWindowSurface.rect()));
}

void TTableWidget::resizeEvent(QResizeEvent* event)
{
    fnResizeWindowSurface(event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

void TTableWidget::leaveEvent(QEvent* event)
{
    fnTableMouseLeave();
    QWidget::leaveEvent(event);
}
