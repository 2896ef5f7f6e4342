#include "ui/status_bars.h"

#include "engine/startup.h"
#include "engine/status_bar.h"
#include "foundation/files.h"
#include "ui/fonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <vector>

namespace {

constexpr std::array<const char*, 5> kPanelHints {
    "Type of card pile", "Number of piles", "Number of cards", "Rule", "Number of redeals"};

QImage fnStatusIcon(const std::string& name)
{
    if (name.empty() || gGraphicsModule == 0)
        return {};
    return fnLoadBitmapResource(gGraphicsModule, name);
}

} // namespace

std::string fnStatusPanelHint(int x, const std::array<int, kStatusPanelCount>& widths)
{
    int right = 0;
    for (int i = 0; i < kStatusPanelCount; ++i) {
        right += widths[static_cast<std::size_t>(i)];
        if (right >= x)
            return i < static_cast<int>(kPanelHints.size()) ? kPanelHints[static_cast<std::size_t>(i)] : "";
    }
    return {};
}

TStatusBarWidget::TStatusBarWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sbStatusBar"));
    setFont(fnDesignFont());
    setMouseTracking(true);
    setMinimumHeight(kStatusBarMinHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TStatusBarWidget::SetPanelWidths(const std::array<int, kStatusPanelCount>& widths)
{
    mWidths = widths;
    update();
}

QRect TStatusBarWidget::PanelRect(int index) const
{
    if (index < 0 || index >= kStatusPanelCount)
        return {};
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += mWidths[static_cast<std::size_t>(i)];
    return QRect(left, 0, mWidths[static_cast<std::size_t>(index)], height());
}

QSize TStatusBarWidget::sizeHint() const
{
    return QSize(640, std::max(kStatusBarMinHeight, fontMetrics().height() + 4));
}

void TStatusBarWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Button);
    painter.fillRect(rect(), face);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width(), 0);
    for (int i = 0; i < kStatusPanelCount; ++i) {
        const QRect panel = PanelRect(i);
        if (i + 1 < kStatusPanelCount) {
            painter.setPen(palette().color(QPalette::Mid));
            painter.drawLine(panel.right(), 2, panel.right(), height() - 3);
        }
        DrawPanel(painter, i, panel);
    }
}

void TStatusBarWidget::DrawPanel(QPainter& painter, int index, const QRect& rect) const
{
    if (index >= kPileHintPanels)
        return;
    const std::string& text = gStatusPanelTexts[static_cast<std::size_t>(index)];
    const QFontMetrics metrics = painter.fontMetrics();
    const int baseline = rect.top() + (rect.height() + metrics.ascent() - metrics.descent()) / 2;
    painter.setPen(palette().color(QPalette::WindowText));
    const QString shown = QString::fromLatin1(text.data(), static_cast<int>(text.size()));
    switch (index) {
    case 0: {
        int x = rect.left() + 2;
        const QImage icon = fnStatusIcon(fnPileStatusIconName(text));
        if (!icon.isNull()) {
            painter.drawImage(x, rect.top() + (rect.height() - 13) / 2 - 1, icon);
            x += icon.width() + 3;
        }
        painter.drawText(x, baseline, shown);
        break;
    }
    case 1:
        painter.drawText(
            rect.left() + (rect.width() - metrics.horizontalAdvance(shown)) / 2, baseline, shown);
        break;
    case 3: {
        std::vector<TSuitTextRun> runs;
        fnSplitTextWithSuits(text, false, runs);
        int x = rect.left() + 2;
        for (const TSuitTextRun& run : runs) {
            if (!run.Icon.empty()) {
                const QImage icon = fnStatusIcon(run.Icon);
                if (!icon.isNull()) {
                    painter.drawImage(x, rect.top() + (rect.height() - 9) / 2, icon);
                    x += icon.width() + 1;
                }
                continue;
            }
            const QString part = QString::fromLatin1(run.Text.data(), static_cast<int>(run.Text.size()));
            painter.drawText(x, baseline, part);
            x += metrics.horizontalAdvance(part);
        }
        break;
    }
    default:
        painter.drawText(rect.left() + 3, baseline, shown);
        break;
    }
}

void TStatusBarWidget::mouseMoveEvent(QMouseEvent* event)
{
    setToolTip(QString::fromLatin1(fnStatusPanelHint(event->position().toPoint().x(), mWidths).c_str()));
    QWidget::mouseMoveEvent(event);
}

void TStatusBarWidget::resizeEvent(QResizeEvent* event)
{
    update();
    QWidget::resizeEvent(event);
}
