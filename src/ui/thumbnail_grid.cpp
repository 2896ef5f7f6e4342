/*
 * Lays out, paints and hit-tests a scrolling grid of captioned pictures. The free functions hold
 * the cell arithmetic, so painting, mouse hits, scrolling and the canvas height agree as long as
 * they are given the same width, the canvas's. The scroll area keeps the entries and the
 * selection; its inner canvas reads them through a reference and reports presses through the
 * callbacks. A press does not move the selection by itself: that takes a call of SetSelected.
 */
#include "ui/thumbnail_grid.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>

namespace {

const QColor kGridColour(251, 251, 249);
const QColor kFrameColour(51, 102, 204);
// Names longer than this do not fit under a card back; the pointer resting on them shows them whole.
constexpr int kLongName = 42;
// Names of this many characters get a slightly wider caption.
constexpr int kWideCaption = 30;
constexpr int kCaptionHeight = 27;

} // namespace

int fnGridColumns(const TGridGeometry& grid, int width)
{
    // Only whole pitches count: for the card backs a width of 600 gives 600 / 123 = 4 columns. A
    // width of 0 is raised to 155 and still gives 1, so callers may divide by the result.
    return std::max(1, std::max(width, grid.Margin + grid.ColumnPitch) / grid.ColumnPitch);
}

int fnGridLeft(const TGridGeometry& grid, int width)
{
    // The gap after the last column counts as part of the block. Card backs at width 600: (600 - 4
    // * 123) / 2 = 54; at width 500 the half is 4, so the margin of 32 wins.
    return std::max(grid.Margin, (width - fnGridColumns(grid, width) * grid.ColumnPitch) / 2);
}

QPoint fnGridCellOrigin(const TGridGeometry& grid, int width, int index)
{
    const int columns = fnGridColumns(grid, width);
    // Card backs at width 600, index 5: column 1, row 1, so x = 54 + 123 = 177 and y = 32 + 173 =
    // 205.
    return {fnGridLeft(grid, width) + (index % columns) * grid.ColumnPitch,
        grid.FirstRow + (index / columns) * grid.RowPitch};
}

int fnGridCellAt(const TGridGeometry& grid, int width, QPoint point, int count)
{
    const int columns = fnGridColumns(grid, width);
    const int dx = point.x() - fnGridLeft(grid, width);
    const int dy = point.y() - grid.FirstRow;
    // This must come before the divisions: they round towards zero, so a point slightly left of or
    // above the cells would otherwise count as column or row 0.
    if (dx < 0 || dy < 0)
        return -1;
    const int column = dx / grid.ColumnPitch;
    const int row = dy / grid.RowPitch;
    // Without the column test a point right of the last column would yield the index of a cell in
    // the next row.
    if (column >= columns || dx % grid.ColumnPitch > grid.Tile.width() || dy % grid.RowPitch > grid.HitHeight)
        return -1;
    // The last row may be partly filled, so a well-placed point can still lie past the last cell.
    const int index = row * columns + column;
    return index < count ? index : -1;
}

int fnGridHeight(const TGridGeometry& grid, int width, int count)
{
    const int columns = fnGridColumns(grid, width);
    // Rounds the rows up: 9 card backs in 4 columns take 12 / 4 = 3 rows, 3 * 173 + 32 = 551
    // pixels. With no cells only FirstRow remains.
    return (count + columns - 1) / columns * grid.RowPitch + grid.FirstRow;
}

void fnSortThumbnailsByName(std::vector<TThumbnail>& entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const TThumbnail& a, const TThumbnail& b) {
        return QString::fromLatin1(a.Name.c_str())
                   .compare(QString::fromLatin1(b.Name.c_str()), Qt::CaseInsensitive)
            < 0;
    });
}

// Uses the grid's private state directly, so it must not outlive the grid; setWidget makes the
// grid its owner.
class TThumbnailGrid::TCanvas : public QWidget {
public:
    explicit TCanvas(TThumbnailGrid& grid)
        : mGrid(grid)
    {
        setObjectName(QStringLiteral("imgList"));
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), kGridColour);
        const TGridGeometry& g = mGrid.mGeometry;
        QFont font(QStringLiteral("Tahoma"));
        font.setPointSize(8);
        painter.setFont(font);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < static_cast<int>(mGrid.mEntries.size()); ++i) {
            const TThumbnail& entry = mGrid.mEntries[static_cast<std::size_t>(i)];
            const QPoint at = fnGridCellOrigin(g, width(), i);
            if (mGrid.mShowSelection && i == mGrid.mSelected) {
                // With a caption the frame reaches 38 + 6 pixels below the picture. For a card
                // back that is 159 below the cell's top, past the caption's end at 150 and short
                // of the next row's frame at 167.
                const QRectF frame = QRectF(at, g.Tile).adjusted(-6, -6, 6, (g.CaptionTop > 0 ? 38 : 0) + 6);
                QPainterPath path;
                path.addRoundedRect(frame, 6, 6);
                painter.fillPath(
                    path, QColor(kFrameColour.red(), kFrameColour.green(), kFrameColour.blue(), 48));
                painter.setPen(QPen(kFrameColour, 2));
                painter.drawPath(path);
            }
            painter.drawImage(at, entry.Picture);
            if (g.CaptionTop > 0) {
                const int widen = entry.Name.size() < kWideCaption ? 5 : 8;
                const QRect caption(
                    at.x() - widen, at.y() + g.CaptionTop, g.Tile.width() + 2 * widen, kCaptionHeight);
                painter.setPen(Qt::black);
                painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                    QString::fromLatin1(entry.Name.c_str()));
            }
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const int index = cellAt(event->position().toPoint());
        // OnPress may be unset, and calling an empty std::function throws.
        if (event->button() == Qt::LeftButton && index >= 0 && mGrid.OnPress)
            mGrid.OnPress(index);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // Qt sends this event in place of the second press, so a double click runs OnPress once
        // and then OnDoubleClick.
        const int index = cellAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && index >= 0 && mGrid.OnDoubleClick)
            mGrid.OnDoubleClick(index);
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(event);
            const int index = cellAt(help->pos());
            if (index >= 0 && mGrid.mEntries[static_cast<std::size_t>(index)].Name.size() > kLongName)
                QToolTip::showText(help->globalPos(),
                    QString::fromLatin1(mGrid.mEntries[static_cast<std::size_t>(index)].Name.c_str()), this);
            else
                QToolTip::hideText();
            // Handled whether or not a tip was shown, so the base class adds none of its own.
            return true;
        }
        return QWidget::event(event);
    }

private:
    int cellAt(QPoint point) const
    {
        return fnGridCellAt(mGrid.mGeometry, width(), point, static_cast<int>(mGrid.mEntries.size()));
    }

    TThumbnailGrid& mGrid;
};

TThumbnailGrid::TThumbnailGrid(const TGridGeometry& geometry, QWidget* parent)
    : QScrollArea(parent)
    , mGeometry(geometry)
    , mCanvas(new TCanvas(*this))
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // layoutCanvas sizes the canvas itself, from the viewport's width and the number of rows.
    setWidgetResizable(false);
    setWidget(mCanvas);
    setBackgroundRole(QPalette::Base);
}

void TThumbnailGrid::SetEntries(std::vector<TThumbnail> entries)
{
    mEntries = std::move(entries);
    // The old index belongs to the replaced list.
    mSelected = -1;
    layoutCanvas();
}

void TThumbnailGrid::SetSelected(int index)
{
    // Anything out of range becomes -1, so ScrollToSelected needs to test only for a negative
    // index.
    mSelected = index >= 0 && index < static_cast<int>(mEntries.size()) ? index : -1;
    mCanvas->update();
}

void TThumbnailGrid::SetShowSelection(bool show)
{
    mShowSelection = show;
    mCanvas->update();
}

void TThumbnailGrid::ScrollToSelected()
{
    if (mSelected < 0)
        return;
    const QPoint at = fnGridCellOrigin(mGeometry, mCanvas->width(), mSelected);
    // Aims at the middle of the row with a margin of half a row plus FirstRow; for card backs this
    // covers from 32 pixels above the cell to 204 below its top.
    ensureVisible(at.x(), at.y() + mGeometry.RowPitch / 2, 0, mGeometry.RowPitch / 2 + mGeometry.FirstRow);
}

bool TThumbnailGrid::viewportEvent(QEvent* event)
{
    // The cells fill the width the scroll bar leaves them, whether it comes or goes.
    if (event->type() == QEvent::Resize)
        layoutCanvas();
    return QScrollArea::viewportEvent(event);
}

void TThumbnailGrid::layoutCanvas()
{
    const int width = viewport()->width();
    // At least as tall as the viewport, so the grid colour also fills the space below a few cells.
    mCanvas->resize(width,
        std::max(fnGridHeight(mGeometry, width, static_cast<int>(mEntries.size())), viewport()->height()));
    mCanvas->update();
}
