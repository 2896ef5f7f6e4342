/*
 * Shows a table of texts and sorts its rows. A release of the mouse on a header section goes to
 * HeaderClicked, which picks the direction, then to SortColumn, which calls fnSortRows once per
 * key column; there the texts become keys that are compared instead of the texts. The model holds
 * the texts, and the view's constructor installs both it and the header. Grid rows count the
 * header as row 0, so grid row r is model row r - 1, and the accessors convert between the two.
 * Changes to the rows or the column count must sit between BeginReset and EndReset.
 */
#include "ui/sort_grid.h"

#include <QDate>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// An empty text sorts before every number or date.
constexpr double kEmptyKey = -999999999999.0;

bool readNumber(const QString& text, double& value)
{
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok;
}

// Gives a date as its Julian day, so that dates compare as plain numbers: 1 January 2000 becomes
// 2451545, the next day 2451546. The default locale's short format is tried first, then its long
// one. On failure the value is left untouched.
bool readDate(const QString& text, double& value)
{
    const QLocale locale;
    QDate date = locale.toDate(text.trimmed(), QLocale::ShortFormat);
    if (!date.isValid())
        date = locale.toDate(text.trimmed(), QLocale::LongFormat);
    if (!date.isValid())
        return false;
    // Two-digit years read within the fifty years on either side of this century's start.
    if (date.year() < 1950)
        date = date.addYears(100);
    value = static_cast<double>(date.toJulianDay());
    return true;
}

// Gives a time as milliseconds after midnight: "1:02:03" becomes 3723000. The fallback pattern
// accepts hours, minutes and seconds when the locale's short format does not match.
bool readTime(const QString& text, double& value)
{
    const QTime time = QLocale().toTime(text.trimmed(), QLocale::ShortFormat);
    const QTime plain = time.isValid() ? time : QTime::fromString(text.trimmed(), QStringLiteral("H:mm:ss"));
    if (!plain.isValid())
        return false;
    value = plain.msecsSinceStartOfDay();
    return true;
}

// What a cell sorts by: its class (0 a value, 1 a text that reads as no value) and then the value or
// the text, so that every pair of cells is ordered and the order is a strict weak ordering.
struct TSortKey {
    int Class = 0;
    double Value = 0;
    QString Text;
};

// Builds the key once per row so that comparisons need no parsing. ssAutomatic must be resolved
// beforehand, because a style that is not matched here ends at the time reader.
TSortKey sortKey(const QString& text, TSortStyle style, bool caseSensitive)
{
    TSortKey key;
    // Case is folded here, so keyLess needs no knowledge of the option.
    key.Text = caseSensitive ? text : text.toLower();
    // With these styles the whole column is class 1, so it is ordered by text alone and "10" comes
    // before "9".
    if (style == TSortStyle::ssNormal || style == TSortStyle::ssExtended) {
        key.Class = 1;
        return key;
    }
    // A blank keeps class 0 and gets a value below the real ones. Times start at 0 for midnight,
    // so -1 is enough for them.
    if (text.trimmed().isEmpty()) {
        key.Value = style == TSortStyle::ssNumeric ? kEmptyKey : -1;
        return key;
    }
    const bool read = style == TSortStyle::ssNumeric ? readNumber(text, key.Value)
        : style == TSortStyle::ssDateTime            ? readDate(text, key.Value)
                                                     : readTime(text, key.Value);
    // After a failed read the content of Value does not matter, since keyLess looks at it for
    // class 0 only.
    key.Class = read ? 0 : 1;
    return key;
}

bool keyLess(const TSortKey& a, const TSortKey& b)
{
    // Mixing classes is settled first: in a numeric column "7" precedes "n/a" whatever the text
    // is. A descending sort swaps the arguments, so there the unread texts lead and the blanks
    // come last.
    if (a.Class != b.Class)
        return a.Class < b.Class;
    if (a.Class == 0)
        return a.Value < b.Value;
    // The comparison goes by byte, not by the locale's alphabet: with case kept, "Z" (0x5A) comes
    // before "a" (0x61).
    return a.Text.toLatin1() < b.Text.toLatin1();
}

// The header row of the grid: bold texts shortened to their columns, and the clicks that sort.
class TSortGridHeader : public QHeaderView {
public:
    explicit TSortGridHeader(TSortGrid* grid)
        : QHeaderView(Qt::Horizontal, grid)
        , mGrid(grid)
    {
        // A header view created by hand is not clickable until told so.
        setSectionsClickable(true);
        setHighlightSections(false);
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
    }

protected:
    // Remembers the pressed section so that the release can tell a click from a drag that ends
    // over another column.
    void mousePressEvent(QMouseEvent* event) override
    {
        mPressed = logicalIndexAt(event->position().toPoint());
        QHeaderView::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The column and the cursor are read before the base handler runs, because that handler
        // ends a resize in progress. The split cursor marks a drag of a section's edge, which must
        // not sort.
        const int column = logicalIndexAt(event->position().toPoint());
        const bool resizing = cursor().shape() == Qt::SplitHCursor;
        QHeaderView::mouseReleaseEvent(event);
        // A position outside the sections gives -1, which would equal an unset mPressed; the test
        // for a negative column keeps such a release from sorting.
        if (!resizing && column >= 0 && column == mPressed)
            mGrid->HeaderClicked(column, event->button() == Qt::RightButton);
        mPressed = -1;
    }
    // Draws the section itself so that the shortened text is only painted; the model keeps the
    // full text.
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = rect;
        option.section = logicalIndex;
        option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        const QString text = model()->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString();
        // The text may use the section's width less 9 pixels: a section of 100 leaves 91.
        option.text = fnShortenHeaderText(text, fontMetrics(), rect.width() - 1 - 8);
        // The painter is shared with the sections drawn next, so changes made by the style are
        // undone afterwards.
        painter->save();
        style()->drawControl(QStyle::CE_Header, &option, painter, this);
        painter->restore();
    }

private:
    TSortGrid* mGrid;
    int mPressed = -1;
};

} // namespace

// Both guesses start as true and a single text that does not fit drops one for good. "3", "", "12"
// stays numeric; "3", "x" loses both and gives plain text. ssTime and ssExtended are not detected,
// so a caller who wants them must ask for them.
TSortStyle fnDetectColumnSortStyle(const QStringList& texts)
{
    bool numeric = true;
    bool dates = true;
    for (const QString& text : texts) {
        if (text.trimmed().isEmpty())
            continue;
        double value = 0;
        numeric = numeric && readNumber(text, value);
        dates = dates && readDate(text, value);
    }
    if (numeric)
        return TSortStyle::ssNumeric;
    return dates ? TSortStyle::ssDateTime : TSortStyle::ssNormal;
}

// Sorts a list of row numbers by the keys and then moves the rows into that order, so whole rows
// are not swapped during the sort.
void fnSortRows(std::vector<QStringList>& rows, int column, TSortStyle style, TSortDirection direction,
    bool caseSensitive)
{
    if (rows.size() < 2 || column < 0)
        return;
    // Detection must come before the keys are built, as they depend on the final style.
    if (style == TSortStyle::ssAutomatic) {
        QStringList texts;
        for (const QStringList& row : rows)
            texts.push_back(row.value(column));
        style = fnDetectColumnSortStyle(texts);
    }
    std::vector<TSortKey> keys;
    for (const QStringList& row : rows)
        keys.push_back(sortKey(row.value(column), style, caseSensitive));
    // After the sort, order[i] is the old place of the row that belongs at i: {2, 0, 1} puts the
    // third row first.
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    const bool descending = direction == TSortDirection::sdDescending;
    // Descending swaps the arguments instead of reversing the result, so rows with equal keys keep
    // their order in both directions. SortColumn relies on this for its secondary columns.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return descending ? keyLess(keys[b], keys[a]) : keyLess(keys[a], keys[b]);
    });
    std::vector<QStringList> sorted;
    sorted.reserve(rows.size());
    // The order is a permutation, so a row is moved from exactly once.
    for (std::size_t i : order)
        sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}

// "Customer" is tried as "Custom..", then "Custo..", and at the narrowest becomes "C..", which is
// returned even if it is still too wide. Texts under three characters are not shortened.
QString fnShortenHeaderText(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width || text.size() < 3)
        return text;
    QString shortened = text.left(text.size() - 2) + QStringLiteral("..");
    // Size minus 3 is the character just before the two dots.
    while (shortened.size() > 3 && metrics.horizontalAdvance(shortened) > width)
        shortened.remove(shortened.size() - 3, 1);
    return shortened;
}

QColor fnSortGridCellColor(int scheme, int column, int row)
{
    const bool oddRow = row % 2 == 1;
    const bool oddColumn = column % 2 == 1;
    switch (scheme) {
    case 0:
        // A default QColor is invalid, which data() turns into an empty answer, leaving the
        // background to the view.
        return {};
    case 1:
        return oddRow ? QColor(Qt::white) : QColor(0xEC, 0xF3, 0xF9);
    case 2:
        // Only this scheme looks at the column: row 1 alternates FFFFC8 and white from column 0,
        // row 2 alternates CCFFCC and DEFFFF.
        if (oddRow)
            return oddColumn ? QColor(Qt::white) : QColor(0xFF, 0xFF, 0xC8);
        return oddColumn ? QColor(0xDE, 0xFF, 0xFF) : QColor(0xCC, 0xFF, 0xCC);
    case 3:
        return oddRow ? QColor(Qt::white) : QColor(0xFF, 0xFF, 0xC8);
    default:
        return QColor(Qt::black);
    }
}

int TSortGridModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(mRows.size());
}

int TSortGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : mColumns;
}

QVariant TSortGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(mRows.size()))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // QStringList::value gives an empty string past the end, so a row may hold fewer texts
        // than there are columns.
        return mRows[static_cast<std::size_t>(index.row())].value(index.column());
    case Qt::BackgroundRole: {
        // The colours count data rows from 1, hence the added one.
        const QColor color = fnSortGridCellColor(mCellsColor, index.column(), index.row() + 1);
        return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::TextAlignmentRole: {
        // Columns beyond the string, and letters other than R and C, are aligned left.
        const QChar letter
            = index.column() < mCellsAlignment.size() ? mCellsAlignment[index.column()] : QChar('L');
        const Qt::Alignment horizontal = letter == QChar('R') ? Qt::AlignRight
            : letter == QChar('C')                            ? Qt::AlignHCenter
                                                              : Qt::AlignLeft;
        return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant TSortGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return mHeader.value(section);
}

TSortGrid::TSortGrid(QWidget* parent)
    : QTableView(parent)
{
    setHorizontalHeader(new TSortGridHeader(this));
    // The model is a member of the grid; setModel does not take ownership of it.
    setModel(&mModel);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(16);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    horizontalHeader()->setStretchLastSection(false);
    // The current row is drawn teal with white text, focused or not.
    QPalette colors = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colors.setColor(group, QPalette::Highlight, QColor(0x00, 0x80, 0x80));
        colors.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    setPalette(colors);
}

// The count includes the header: 5 leaves four data rows, and 1 or less leaves none. Rows that
// remain keep their texts, and added ones start empty.
void TSortGrid::SetRowCount(int rows)
{
    mModel.BeginReset();
    mModel.mRows.resize(static_cast<std::size_t>(std::max(rows - 1, 0)), QStringList());
    mModel.EndReset();
}

// Only the number of shown columns changes; texts stored beyond it stay in their rows. The widths
// are fitted again because the count decides how many designed widths take part.
void TSortGrid::SetColCount(int columns)
{
    mModel.BeginReset();
    mModel.mColumns = std::max(columns, 0);
    mModel.EndReset();
    fitColumns();
}

QString TSortGrid::Cell(int column, int row) const
{
    if (row == 0)
        return mModel.mHeader.value(column);
    if (row < 0 || row >= RowCount())
        return {};
    return mModel.mRows[static_cast<std::size_t>(row - 1)].value(column);
}

// Addresses outside the grid are ignored.
void TSortGrid::SetCell(int column, int row, const QString& text)
{
    if (column < 0 || column >= ColCount() || row < 0 || row >= RowCount())
        return;
    QStringList& cells = row == 0 ? mModel.mHeader : mModel.mRows[static_cast<std::size_t>(row - 1)];
    // Rows grow only when written to: setting column 3 of an empty row first appends four empty
    // texts.
    while (cells.size() <= column)
        cells.push_back(QString());
    cells[column] = text;
    if (row == 0)
        Q_EMIT mModel.headerDataChanged(Qt::Horizontal, column, column);
    else
        Q_EMIT mModel.dataChanged(mModel.index(row - 1, column), mModel.index(row - 1, column));
}

void TSortGrid::SetRows(std::vector<QStringList> rows)
{
    mModel.BeginReset();
    mModel.mRows = std::move(rows);
    mModel.EndReset();
}

int TSortGrid::Row() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

// The style and direction in SortOptions hold for the secondary columns too, but with ssAutomatic
// the style is detected for each key column separately.
void TSortGrid::SortColumn(int column)
{
    if (column < 0 || column >= ColCount())
        return;
    SortOptions.SortCol = column;
    // The key columns apply from the last to the first, each a stable sort, so the sort column decides
    // first and the secondary columns break its ties in their order.
    std::vector<int> keys {column};
    // Entries that are not numbers, lie outside the grid or repeat the sort column are skipped: in
    // a grid of four columns sorted by 1, "3, 1,x" gives the keys 1 and 3.
    for (const QString& part : SecondaryIndex.split(QChar(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int secondary = part.trimmed().toInt(&ok);
        if (ok && secondary != column && secondary >= 0 && secondary < ColCount())
            keys.push_back(secondary);
    }
    // Taken before the reset, which clears the view's current index.
    const int row = Row();
    const QStringList current = row > 0 ? mModel.mRows[static_cast<std::size_t>(row - 1)] : QStringList();
    // The current row is followed by its texts and its place before the sort.
    for (std::size_t i = 0; i < mModel.mRows.size(); ++i)
        mModel.mRows[i].push_back(QString::number(i));
    mModel.BeginReset();
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        fnSortRows(mModel.mRows, *key, SortOptions.SortStyle, SortOptions.SortDirection,
            SortOptions.SortCaseSensitive);
    int newRow = 0;
    for (std::size_t i = 0; i < mModel.mRows.size(); ++i) {
        if (row > 0 && mModel.mRows[i].back().toInt() == row - 1)
            newRow = static_cast<int>(i) + 1;
        // The added place must go from every row before the reset ends, or it would remain as an
        // extra text.
        mModel.mRows[i].pop_back();
    }
    mModel.EndReset();
    // The current index can be set only after EndReset, since the reset would clear it again.
    if (newRow > 0)
        setCurrentIndex(mModel.index(newRow - 1, 0));
    else if (!current.isEmpty() && !mModel.mRows.empty())
        setCurrentIndex(mModel.index(0, 0));
}

void TSortGrid::HeaderClicked(int column, bool descending)
{
    if (RowCount() <= 2) {
        viewport()->update();
        return;
    }
    // Evaluated before the direction is overwritten and before SortColumn stores the new column.
    // On a grid sorted by column 0, left clicks on column 2 give ascending, descending, ascending.
    const bool again
        = column == SortOptions.SortCol && SortOptions.SortDirection == TSortDirection::sdAscending;
    SortOptions.SortDirection
        = descending || again ? TSortDirection::sdDescending : TSortDirection::sdAscending;
    SortColumn(column);
}

void TSortGrid::SetCellsColor(int scheme)
{
    mModel.mCellsColor = scheme;
    // A repaint is enough, because data() reads the scheme each time it is asked.
    viewport()->update();
}

void TSortGrid::SetCellsAlignment(const QString& letters)
{
    mModel.mCellsAlignment = letters;
    viewport()->update();
}

void TSortGrid::SetColumnWidths(const std::vector<int>& widths)
{
    // The designed widths are kept unscaled, so repeated resizing starts from them and rounding
    // does not build up.
    mDesignWidths = widths;
    fitColumns();
}

void TSortGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

// The designed widths, each scaled in proportion so that together they fill the visible width.
void TSortGrid::fitColumns()
{
    // Columns without a designed width are left as they are.
    const int count = std::min(ColCount(), static_cast<int>(mDesignWidths.size()));
    const int sum = std::accumulate(mDesignWidths.begin(), mDesignWidths.begin() + count, 0);
    const int available = viewport()->width() - 1;
    for (int c = 0; c < count; ++c) {
        int width = mDesignWidths[static_cast<std::size_t>(c)];
        // Widths 100 and 300 in 200 available pixels become 50 and 150. Division rounds down, so a
        // few pixels may stay free, while the minimum of 8 can push the total past the visible
        // width. A zero sum or no room leaves the designed widths in force.
        if (m_ResizeColumns && sum > 0 && available > 0)
            width = std::max(width * available / sum, 8);
        setColumnWidth(c, width);
    }
}
