#pragma once

// The program's sortable string grid: a table of texts under one header row, sorted by a click on a
// column's header. The kind of a column's texts (numbers, dates or plain text) is found from the
// texts themselves; sorting is stable, so rows with equal keys keep their order, and further columns
// may break ties. Data rows are coloured alternately by a colour scheme, columns aligned by one
// letter each, and a header text too wide for its column is shortened with "..".

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStringList>
#include <QTableView>

#include <vector>

enum class TSortStyle { ssAutomatic, ssNormal, ssNumeric, ssExtended, ssDateTime, ssTime };
enum class TSortDirection { sdAscending, sdDescending };

struct TSortOptions {
    TSortStyle SortStyle = TSortStyle::ssAutomatic;
    bool SortCaseSensitive = false;
    int SortCol = 0;
    TSortDirection SortDirection = TSortDirection::sdAscending;
};

// The style that sorts the texts of a column: numeric when every text that is not blank reads as a
// number (also when there is none), else date when every one reads as a date of the locale's short
// format, else plain text.
TSortStyle fnDetectColumnSortStyle(const QStringList& texts);

// Sorts the rows by the texts of `column` in the style (ssAutomatic detects it from the column),
// stably in both directions. Numbers and dates compare by value, an empty text before every value; a
// text that reads as neither comes after the values, in text order. Texts compare without regard to
// case unless `caseSensitive`.
void fnSortRows(std::vector<QStringList>& rows, int column, TSortStyle style, TSortDirection direction,
    bool caseSensitive);

// The header text as it fits `width` pixels: unchanged when it fits, else its last two characters
// become ".." and one character before them goes at a time until it fits or three characters are
// left.
QString fnShortenHeaderText(const QString& text, const QFontMetrics& metrics, int width);

// The background of a data cell in a colour scheme (rows and columns counted from 1 for the first
// data row and from 0 for the first column); an invalid colour leaves the cell as the view paints it.
QColor fnSortGridCellColor(int scheme, int column, int row);

// The texts of the grid. Row 0 is the header, rows 1 .. RowCount() - 1 the data rows (as the cells of
// the grid are addressed); the view shows the header row as its column headers.
class TSortGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    int mColumns = 0;
    QStringList mHeader;
    std::vector<QStringList> mRows;
    int mCellsColor = 2;
    QString mCellsAlignment;

    // A change of the rows or columns goes between these two.
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
};

class TSortGrid : public QTableView {
public:
    explicit TSortGrid(QWidget* parent = nullptr);

    // The whole grid, header row included (row 0).
    int RowCount() const { return static_cast<int>(mModel.mRows.size()) + 1; }
    int ColCount() const { return mModel.mColumns; }
    void SetRowCount(int rows);
    void SetColCount(int columns);
    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString& text);
    // Replaces every data row at once (a grid of thousands of rows is filled in one step).
    void SetRows(std::vector<QStringList> rows);
    // The current data row (1-based), 0 when none.
    int Row() const;

    // Sorts the data rows by the column (first) and the secondary columns (ties), in the direction of
    // the sort options, and keeps the current row on the row it was on.
    void SortColumn(int column);
    // A header click: the sort column clicked again turns ascending into descending, any other column
    // sorts ascending; `descending` (the right button) always sorts descending. A grid with at most one
    // data row is only refreshed.
    void HeaderClicked(int column, bool descending);

    TSortOptions SortOptions;
    // Comma-separated column numbers that break ties of the sort column, in their order.
    QString SecondaryIndex;
    // Scale the columns to fill the grid's width.
    bool m_ResizeColumns = true;

    void SetCellsColor(int scheme);
    int CellsColor() const { return mModel.mCellsColor; }
    // One letter per column: "L" left, "R" right, "C" centred.
    void SetCellsAlignment(const QString& letters);
    // The designed widths of the columns, which the grid's width scales.
    void SetColumnWidths(const std::vector<int>& widths);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitColumns();

    TSortGridModel mModel;
    std::vector<int> mDesignWidths;
};
