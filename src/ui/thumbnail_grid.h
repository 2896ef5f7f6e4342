#pragma once

#include <QImage>
#include <QPoint>
#include <QScrollArea>
#include <QSize>

#include <functional>
#include <string>
#include <vector>

// The scrolling grid of pictures the appearance choosers show: one cell per card back or card set, in
// reading order, a frame around the one the player marked. A press marks a cell, a double click takes it.

// The measures of a grid, in pixels.
struct TGridGeometry {
    // The picture of a cell.
    QSize Tile;
    // From one column / row to the next.
    int ColumnPitch = 0;
    int RowPitch = 0;
    // The smallest left margin, and where the first row starts.
    int Margin = 0;
    int FirstRow = 0;
    // How far below its top a cell answers a press (picture and caption, not the gap below).
    int HitHeight = 0;
    // The caption under the picture starts this far below the cell's top; 0 for a picture that shows its
    // name itself.
    int CaptionTop = 0;
};

// The card backs: 85 x 115 pictures with their names below.
inline constexpr TGridGeometry kCardBackGrid {{85, 115}, 123, 173, 32, 32, 153, 123};
// The card sets: 220 x 170 tiles that carry their names.
inline constexpr TGridGeometry kCardSetGrid {{220, 170}, 246, 194, 20, 20, 170, 0};

// The columns of a grid that wide (at least the margin and one column wide); 1 at least.
int fnGridColumns(const TGridGeometry& grid, int width);
// The left edge of the first column: the columns centred in the width, never nearer the edge than the
// margin.
int fnGridLeft(const TGridGeometry& grid, int width);
// The top-left corner of the cell at that index.
QPoint fnGridCellOrigin(const TGridGeometry& grid, int width, int index);
// The index of the cell that answers a press at the point; -1 for none (a gap, the band below a caption,
// or past the last of `count` cells).
int fnGridCellAt(const TGridGeometry& grid, int width, QPoint point, int count);
// The height the cells need at that width.
int fnGridHeight(const TGridGeometry& grid, int width, int count);

// One cell: what it stands for, its caption and its picture.
struct TThumbnail {
    int Id = 0;
    std::string Name;
    QImage Picture;
};

// Sorts the cells by name, without regard to case, keeping the order of equal names.
void fnSortThumbnailsByName(std::vector<TThumbnail>& entries);

class TThumbnailGrid : public QScrollArea {
public:
    TThumbnailGrid(const TGridGeometry& geometry, QWidget* parent = nullptr);

    void SetEntries(std::vector<TThumbnail> entries);
    const std::vector<TThumbnail>& Entries() const { return mEntries; }
    // The marked cell; -1 for none. The frame shows only while ShowSelection is on.
    void SetSelected(int index);
    int Selected() const { return mSelected; }
    void SetShowSelection(bool show);
    // Scrolls so that the marked cell is in sight.
    void ScrollToSelected();
    // The canvas the cells are painted on (presses and double clicks go there).
    QWidget* Canvas() const { return mCanvas; }

    // Called with the index of a cell pressed or double-clicked (never -1).
    std::function<void(int)> OnPress;
    std::function<void(int)> OnDoubleClick;

protected:
    bool viewportEvent(QEvent* event) override;

private:
    class TCanvas;
    friend class TCanvas;
    void layoutCanvas();

    TGridGeometry mGeometry;
    QWidget* mCanvas = nullptr;
    std::vector<TThumbnail> mEntries;
    int mSelected = -1;
    bool mShowSelection = true;
};
