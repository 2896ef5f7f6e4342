/*
 * Builds and tears down the main game object and the parts it owns, and keeps the table positions
 * of stock, foundations and reserves. Positions are stored unscrolled; the y getters take off the
 * scroll offset, the setters do not add it. Other methods find top cards in the shared pile lines,
 * check the screen width against the catalogue, carry recent deal numbers to and from the
 * settings, and deliver pending repaints. The makers of the window parts have to be set before the
 * object is constructed, since the constructor asks them once.
 */
#include "model/main_game.h"

#include "foundation/app_config.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "layouts/layouts.h"
#include "model/catalogue.h"
#include "model/game_families.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/stat_stamp.h"
#include "platform/one_based.h"
#include "play/commands/table.h"
#include "play/deal/redeal.h"
#include "play/session/background.h"
#include "play/session/game_start.h"
#include "play/session/scroll_bar.h"
#include "rendering/cards.h"
#include "rendering/status_bar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstddef>
#include <utility>

// Empty until a game object is stored in it, which is why TurnOffPointAndClickForGame tests it
// before writing.
std::unique_ptr<TMainGame> gMainGame;

namespace {

// Bounds-safe reads and writes of the position arrays.
template <std::size_t N> int readSlot(const std::array<std::int16_t, N>& values, int i)
{
    // A bad index reads as 0, which a caller cannot tell from a stored 0.
    return i >= 0 && static_cast<std::size_t>(i) < N ? values[static_cast<std::size_t>(i)] : 0;
}

// Writes to a bad index are dropped. Values are cut to 16 bits, so 40000 would be read back as
// -25536.
template <std::size_t N> void writeSlot(std::array<std::int16_t, N>& values, int i, int v)
{
    if (i >= 0 && static_cast<std::size_t>(i) < N)
        values[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(v);
}

// The code of the last card of a pile line: its last three characters. An empty line, or one whose
// end does not read as a number, holds no card.
int lastCardOfLine(const std::string& line)
{
    if (line.size() < 3)
        return 0;
    int card = 0;
    // A text such as "-12" also fills three characters and reads as a number, hence the test for
    // negative codes. The line "012045" gives card 45.
    if (!fnTryStrToInt(line.substr(line.size() - 3), card) || card < 0)
        return 0;
    return card;
}

// Kept inside a function so that it is built on first use, whatever order the program's files are
// initialised in.
TWindowPartsMaker& windowPartsMaker()
{
    static TWindowPartsMaker maker;
    return maker;
}

// Holds an empty function until one is set; fnScreenWidth then asks Qt instead.
TScreenWidthSource& screenWidthSource()
{
    static TScreenWidthSource source;
    return source;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// C_TRules and the window parts

C_TRules::C_TRules()
    : Layouts(std::make_unique<C_TLayouts>())
    , Redeal(std::make_unique<C_TRedeal>())
{
}

// The explicit resets fix the order, layouts before redeal, independent of how the members are
// declared.
C_TRules::~C_TRules()
{
    Layouts.reset();
    Redeal.reset();
}

bool C_TRules::GameDisablesPointAndClick() const
{
    // The id comes from the current rules record, so the answer is right for a game once its
    // set-up has filled that record.
    const int id = gGameRules[Rule::GameId];
    return fnIsGameInFamily(TGameFamily::GolfDiscards, id);
}

void C_TRules::TurnOffPointAndClickForGame()
{
    // This works in one direction: for games outside the family MoveMode is left as it stands, not
    // switched back on.
    if (GameDisablesPointAndClick() && gMainGame)
        gMainGame->MoveMode = 0;
}

// Replaces the makers for objects constructed later; an existing game object keeps the parts it
// has.
void fnSetWindowPartsMaker(TWindowPartsMaker maker)
{
    windowPartsMaker() = std::move(maker);
}

// ---------------------------------------------------------------------------------------------
// Construction and destruction

TMainGame::TMainGame()
{
    IsWindows7OrLater = fnIsWindows7OrLater() ? 1 : 0;
    CatalogueRows = std::make_unique<StringList>();
    PileHints = std::make_unique<StringList>();
    RecentGames = std::make_unique<StringList>();
    // Without a maker the ribbon bars stay null, and the same goes for the menu below, so code
    // that uses either has to allow for that.
    if (windowPartsMaker().RibbonBars)
        RibbonBars = windowPartsMaker().RibbonBars();
    Cards = std::make_unique<C_TCards>();
    Table = std::make_unique<C_TTable>();
    Stat = std::make_unique<C_TStat>();
    Rules = std::make_unique<C_TRules>();
    if (windowPartsMaker().Menu)
        Menu = windowPartsMaker().Menu();
    StatusBar = std::make_unique<C_TStatusBar>();
    Background = std::make_unique<C_TBackground>();
    ScrollBar = std::make_unique<C_TScrollBar>();
}

// The lists go first, then the objects in the order they were made; members left to themselves would
// go in the reverse order.
TMainGame::~TMainGame()
{
    // A part added to the constructor needs its reset at the matching place here. One without a
    // reset is destroyed after this body, and so after all the parts listed.
    CatalogueRows.reset();
    PileHints.reset();
    RecentGames.reset();
    RibbonBars.reset();
    Cards.reset();
    Table.reset();
    Stat.reset();
    Rules.reset();
    Menu.reset();
    StatusBar.reset();
    Background.reset();
    ScrollBar.reset();
}

// ---------------------------------------------------------------------------------------------
// Position accessors

int TMainGame::GetStockX(int i) const
{
    return readSlot(StockX, i);
}
int TMainGame::GetStockY(int i) const
{
    // A stored y of 300 with a scroll offset of 40 reads as 260. Writing that result back through
    // SetStockY would move the pile up by 40, so a position read while scrolled must get the
    // offset added before it is stored.
    return readSlot(StockY, i) - ScrollOffset;
}
int TMainGame::GetStockAngle(int i) const
{
    return readSlot(StockAngle, i);
}
void TMainGame::SetStockX(int i, int v)
{
    writeSlot(StockX, i, v);
}
void TMainGame::SetStockY(int i, int v)
{
    // Expects the y on the unscrolled table.
    writeSlot(StockY, i, v);
}
void TMainGame::SetStockAngle(int i, int v)
{
    writeSlot(StockAngle, i, v);
}

int TMainGame::GetFoundationX(int i) const
{
    return readSlot(FoundationX, i);
}
int TMainGame::GetFoundationY(int i) const
{
    // The offset comes off after the lookup, so a bad index gives the negated scroll offset here,
    // not 0.
    return readSlot(FoundationY, i) - ScrollOffset;
}
int TMainGame::GetFoundationAngle(int i) const
{
    return readSlot(FoundationAngle, i);
}
void TMainGame::SetFoundationX(int i, int v)
{
    writeSlot(FoundationX, i, v);
}
void TMainGame::SetFoundationY(int i, int v)
{
    writeSlot(FoundationY, i, v);
}
void TMainGame::SetFoundationAngle(int i, int v)
{
    writeSlot(FoundationAngle, i, v);
}

void TMainGame::GetFoundationRect(int i, TRect& rect) const
{
    // The rectangle is returned as stored, without the scroll offset that GetFoundationY takes
    // off. An index outside the slots gives an empty rectangle.
    rect = i >= 0 && i < kFoundationSlots ? FoundationRect[static_cast<std::size_t>(i)] : TRect {};
}

void TMainGame::SetFoundationRect(int i, const TRect& rect)
{
    if (i >= 0 && i < kFoundationSlots)
        FoundationRect[static_cast<std::size_t>(i)] = rect;
}

int TMainGame::GetReserveX(int i) const
{
    return readSlot(ReserveX, i);
}
int TMainGame::GetReserveY(int i) const
{
    return readSlot(ReserveY, i) - ScrollOffset;
}
int TMainGame::GetReserveAngle(int i) const
{
    return readSlot(ReserveAngle, i);
}
void TMainGame::SetReserveX(int i, int v)
{
    writeSlot(ReserveX, i, v);
}
void TMainGame::SetReserveY(int i, int v)
{
    writeSlot(ReserveY, i, v);
}
void TMainGame::SetReserveAngle(int i, int v)
{
    writeSlot(ReserveAngle, i, v);
}

// ---------------------------------------------------------------------------------------------
// Piles by name

int TMainGame::TopCardOfPile(std::string_view name, int stockLine) const
{
    // Stock and waste lie in the same set of lines, so both are settled by name before the general
    // parsing. The caller's stockLine matters for the stock alone.
    if (fnIsPileOfKind(name, TPileKind::Stock))
        return lastCardOfLine(gMazzoPiles.line(stockLine));
    if (fnIsPileOfKind(name, TPileKind::Waste))
        return lastCardOfLine(gMazzoPiles.line(kWasteLine));
    const TPileRef pile = TPileRef::Parse(name);
    switch (pile.Kind) {
    case TPileKind::Foundation:
        return lastCardOfLine(gDestPiles.line(pile.Index));
    case TPileKind::Tableau:
        return fnPileTopCode(gFilaPiles.line(pile.Index));
    case TPileKind::Reserve:
        return lastCardOfLine(gAppoggPiles.line(pile.Index));
    default:
        return 0; // "Mazzo_Waste" and "Waste" among them
    }
}

bool TMainGame::IsTopOfTableau(int card) const
{
    // The smaller of the two counts keeps the loop within both the piles the rules name and the
    // lines that exist.
    const int piles = std::min(gGameRules[Rule::TableauCount], gFilaPiles.count());
    for (int i = 0; i < piles; ++i) {
        const std::string& line = gFilaPiles.line(i);
        // An empty line reads as card 0, so without this test asking for card 0 would find every
        // empty pile.
        if (!line.empty() && lastCardOfLine(line) == card)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Screen check

void fnSetScreenWidthSource(TScreenWidthSource source)
{
    // Setting an empty function brings back the question to Qt.
    screenWidthSource() = std::move(source);
}

int fnScreenWidth()
{
    if (screenWidthSource())
        return screenWidthSource()();
    // The primary screen can be asked for only when a GUI application exists. The cast gives null
    // both without an application and with a console one.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
        ? QGuiApplication::primaryScreen()
        : nullptr;
    // Without a screen there is nothing too narrow to play on.
    return screen != nullptr ? screen->geometry().width() : 0x7fff;
}

bool TMainGame::CheckScreenResolution(int gameId) const
{
    int id = gameId;
    // A custom game is judged by the game it is based on, while the message below still names the
    // custom game. When no base is found, baseId stays at -1 and play is allowed.
    if (gameId >= kFirstCustomGameId) {
        int baseId = -1;
        std::string overrides;
        GetCustomGame(gameId, baseId, overrides);
        if (baseId < 0)
            return true;
        id = baseId;
    }
    // The limit lies between the two widths named in the message: 640 goes on to the catalogue
    // test, 800 passes at once.
    if (fnScreenWidth() >= 650)
        return true;
    const int index = CatalogueIndex(id);
    // One character of the catalogue row marks the games that need a wider screen. A game missing
    // from the catalogue is let through.
    if (index < 0 || CharAt(CatalogueRows->at(index), 9) != '1')
        return true;
    // The player is told here, so a caller that gets false has no message of its own to show.
    fnShowInfoMessage("Your video card's display is 640x480 pixels.\rYou can't play: " + GameNameById(gameId)
        + "\r" + "Please set your screen resolution to 800x600 pixels or higher.");
    return false;
}

// ---------------------------------------------------------------------------------------------
// Recent deals

namespace {

std::string recentGameKey(int n)
{
    // Number 7 gives "Game007": a fixed zero, then two digits. Loading and saving share this, so
    // both use the same keys.
    return "Game0" + fnZeroPad(n, 2);
}

} // namespace

void TMainGame::LoadRecentGames()
{
    RecentGames->clear();
    const C_TIni ini = fnSettingsFile();
    // Missing keys are added as empty texts, so the list ends up with exactly kRecentGamesLimit
    // entries. SaveRecentGames relies on that length.
    for (int n = 1; n <= kRecentGamesLimit; ++n)
        RecentGames->append(ini.ReadString("Game_Numbers", recentGameKey(n), ""));
}

void TMainGame::AddRecentGame(const std::string& dealNumber)
{
    // The newest deal goes to the front and the oldest falls off the end. A number already in the
    // list is not looked for, so it can appear twice.
    RecentGames->insert(0, dealNumber);
    while (RecentGames->count() > kRecentGamesLimit)
        RecentGames->removeAt(RecentGames->count() - 1);
}

void TMainGame::SaveRecentGames() const
{
    C_TIni ini = fnSettingsFile();
    // Reads kRecentGamesLimit entries without checking the count, so LoadRecentGames must have
    // filled the list first.
    for (int n = 1; n <= kRecentGamesLimit; ++n)
        ini.WriteString("Game_Numbers", recentGameKey(n), RecentGames->at(n - 1));
}

// ---------------------------------------------------------------------------------------------
// Painting

// Only the posted repaint requests are delivered. Processing the event loop with user input excluded
// would not do: it would also run the clock timer, queued signals and deferred deletions in the middle
// of a deal or an animation, which the engine's long sequences are not written to survive. Input and
// timers stay queued until the sequence returns to the event loop.
void TMainGame::ProcessPaintMessages()
{
    if (QCoreApplication::instance() == nullptr)
        return;
    // A null receiver stands for every object of this thread that has such an event waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::Paint);
}

void TMainGame::CombineShadowPixel(QRgb source, QRgb& target, int /*masterAlpha*/)
{
    const int alpha = qAlpha(source);
    if (alpha == 0)
        return;
    // An opaque source replaces the whole pixel, which the blend would also do for the colours, at
    // a higher cost.
    if (alpha == 255) {
        target = source;
        return;
    }
    // Adding 127 rounds to the nearest value instead of down. Black at alpha 128 over 200 gives (0
    // + 200 * 127 + 127) / 255 = 100, where plain division would give 99.
    const auto blend
        = [alpha](int over, int under) { return (over * alpha + under * (255 - alpha) + 127) / 255; };
    // The colours are mixed but the target keeps its own alpha, so a half-transparent shadow does
    // not change how opaque the picture is.
    target = qRgba(blend(qRed(source), qRed(target)), blend(qGreen(source), qGreen(target)),
        blend(qBlue(source), qBlue(target)), qAlpha(target));
}
