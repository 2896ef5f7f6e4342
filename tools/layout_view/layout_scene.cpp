/*
 * Paints a computed card layout as an image, so that pile positions can be judged by eye. One list
 * of the piles the game uses, built from the layout input, feeds both the drawing and the report
 * of unplaced piles, so a used pile is either drawn or named as missing. Painting goes from back
 * to front: background and bars, dashed band lines, piles, then the text panel. The scene is only
 * read, and its positions must already be computed from the same input.
 */
#include "layout_scene.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QString>

#include <algorithm>

namespace {

struct TScenePile {
    TPileGroup Group;
    int Index;
    std::string Label;
};

// The piles the game uses, with their labels: pile numbers count from 1 as the pile names do.
std::vector<TScenePile> usedPiles(const TLayoutInput& in)
{
    // Stock piles come first, then foundations, tableau and reserves. This is also the painting
    // order, so where two piles overlap the later one covers the earlier.
    std::vector<TScenePile> piles;
    // Indexed by pile number, so it needs at least kStockGroupPiles entries. These labels count
    // from 0, unlike the other groups, where index 0 gives "F1", "T1" or "R1".
    const char* stockNames[] = {"S0 stock", "S1 waste", "S2"};
    for (int i = 0; i < kStockGroupPiles; ++i) {
        if (fnIsPileInUse(in, TPileGroup::Stock, i))
            piles.push_back({TPileGroup::Stock, i, stockNames[i]});
    }
    const std::pair<TPileGroup, const char*> groups[]
        = {{TPileGroup::Foundation, "F"}, {TPileGroup::Tableau, "T"}, {TPileGroup::Reserve, "R"}};
    for (const auto& [group, letter] : groups) {
        for (int i = 0; i < TPilePositions::Capacity(group); ++i) {
            if (fnIsPileInUse(in, group, i))
                piles.push_back({group, i, letter + std::to_string(i + 1)});
        }
    }
    return piles;
}

// Both coordinates must be placed. A pile with only one of them counts as unplaced, which keeps
// drawPile from using a coordinate that holds no position.
bool isOnTable(const TPilePositions& p, const TScenePile& pile)
{
    return TPilePositions::IsPlaced(p.X(pile.Group, pile.Index))
        && TPilePositions::IsPlaced(p.Y(pile.Group, pile.Index));
}

QColor faceColour(TPileGroup group)
{
    switch (group) {
    case TPileGroup::Stock:
        return {0xd8, 0xd8, 0xd8};
    case TPileGroup::Foundation:
        return {0xcf, 0xe3, 0xff};
    case TPileGroup::Tableau:
        return {0xff, 0xff, 0xff};
    case TPileGroup::Reserve:
        return {0xff, 0xf1, 0xb8};
    }
    // Reached only by a value outside the four groups.
    return Qt::white;
}

const char* outcomeText(TLayoutOutcome outcome)
{
    switch (outcome) {
    case TLayoutOutcome::Generic:
        return "generic layouts";
    case TLayoutOutcome::Special:
        return "special layout";
    case TLayoutOutcome::SpecialNotBuilt:
        return "special layout not built yet: nothing placed";
    }
    return "";
}

// Drawn before the piles, so cards cover the lines where they meet.
void drawBands(QPainter& painter, const TLayoutScene& scene, int width)
{
    const TLayoutFrame& f = scene.Result.Frame;
    painter.setPen(QPen(QColor(0x8f, 0xc9, 0x9f), 1, Qt::DashLine));
    painter.setFont(QFont("Sans", 7));
    for (int d = 1; d <= 6; ++d) {
        const int y = f.Band(d);
        painter.drawLine(0, y, width, y);
        painter.drawText(2, y - 2, QString("band %1").arg(d));
    }
}

void drawPile(QPainter& painter, const TLayoutScene& scene, const TScenePile& pile)
{
    const TPilePositions& p = scene.Result.Positions;
    const int w = scene.Input.CardWidth;
    const int h = scene.Input.CardHeight;
    painter.save();
    // A turned pile turns about its card's centre.
    painter.translate(p.X(pile.Group, pile.Index) + w / 2.0, p.Y(pile.Group, pile.Index) + h / 2.0);
    // The origin now lies at the card's centre, so the card is drawn from minus half to plus half
    // its size. A 70 x 100 card at (10, 20) has its centre at (45, 70); turned by 90 degrees it
    // covers x from -5 to 95 and y from 35 to 105.
    painter.rotate(p.Angle(pile.Group, pile.Index));
    const QRectF card(-w / 2.0, -h / 2.0, w, h);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(faceColour(pile.Group));
    painter.drawRoundedRect(card, 3, 3);
    QFont font("Sans");
    // A fifth of the card width within 7 to 16 pixels: width 70 gives 14, width 30 gives 7 instead
    // of 6.
    font.setPixelSize(std::clamp(w / 5, 7, 16));
    painter.setFont(font);
    painter.drawText(card, Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(pile.Label));
    // Drops the shift and turn, which would otherwise add up from pile to pile.
    painter.restore();
}

void drawPanel(QPainter& painter, const TLayoutScene& scene, int width)
{
    const TLayoutInput& in = scene.Input;
    std::string unplaced;
    for (const std::string& name : fnUnplacedPiles(scene))
        unplaced += (unplaced.empty() ? "" : ", ") + name;
    // Each arg call fills the lowest numbered marker still left, so the calls must keep the order
    // of the numbers in the text.
    const QStringList lines = {
        QString::fromStdString(scene.Title),
        QString(
            "codes: stock %1 (%2)  foundations %3 (%4)  tableau %5 (%6)  reserves %7 (%8)  fifth %9 (%10)")
            .arg(QString::fromStdString(in.StockGroupCode))
            .arg(in.StockGroupCount)
            .arg(QString::fromStdString(in.FoundationCode))
            .arg(in.FoundationCount)
            .arg(QString::fromStdString(in.TableauCode))
            .arg(in.TableauCount)
            .arg(QString::fromStdString(in.ReserveCode))
            .arg(in.ReserveCount)
            .arg(QString::fromStdString(in.FifthGroupCode))
            .arg(in.FifthGroupCount),
        QString("card %1 %2 x %3  window %4 x %5 (client %6 x %7)  %8")
            .arg(QChar(in.CardSizeLetter))
            .arg(in.CardWidth)
            .arg(in.CardHeight)
            .arg(in.FormWidth)
            .arg(in.FormHeight)
            .arg(in.ClientWidth)
            .arg(in.ClientHeight)
            .arg(outcomeText(scene.Result.Outcome)),
        QString("unplaced: %1").arg(unplaced.empty() ? QString("none") : QString::fromStdString(unplaced)),
    };
    QFont font("Sans");
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Four lines of 16 pixels from y = 4 end at 68, just inside the bar's minimum height of 70. A
    // fifth line would need a taller bar.
    int y = 4;
    for (const QString& line : lines) {
        painter.drawText(QRect(6, y, width - 12, 16), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += 16;
    }
}

} // namespace

// Keeps the order of usedPiles and is empty when every used pile has a place. Piles the game does
// not use are not reported.
std::vector<std::string> fnUnplacedPiles(const TLayoutScene& scene)
{
    std::vector<std::string> names;
    for (const TScenePile& pile : usedPiles(scene.Input)) {
        if (!isOnTable(scene.Result.Positions, pile))
            names.push_back(pile.Label);
    }
    return names;
}

QImage fnDrawLayoutScene(const TLayoutScene& scene)
{
    const TLayoutInput& in = scene.Input;
    // The minimum size leaves room for the panel and a valid image even when the client area is
    // tiny or zero.
    const int width = std::max(in.ClientWidth, 200);
    const int height = std::max(in.ClientHeight, 150);
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(0x1f, 0x6b, 0x3a));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(0, 0, width, std::max(in.AreaTop, 70), QColor(0xc8, 0xcf, 0xd8));
    if (in.StatusBarHeight > 0)
        painter.fillRect(0, in.AreaBottom, width, in.StatusBarHeight, QColor(0xc8, 0xcf, 0xd8));
    drawBands(painter, scene, width);
    for (const TScenePile& pile : usedPiles(in)) {
        if (isOnTable(scene.Result.Positions, pile))
            drawPile(painter, scene, pile);
    }
    // Painted last so that a pile reaching into the top bar cannot hide the text.
    drawPanel(painter, scene, width);
    return image;
}
