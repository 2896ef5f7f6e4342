/*
 * Gathers the generated pictures into titled sections and paints them on one large sheet with
 * their names. Each section picks entries from a bundle by type and name, decodes and scales them,
 * and keeps them in memory, because the sheet's size can only be worked out once all pictures are
 * known. The layout then runs twice, first to measure the height and then to paint. Both runs must
 * break rows and add gaps by the same rules, or sections would overlap or be cut off.
 */
#include "art/card_contact_sheet.h"
#include "art/icon_files.h"
#include "art/table_art.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <vector>

// An overview of the generated art for a person to look at: sections of pictures in rows, each with
// its resource name below it.

namespace {

constexpr int kSheetWidth = 1800;
constexpr int kGap = 12;
constexpr int kLabelHeight = 14;

struct SheetItem {
    QString label;
    QImage image;
};

struct SheetSection {
    QString title;
    std::vector<SheetItem> items;
};

QImage scaledBy(const QImage& image, double factor)
{
    if (factor == 1.0) {
        return image;
    }
    // At least one pixel each way, since a size of zero would give a null image.
    const QSize size(qMax(1, qRound(image.width() * factor)), qMax(1, qRound(image.height() * factor)));
    // Enlargements stay blocky so that single pixels of small pictures can be judged.
    return image.scaled(
        size, Qt::IgnoreAspectRatio, factor > 1.0 ? Qt::FastTransformation : Qt::SmoothTransformation);
}

// Every image entry of the bundle whose type and name pass the test, in name order, scaled.
void collect(SheetSection& section, const ArtOutput& bundle,
    const std::function<bool(const ArtEntry&)>& wanted, const std::function<double(const QImage&)>& factor)
{
    // Pointers are sorted instead of entries, which avoids copying the picture data. The bundle
    // must not change until the loop below is done.
    std::vector<const ArtEntry*> chosen;
    for (const ArtEntry& entry : bundle.entries()) {
        if (wanted(entry)) {
            chosen.push_back(&entry);
        }
    }
    std::sort(
        chosen.begin(), chosen.end(), [](const ArtEntry* a, const ArtEntry* b) { return a->name < b->name; });
    for (const ArtEntry* entry : chosen) {
        // Data that cannot be decoded as an image is left out of the sheet without a message.
        QImage image = QImage::fromData(entry->data);
        if (image.isNull()) {
            continue;
        }
        // The factor is chosen from the original size, before any scaling.
        const double scale = factor(image);
        // The conversion gives a format that a painter can draw on, which the red dot below needs;
        // indexed images, for one, cannot be painted on.
        image = scaledBy(image, scale).convertToFormat(QImage::Format_ARGB32);
        QPoint hotspot;
        if (entry->type == "CURSOR" && fnCursorHotspot(entry->data, hotspot)) {
            // The hot spot as a red dot, to check that it sits where the cursor points.
            QPainter painter(&image);
            // One source pixel becomes a square of the scaled size: at factor 2 a hot spot at 3,5
            // is marked by a 2 x 2 square at 6,10.
            painter.fillRect(QRectF(hotspot.x() * scale, hotspot.y() * scale, scale, scale), Qt::red);
        }
        section.items.push_back({QString::fromStdString(entry->name), image});
    }
}

// The type must match exactly, while the name prefix ignores case.
bool startsWith(const ArtEntry& entry, const char* type, const char* prefix)
{
    return entry.type == type
        && QString::fromStdString(entry.name).startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

// Repeats the row breaking of the painting loop without drawing, so a change to either must be
// made in both. The height is made up of 24 for the title, then picture height, label and gap for
// each row. An empty section still takes 24 + 14 + 12 = 50.
int sectionHeight(const SheetSection& section, int sheetWidth)
{
    int x = kGap;
    int rowHeight = 0;
    int height = 24;
    for (const SheetItem& item : section.items) {
        // The second condition keeps a picture that is too wide from leaving an empty row before
        // it.
        if (x + item.image.width() > sheetWidth - kGap && x > kGap) {
            height += rowHeight + kLabelHeight + kGap;
            x = kGap;
            rowHeight = 0;
        }
        // Narrow pictures still advance by 40 plus the gap to leave room for their names. A
        // 16-pixel icon takes 52, so a sheet 1800 wide holds 34 in a row.
        x += qMax(item.image.width(), 40) + kGap;
        rowHeight = qMax(rowHeight, item.image.height());
    }
    return height + rowHeight + kLabelHeight + kGap;
}

} // namespace

QImage fnDrawContactSheet(const ArtOutput& qel, const ArtOutput& qel2)
{
    std::vector<SheetSection> sections;
    const auto one = [](const QImage&) { return 1.0; };

    // The cards as the program composes them: the raw sheets carry no indexes, so they would
    // not show what a player sees.
    SheetSection cards {
        QStringLiteral("Cards with their indexes: default set at sizes Z, B and N, and more"), {}};
    cards.items.push_back({QStringLiteral("cards as the program shows them"), fnDrawCardContactSheet(qel)});
    sections.push_back(cards);

    SheetSection backs {QStringLiteral("Card backs (Z)"), {}};
    collect(
        backs, qel, [](const ArtEntry& e) { return startsWith(e, "BITMAP", "DZ"); }, one);
    sections.push_back(backs);

    SheetSection smallBacks {QStringLiteral("Card backs (B, N) and deck markers"), {}};
    collect(
        smallBacks, qel,
        [](const ArtEntry& e) {
            return startsWith(e, "BITMAP", "DB") || startsWith(e, "BITMAP", "DN")
                || startsWith(e, "BITMAP", "DS");
        },
        one);
    sections.push_back(smallBacks);

    SheetSection backgrounds {QStringLiteral("Backgrounds"), {}};
    collect(
        backgrounds, qel, [](const ArtEntry& e) { return startsWith(e, "RCDATA", "B"); },
        [](const QImage& image) { return image.width() > 600 ? 560.0 / image.width() : 1.0; });
    sections.push_back(backgrounds);

    SheetSection markers {QStringLiteral("Pile markers"), {}};
    collect(
        markers, qel, [](const ArtEntry& e) { return startsWith(e, "BITMAP", "WZ"); }, one);
    sections.push_back(markers);

    SheetSection small {
        QStringLiteral("Panels, suit and status icons, other pictures (small ones doubled)"), {}};
    collect(
        small, qel,
        [](const ArtEntry& e) {
            // The excluded prefixes are pictures shown in other sections or raw card art, so this
            // section catches every other bitmap, including newly added ones.
            return e.type == "BITMAP" && !startsWith(e, "BITMAP", "WZ") && !startsWith(e, "BITMAP", "D")
                && !startsWith(e, "BITMAP", "C") && !startsWith(e, "BITMAP", "crd_");
        },
        [](const QImage& image) { return image.width() <= 40 ? 2.0 : 1.0; });
    sections.push_back(small);

    SheetSection cursors {QStringLiteral("Cursors and program icon (doubled)"), {}};
    collect(
        cursors, qel, [](const ArtEntry& e) { return e.type == "CURSOR" || e.type == "ICON"; },
        [](const QImage& image) { return image.width() <= 64 ? 2.0 : 0.5; });
    sections.push_back(cursors);

    SheetSection icons {QStringLiteral("Command icons"), {}};
    collect(
        icons, qel2, [](const ArtEntry& e) { return e.type == "ICON"; }, one);
    sections.push_back(icons);

    SheetSection icons2 {QStringLiteral("Command icons, doubled"), {}};
    collect(
        icons2, qel2,
        [](const ArtEntry& e) {
            return e.type == "ICON"
                && QString::fromStdString(e.name).contains(QLatin1String("16X16"), Qt::CaseInsensitive);
        },
        [](const QImage&) { return 2.0; });
    sections.push_back(icons2);

    // The sheet widens for a picture wider than the usual width, so that nothing is cut.
    int sheetWidth = kSheetWidth;
    for (const SheetSection& section : sections) {
        for (const SheetItem& item : section.items) {
            // A gap on both sides is exactly what the row test needs to let the widest picture
            // fit. This must come before the heights, because the row breaks depend on the final
            // width.
            sheetWidth = qMax(sheetWidth, item.image.width() + 2 * kGap);
        }
    }
    int height = kGap;
    for (const SheetSection& section : sections) {
        height += sectionHeight(section, sheetWidth);
    }
    QImage sheet(sheetWidth, height, QImage::Format_RGB32);
    sheet.fill(QColor(0xb4, 0xb9, 0xb4));
    QPainter painter(&sheet);
    QFont titleFont(QStringLiteral("DejaVu Sans"));
    titleFont.setPixelSize(15);
    titleFont.setBold(true);
    QFont labelFont(QStringLiteral("DejaVu Sans"));
    labelFont.setPixelSize(9);
    int y = kGap;
    for (const SheetSection& section : sections) {
        painter.setFont(titleFont);
        painter.setPen(Qt::black);
        // The y value is the text's baseline, so the title stands above it within the 24 pixels
        // reserved.
        painter.drawText(kGap, y + 15, section.title);
        int top = y + 24;
        int x = kGap;
        int rowHeight = 0;
        painter.setFont(labelFont);
        for (const SheetItem& item : section.items) {
            if (x + item.image.width() > sheetWidth - kGap && x > kGap) {
                top += rowHeight + kLabelHeight + kGap;
                x = kGap;
                rowHeight = 0;
            }
            painter.drawImage(x, top, item.image);
            painter.drawText(
                QRect(x - 4, top + item.image.height() + 1, qMax(item.image.width(), 40) + 8, kLabelHeight),
                Qt::AlignHCenter | Qt::AlignTop, item.label);
            x += qMax(item.image.width(), 40) + kGap;
            rowHeight = qMax(rowHeight, item.image.height());
        }
        // Moves past the whole section, including its last row, which the loop above never adds to
        // the top position.
        y += sectionHeight(section, sheetWidth);
    }
    return sheet;
}
