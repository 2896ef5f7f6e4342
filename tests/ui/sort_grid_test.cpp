/*
 * Checks the sorting, header shortening and cell colours of the sort grid as plain functions
 * first, then the grid widget under simulated header clicks. The function tests hand in rows, let
 * them be sorted in place and read one column back. The click tests share a fixture that fills and
 * shows a small grid before each test, since a click needs a laid-out window to hit the right
 * header section. Clicks within one test build on each other, because the grid remembers its sort
 * column and direction.
 */
#include "ui/sort_grid.h"

#include <QFontMetrics>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The rows of a one-column table, and back.
std::vector<QStringList> column(const QStringList& texts)
{
    // The second cell holds the starting index, so a test can see where rows with equal keys went:
    // "2", "1" becomes {"2", "0"} and {"1", "1"}.
    std::vector<QStringList> rows;
    for (int i = 0; i < texts.size(); ++i)
        rows.push_back({texts[i], QString::number(i)});
    return rows;
}

QStringList texts(const std::vector<QStringList>& rows, int c = 0)
{
    QStringList list;
    // QStringList::value gives an empty string for a row too short to have column c, so a short
    // row shows up as a failed comparison and not as an assertion.
    for (const QStringList& row : rows)
        list.push_back(row.value(c));
    return list;
}

TEST(SortGridRows, SortByWhatTheColumnHolds)
{
    // A single text cell changes how its whole column compares: 10, 9, 100 sorts by value to 9,
    // 10, 100, but with "abc" among them it sorts by characters to 10, 100, 9, abc.
    const struct {
        const char* Name;
        QStringList Texts;
        TSortDirection Direction;
        QStringList Sorted;
    } cases[] = {
        {"numbers", {"10", "9", "100"}, TSortDirection::sdAscending, {"9", "10", "100"}},
        {"one text makes it text", {"10", "9", "100", "abc"}, TSortDirection::sdAscending,
            {"10", "100", "9", "abc"}},
        {"numbers descending", {"10", "9", "100", "33.3"}, TSortDirection::sdDescending,
            {"100", "33.3", "10", "9"}},
        {"an empty cell comes before the numbers", {"5", "", "1"}, TSortDirection::sdAscending,
            {"", "1", "5"}},
        {"text ignores case", {"b", "C", "a"}, TSortDirection::sdAscending, {"a", "b", "C"}},
        {"dates by date", {"3/1/24", "12/5/23", "1/2/24"}, TSortDirection::sdAscending,
            {"12/5/23", "1/2/24", "3/1/24"}},
    };
    // The expected dates need the month read first. Read day first, 3/1/24 would be 3 January and
    // come before 1/2/24.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<QStringList> rows = column(c.Texts);
        fnSortRows(rows, 0, TSortStyle::ssAutomatic, c.Direction, false);
        EXPECT_EQ(texts(rows), c.Sorted);
    }
    QLocale::setDefault(QLocale::system());
}

TEST(SortGridRows, EqualKeysKeepTheirOrderInBothDirections)
{
    // The ones start at rows 1 and 3, the twos at 0, 2 and 4. Descending swaps the two groups but
    // not the order inside them, so reversing an ascending result (4, 2, 0, 3, 1) would fail.
    for (TSortDirection direction : {TSortDirection::sdAscending, TSortDirection::sdDescending}) {
        std::vector<QStringList> rows = column({"2", "1", "2", "1", "2"});
        fnSortRows(rows, 0, TSortStyle::ssAutomatic, direction, false);
        const QStringList expected = direction == TSortDirection::sdAscending
            ? QStringList {"1", "3", "0", "2", "4"}
            : QStringList {"0", "2", "4", "1", "3"};
        EXPECT_EQ(texts(rows, 1), expected);
    }
}

TEST(SortGridRows, AForcedNumericColumnStillOrdersTextsAfterTheNumbers)
{
    std::vector<QStringList> rows = column({"x", "3", "", "b", "1"});
    fnSortRows(rows, 0, TSortStyle::ssNumeric, TSortDirection::sdAscending, false);
    EXPECT_EQ(texts(rows), (QStringList {"", "1", "3", "b", "x"}));
}

TEST(SortGridRows, LongHeadersEndInTwoDotsAndKeepThreeCharacters)
{
    const QFontMetrics metrics(QFont(QStringLiteral("Sans"), 9));
    EXPECT_EQ(fnShortenHeaderText(QStringLiteral("Game"), metrics, 200), QStringLiteral("Game"));
    // The limit is measured with the same metrics because pixel widths depend on the installed
    // font. It equals the width of the expected text, so a text exactly as wide as the limit must
    // count as fitting.
    const QString shortened = fnShortenHeaderText(
        QStringLiteral("Game number"), metrics, metrics.horizontalAdvance(QStringLiteral("Game n..")));
    EXPECT_EQ(shortened, QStringLiteral("Game n.."));
    // Nothing fits into one pixel, so the shortest form is left: one letter and the dots.
    EXPECT_EQ(fnShortenHeaderText(QStringLiteral("Game number"), metrics, 1), QStringLiteral("G.."));
}

TEST(SortGridColors, SchemeOneShadesEvenRowsAndSchemeTwoChequers)
{
    EXPECT_EQ(fnSortGridCellColor(1, 0, 1), QColor(Qt::white));
    EXPECT_EQ(fnSortGridCellColor(1, 3, 2), QColor(0xEC, 0xF3, 0xF9));
    EXPECT_EQ(fnSortGridCellColor(2, 0, 1), QColor(0xFF, 0xFF, 0xC8));
    EXPECT_EQ(fnSortGridCellColor(2, 1, 2), QColor(0xDE, 0xFF, 0xFF));
    EXPECT_FALSE(fnSortGridCellColor(0, 1, 2).isValid());
}

// A grid of names and counts, as the statistics list fills one.
class SortGridClicks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Row 0 is the header and rows 1 to 3 are data. Beta and Gamma share the count 10, which
        // gives the second column a tie.
        mGrid.SetColCount(2);
        mGrid.SetRowCount(4);
        const char* names[] = {"Game", "Beta", "Alpha", "Gamma"};
        const char* counts[] = {"Won", "10", "9", "10"};
        for (int r = 0; r < 4; ++r) {
            mGrid.SetCell(0, r, QString::fromLatin1(names[r]));
            mGrid.SetCell(1, r, QString::fromLatin1(counts[r]));
        }
        mGrid.resize(300, 200);
        mGrid.show();
        // A fatal failure in SetUp keeps the test body from running, so no click goes to a window
        // that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mGrid));
    }

    QStringList names() const
    {
        QStringList list;
        for (int r = 1; r < mGrid.RowCount(); ++r)
            list.push_back(mGrid.Cell(0, r));
        return list;
    }

    // A click on the header of the column, as the player makes it.
    void clickHeader(int column, Qt::MouseButton button = Qt::LeftButton)
    {
        // The click goes to the middle of the section, away from the borders where a press would
        // start resizing, and to the viewport, which receives the header's mouse events.
        QHeaderView* header = mGrid.horizontalHeader();
        const QPoint at(
            header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), button, {}, at);
    }

    TSortGrid mGrid;
};

TEST_F(SortGridClicks, HeaderClicksTurnTheDirectionAndTheRightButtonSortsDescending)
{
    // Each entry starts from the order the one before it left. In the fourth, the counts turn to
    // 10, 10, 9 and Beta stays ahead of Gamma as in the third.
    const struct {
        int Column;
        Qt::MouseButton Button;
        QStringList Names;
    } clicks[] = {
        {0, Qt::LeftButton, {"Gamma", "Beta", "Alpha"}}, // the sort column starts ascending
        {0, Qt::LeftButton, {"Alpha", "Beta", "Gamma"}},
        {1, Qt::LeftButton, {"Alpha", "Beta", "Gamma"}}, // 9, 10, 10: equal keys keep their order
        {1, Qt::LeftButton, {"Beta", "Gamma", "Alpha"}},
        {0, Qt::RightButton, {"Gamma", "Beta", "Alpha"}},
        {0, Qt::RightButton, {"Gamma", "Beta", "Alpha"}},
    };
    for (const auto& c : clicks) {
        clickHeader(c.Column, c.Button);
        EXPECT_EQ(names(), c.Names) << c.Column;
    }
    EXPECT_EQ(mGrid.Cell(0, 0), QStringLiteral("Game")) << "the header row never moves";
}

TEST_F(SortGridClicks, TheCurrentRowStaysOnItsGameAndOneRowIsNotSorted)
{
    // The model does not count the header, so model row 1 is grid row 2. The click sorts
    // descending and moves Alpha to grid row 3, and Row() has to follow it there.
    mGrid.setCurrentIndex(mGrid.model()->index(1, 0)); // Alpha
    clickHeader(0);
    EXPECT_EQ(mGrid.Cell(0, mGrid.Row()), QStringLiteral("Alpha"));

    mGrid.SetRowCount(2);
    mGrid.SetCell(0, 1, QStringLiteral("Zeta"));
    mGrid.SortOptions.SortDirection = TSortDirection::sdAscending;
    clickHeader(1);
    EXPECT_EQ(mGrid.SortOptions.SortDirection, TSortDirection::sdAscending) << "nothing to sort";
}

} // namespace
