/*
 * Labels the piles of the table with a name and a card count. fnPilesInfoLabels collects position,
 * name and count for each pile from the rules, the pile lines and the layout; fnDrawPilesInfo then
 * draws the labels one by one. Names start from a table of pile kinds, may be replaced by the
 * game's own name from the pile hints, and are shortened last. Positions are turned into window
 * coordinates while collecting, so the drawing code needs no scroll position.
 */
#include "interaction/piles_info.h"

#include "foundation/card_sizes.h"
#include "foundation/files.h"
#include "foundation/rule_parameters.h"
#include "foundation/scramblers.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "layouts/pile_positions.h"
#include "model/catalogue.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "platform/one_based.h"
#include "rendering/card_position.h"
#include "rendering/note_boxes.h"
#include "rendering/status_drawing.h"
#include "rendering/surfaces.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace {

// Cards this narrow or narrower get the short names.
constexpr int kNarrowCardWidth = 70;
// The pile-kind icons before the name are 16 pixels wide; the label's width counts them with the name.
constexpr int kPileIconWidth = 16;

// Ties a pile kind to the word shown for it and to the letter and number that build its pile-hint
// key.
struct TPileKindName {
    std::string_view Kind;
    const char* Name;
    char Letter;
    int Number; // the pile number of the key for the stock group, 0 for the numbered piles
};

// Two kinds share the word "Waste" and the letter W; only the numbers 1 and 2 keep their hint keys
// apart.
constexpr TPileKindName kPileKindNames[] = {
    {"Dest", "Foundation", 'F', 0},
    {"Fila", "Tableau", 'T', 0},
    {"Appogg", "Reserve", 'R', 0},
    {"Mazzo", "Stock", 'S', 1},
    {"Mazzo_Vis", "Waste", 'W', 1},
    {"Mazzo_Waste", "Waste", 'W', 2},
};

// The game's own name of the pile from the pile-hint file, up to its first ",".
bool gameOwnName(char letter, int number, std::string& name)
{
    if (gMainGame == nullptr)
        return false;
    int id = 0;
    // A setting that is not a number, or is negative, gives no own name, and the caller keeps the
    // general one.
    if (!fnTryStrToInt(fnTrimRight(fnGetSetting(TSettingsStore::GameId)), id) || id < 0)
        return false;
    // The key is the four-digit game id, the letter, "D" and the two-digit pile number: pile 3 of
    // the tableau in game 79 gives "0079TD03".
    const std::string key = fnZeroPad(id, 4) + letter + "D" + fnZeroPad(number, 2);
    std::string value;
    if (!gMainGame->FindPileHint("Main", fnAddKeyScramble(key, kRulesDataKey), value))
        return false;
    // Pos counts from 1 and gives 0 when there is no comma: for "Left,Right" it gives 5 and the
    // first four characters are kept, while a value without a comma is taken whole.
    const int comma = Pos(",", value);
    name = comma > 0 ? Copy(value, 1, comma - 1) : value;
    return true;
}

int tableauCount(int index)
{
    const std::string& line = gFilaPiles.line(index);
    const int style = gGameRules[Rule::TableauFanStyle];
    return style == 8 || style == 12 ? fnPileCardCount(line) : fnPileSlotCount(line);
}

// The label of a pile at the place of its first (bottom) card, in window coordinates.
TPileInfoLabel labelAt(const std::string& pileName, std::string_view kind, int index, int count)
{
    // The number of cards lying over the first one: a pile of five skips four, and an empty pile
    // skips none instead of -1.
    const int skip = std::max(count - 1, 0);
    TPileInfoLabel label;
    label.X = fnPileCardLeft(pileName, index, skip, false);
    // Taking off the scroll position turns the table coordinate into a window coordinate; only the
    // vertical one scrolls.
    label.Y = fnPileCardTop(pileName, index, skip, false) - fnTableScrollPosition();
    fnGetPileDisplayName(kind, index, label.Name);
    label.Count = count;
    return label;
}

} // namespace

void fnGetPileDisplayName(std::string_view kindName, int index, std::string& displayName)
{
    displayName.clear();
    const auto* entry = std::find_if(std::begin(kPileKindNames), std::end(kPileKindNames),
        [kindName](const TPileKindName& row) { return row.Kind == kindName; });
    if (entry == std::end(kPileKindNames))
        return;
    displayName = entry->Name;
    if (index != -1) {
        std::string own;
        // The stock group has fixed numbers in its keys, so for those kinds the index matters only
        // by being -1 or not.
        const int number = entry->Number > 0 ? entry->Number : index + 1;
        if (gameOwnName(entry->Letter, number, own))
            displayName = own;
    }
    // The shortening compares the final text, after any own name has replaced the general one. An
    // own name that reads exactly "Foundation" is therefore shortened too, while other own names
    // keep their full length whatever the card width.
    if (displayName == "Foundation")
        displayName = "Found.";
    if (gCardWidth <= kNarrowCardWidth) {
        if (displayName == "Tableau")
            displayName = "Tabl.";
        else if (displayName == "Reserve")
            displayName = "Res.";
    }
}

std::string fnPileInfoCountText(int count)
{
    return count == 1 ? "1 card" : std::to_string(count) + " cards";
}

std::vector<TPileInfoLabel> fnPilesInfoLabels()
{
    std::vector<TPileInfoLabel> labels;
    // The counts come from the game rules and are clamped to the number of piles the program
    // holds, because each i below indexes a pile line.
    const int tableaus = std::clamp<int>(gGameRules[Rule::TableauCount], 0, kTableauPileCount);
    for (int i = 0; i < tableaus; ++i)
        labels.push_back(labelAt("Fila" + std::to_string(i + 1), "Fila", i, tableauCount(i)));
    const int reserves = std::clamp<int>(gGameRules[Rule::ReserveCount], 0, kReservePileCount);
    for (int i = 0; i < reserves; ++i)
        labels.push_back(
            labelAt("Appogg" + std::to_string(i + 1), "Appogg", i, fnPileSlotCount(gAppoggPiles.line(i))));
    const int foundations = std::clamp<int>(gGameRules[Rule::FoundationCount], 0, kFoundationPileCount);
    for (int i = 0; i < foundations; ++i)
        labels.push_back(
            labelAt("Dest" + std::to_string(i + 1), "Dest", i, fnPileSlotCount(gDestPiles.line(i))));
    // The stock group is placed by the main game's layout; without a main game the labels gathered
    // so far are returned.
    if (gMainGame == nullptr)
        return labels;
    // The test reads gMainGame directly, so it has to stay behind the null check above.
    const auto placed = [](int i) { return TPilePositions::IsPlaced(gMainGame->GetStockX(i)); };
    if (placed(kStockLine))
        labels.push_back(labelAt("Mazzo", "Mazzo", 0, fnPileSlotCount(gMazzoPiles.line(kStockLine))));
    if (placed(kWasteLine))
        labels.push_back(labelAt("Mazzo_Vis", "Mazzo_Vis", 0, fnPileSlotCount(gMazzoPiles.line(kWasteLine))));
    if (placed(kThirdStockLine)) {
        // The third stock pile has no pile name of its own on the table: it sits at its stock-group place.
        TPileInfoLabel label;
        label.X = gMainGame->GetStockX(kThirdStockLine);
        label.Y = gMainGame->GetStockY(kThirdStockLine) - fnTableScrollPosition();
        // The 1 only has to differ from -1 here; the key's number 2 comes from the kind table.
        fnGetPileDisplayName("Mazzo_Waste", 1, label.Name);
        label.Count = fnPileSlotCount(gMazzoPiles.line(kThirdStockLine));
        labels.push_back(label);
    }
    return labels;
}

int fnPileInfoLabelWidth(int nameWidth, int countWidth)
{
    // A name 60 wide with a count 50 wide gives max(72, 50) + 8 = 80.
    return std::max(nameWidth + 12, countWidth) + 8;
}

void fnDrawPileInfoLabel(int x, int y, const std::string& displayName, const std::string& countText)
{
    const int width
        = fnPileInfoLabelWidth(fnNoteTextWidth(displayName) + kPileIconWidth, fnNoteTextWidth(countText));
    // The difference is negative when the label is wider than the card, and the label then
    // overhangs on both sides: a card 70 wide and a label 80 wide start the label 5 pixels left of
    // the card.
    const int left = x + (gCardWidth - width) / 2;
    const int top = y + (gCardHeight - kPileInfoLabelHeight) / 2;
    fnDrawShadowedNoteBox(left, top, left + width, top + kPileInfoLabelHeight);
    const QColor info = QGuiApplication::palette().color(QPalette::ToolTipBase);
    for (const DrawSurface surface : {DrawSurface::MainWindow, DrawSurface::BackBuffer}) {
        QImage& image = fnSurfaceImage(surface);
        if (image.isNull())
            continue;
        // Each surface has its own vertical offset, so the same label is shifted separately for
        // the window and the back buffer.
        const int offset = fnSurfaceOffsetY(surface);
        {
            // The painter lives in its own block so that it has finished with the image before the
            // change is announced below.
            QPainter painter(&image);
            painter.setFont(fnNoteFont());
            // One pixel is left free on each side, so the panel stays inside the edge of the note
            // box.
            const QRect inside(left + 1, top + 1 + offset, width - 2, kPileInfoLabelHeight - 2);
            fnDrawPileStatusPanel(displayName, painter, inside, Qt::SolidPattern, info, Qt::black,
                top + 4 + offset, top + 4 + offset);
        }
        if (surface == DrawSurface::MainWindow)
            fnImageChanged(image, QRect(left, top, width, kPileInfoLabelHeight));
    }
    // The count is drawn after the loop, so that the panel painted inside the box cannot cover it.
    // In a label 80 wide a text 50 wide starts 15 pixels in.
    fnDrawNoteText(left + (width - fnNoteTextWidth(countText)) / 2, top + fnNoteTextHeight() + 5, countText);
}

void fnDrawPilesInfo()
{
    // The labels are gathered afresh on each call, so they follow the piles and the scroll
    // position of that moment.
    for (const TPileInfoLabel& label : fnPilesInfoLabels())
        fnDrawPileInfoLabel(label.X, label.Y, label.Name, fnPileInfoCountText(label.Count));
}
