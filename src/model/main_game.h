#pragma once

#include "foundation/files.h"
#include "model/pile_ref.h"
#include "platform/string_list.h"

#include <QImage>
#include <QRgb>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class C_TRibbonBars;
class C_TMenu;
class C_TCards;
class C_TTable;
class C_TStat;
class C_TLayouts;
class C_TRedeal;
class C_TStatusBar;
class C_TBackground;
class C_TScrollBar;

// The rules object of the game: it owns the layout builder and the redeal object, and answers whether
// the current game allows point and click.
class C_TRules {
public:
    C_TRules();
    ~C_TRules();
    C_TRules(const C_TRules&) = delete;
    C_TRules& operator=(const C_TRules&) = delete;

    // True for the games that are played by drag and drop only (game ids 2, 12 and 104).
    bool GameDisablesPointAndClick() const;
    // Switches the game object to drag and drop when the current game does not allow point and click.
    void TurnOffPointAndClickForGame();

    // Created in this order and freed in the same order.
    std::unique_ptr<C_TLayouts> Layouts;
    std::unique_ptr<C_TRedeal> Redeal;
};

// An object of the main window's code that the game object owns: the ribbon and toolbar manager
// (ui/ribbon_bars.h) and the open-a-game commands (ui/menus.h). The window's code makes it and hands its
// deleter along, so the engine holds and frees it without knowing its type.
template <class T> using TWindowPart = std::unique_ptr<T, void (*)(T*)>;

// Makes the game object's window parts. The window's code installs it before a game object is made;
// without one (tools, tests below the window) the game object has no window parts.
struct TWindowPartsMaker {
    std::function<TWindowPart<C_TRibbonBars>()> RibbonBars;
    std::function<TWindowPart<C_TMenu>()> Menu;
};
void fnSetWindowPartsMaker(TWindowPartsMaker maker);

// The one game object of the program. It is mostly a record of shared state: the positions of the
// stock group, the foundations and the reserves, the fan steps of the card size, the state of the
// current game, of dragging and of the point-and-click selection, the overlay rectangles and images,
// and copies of the preferences that steer play. Its methods are small: position accessors, pile
// naming, the catalogue lookups (catalogue.cpp, custom_games.cpp, pile_hints.cpp), the recent deals
// and a paint-only event pump.
//
// Every field starts at zero. Fields the other units write are public and keep their names; the
// position arrays are read and written through the bounds-safe accessors.
class TMainGame {
public:
    TMainGame();
    ~TMainGame();
    TMainGame(const TMainGame&) = delete;
    TMainGame& operator=(const TMainGame&) = delete;

    static constexpr int kFoundationSlots = 17;
    static constexpr int kReserveSlots = 17;
    static constexpr int kStockSlots = 4;
    static constexpr int kRecentGamesLimit = 20;

    // ---------------------------------------------------------------------------------------------
    // Position accessors. The index is 0-based; an index outside the array reads 0 (an empty
    // rectangle) and stores nothing. Y getters give the scrolled value (the stored Y less
    // ScrollOffset); setters store the unscrolled value they are given.

    int GetStockX(int i) const;
    int GetStockY(int i) const;
    int GetStockAngle(int i) const;
    void SetStockX(int i, int v);
    void SetStockY(int i, int v);
    void SetStockAngle(int i, int v);

    int GetFoundationX(int i) const;
    int GetFoundationY(int i) const;
    int GetFoundationAngle(int i) const;
    void SetFoundationX(int i, int v);
    void SetFoundationY(int i, int v);
    void SetFoundationAngle(int i, int v);
    void GetFoundationRect(int i, TRect& rect) const;
    void SetFoundationRect(int i, const TRect& rect);

    int GetReserveX(int i) const;
    int GetReserveY(int i) const;
    int GetReserveAngle(int i) const;
    void SetReserveX(int i, int v);
    void SetReserveY(int i, int v);
    void SetReserveAngle(int i, int v);

    // ---------------------------------------------------------------------------------------------
    // Piles by name (pile_ref.h names them).

    // The code of the top card of the named pile; 0 for an empty pile or an unknown name. For the stock
    // ("Mazzo") the stock-group line is given (0 the stock, 2 the third pile). In the game that keeps gaps
    // a tableau pile's top card is its last card, whatever gaps follow it.
    int TopCardOfPile(std::string_view name, int stockLine) const;
    // True when the card lies on top of one of the game's tableau piles.
    bool IsTopOfTableau(int card) const;

    // ---------------------------------------------------------------------------------------------
    // The catalogue and the customized games (catalogue.cpp, custom_games.cpp).

    // The index of the game's row in CatalogueRows, which is also its column of the parameter matrix;
    // -1 for an id outside 0..7999 or one without a row.
    int CatalogueIndex(int id) const;
    std::string GameNameById(int id) const;
    int GameIdByName(std::string_view name) const;
    // 800 for a customized game, the type code of the catalogue row, or -1.
    int GameTypeById(int id) const;
    int CustomGameIdByName(std::string_view name) const;
    std::string CustomGameNameById(int id) const;
    // The base game's id (-1 when missing) and the whole override line of the customized game.
    bool GetCustomGame(int id, int& baseId, std::string& overrides) const;
    // The customized games sorted by name; false when there is no customized-games file.
    bool ReadCustomGames(
        StringList& names, StringList& ids, StringList& overrides, StringList& baseIds) const;
    // Every offered game's name, sorted without regard to case.
    void ListGameNames(StringList& list) const;
    // Fill the items of a list box or a combo box with the game names and give the index of the item
    // naming the game of that id (-1 when none or when the id is negative).
    void FillGameListBox(StringList& items, int& selectedIndex, int id) const;
    void FillGameComboBox(StringList& items, int& selectedIndex, int id) const;

    // The pile hints of the current game (pile_hints.cpp).
    void LoadPileHints(int gameId);
    bool FindPileHint(std::string_view section, std::string_view key, std::string& value) const;

    // False (after a message) when the screen is too narrow for a game that needs a wide one.
    bool CheckScreenResolution(int gameId) const;

    // ---------------------------------------------------------------------------------------------
    // The recent deal numbers, kept in [Game_Numbers] Game001..Game020 of the settings file.

    void LoadRecentGames();
    void AddRecentGame(const std::string& dealNumber);
    void SaveRecentGames() const;

    // ---------------------------------------------------------------------------------------------
    // Painting and images.

    // Delivers the pending repaints of every window and nothing else, so that a long operation shows
    // its progress while input waits.
    void ProcessPaintMessages();
    // Blends the source colour over the target colour by the source's alpha; the master alpha is not
    // used. Installed on the drag-shadow templates.
    static void CombineShadowPixel(QRgb source, QRgb& target, int masterAlpha);

    // ---------------------------------------------------------------------------------------------
    // Fields, in the order of the game object's record.

    std::array<std::int16_t, kFoundationSlots> FoundationX {};
    std::array<std::int16_t, kFoundationSlots> FoundationY {};
    std::array<std::int16_t, kFoundationSlots> FoundationAngle {};
    std::array<std::int16_t, kReserveSlots> ReserveX {};
    std::array<std::int16_t, kReserveSlots> ReserveY {};
    std::array<std::int16_t, kReserveSlots> ReserveAngle {};
    std::array<std::int16_t, kStockSlots> StockX {};
    std::array<std::int16_t, kStockSlots> StockY {};
    std::array<std::int16_t, kStockSlots> StockAngle {};
    std::array<TRect, kFoundationSlots> FoundationRect {};

    std::int16_t FanUpY = 0;
    std::int16_t FanUpX = 0;
    std::int16_t FanDownY = 0;
    std::int16_t FanDownX = 0;
    std::int16_t Closing = 0;
    std::int16_t WasteFanStep = 0;
    std::int16_t StockPass = 0;
    std::int16_t FoundationFanStep = 0;
    std::int16_t DragStarted = 0;
    std::int16_t PokerPanelX = 0;
    std::int16_t PokerPanelY = 0;
    std::int16_t PokerPanelWidth = 0;
    std::int16_t FanHorizUpStep = 0;
    std::int16_t FanHorizDownStep = 0;
    std::int16_t PressX = 0;
    std::int16_t PressY = 0;
    std::int16_t TableDrawn = 0;
    std::int16_t StockPressed = 0;
    std::int16_t ScrollOffset = 0;
    std::int16_t FillTableausCount = 0;
    std::int16_t PokerPanelTop = 0;
    std::int16_t TableBottom = 0;
    std::int16_t HeldCard = 0;
    std::int16_t HeldRunPile = 0;
    std::int16_t HintPointX = 0;
    std::int16_t HintPointY = 0;
    std::int16_t FaceDownTurns = 0;
    std::int16_t JokerCaptionCard = 0;
    std::int16_t GridGapX = 0;
    std::int16_t GridGapY = 0;
    std::int16_t HighLights_Foundations_Mark = 0;
    std::int16_t Random_Game_Type = 0;
    std::int16_t AutoPlay_All_Games = 0;
    std::int16_t DragX = 0;
    std::int16_t DragY = 0;
    std::int16_t Games_Fast_Search_Type = 0;
    std::int16_t TutorMode = 0;
    std::int16_t FillingTableaus = 0;
    std::int16_t TutorMoveFlag = 0;
    std::int16_t Disable_Statistics = 0;
    std::int16_t FirstMoveMark = 0;
    std::int16_t NumberDrawn = 0;
    std::int16_t GameValue1 = 0;
    std::int16_t GameValue2 = 0;
    std::int16_t GameValue3 = 0;
    std::int16_t GameValue4 = 0;
    std::int16_t LoadedSuitCount = 0;
    std::int16_t MultiPlayerTurn = 0;
    std::int16_t Move_Cards_DragAndDrop = 0;
    std::int16_t MoveMode = 0;
    std::int16_t SelectedCard = 0;
    std::int16_t SelectionClicks = 0;
    std::int16_t PilesInfoShown = 0;
    std::int16_t HiddenCardsShown = 0;
    std::int16_t Use_Skins = 0;
    std::int16_t HorizCardSpacing = 0;
    std::int16_t Background_Music_Play_Num = 0;
    std::int16_t TutorShownFlag = 0;
    // The pile carrying the valid-target mark: its kind and index (None and -1 when none does).
    TPileKind ValidMarkPileA = TPileKind::None;
    std::int16_t ValidMarkPileB = 0;
    std::int16_t HighLights_Valid_Tableau_Mark = 0;
    std::int16_t ApplyingSkin = 0;
    std::int16_t RotatedFoundations = 0;
    std::int16_t HighLights_Mouse_Over_Card = 0;
    std::int16_t HighLights_Suggest_A_Move = 0;
    std::int16_t MouseX = 0;
    std::int16_t MouseY = 0;
    std::int16_t TimerMouseX = 0;
    std::int16_t TimerMouseY = 0;

    std::array<std::int16_t, kStockSlots> StockFaceX {};
    std::array<std::int16_t, kStockSlots> StockFaceY {};
    std::array<std::int16_t, kStockSlots> StockFaceYUnscrolled {};
    std::array<std::int16_t, kFoundationSlots> FoundationFaceX {};
    std::array<std::int16_t, kFoundationSlots> FoundationFaceY {};
    std::array<std::int16_t, kFoundationSlots> FoundationFaceYUnscrolled {};

    // The rows of the offered games, the pile-hint lines of the current game and the recent deal
    // numbers (newest first, at most 20). Created first by the constructor and freed first.
    std::unique_ptr<StringList> CatalogueRows;
    std::unique_ptr<StringList> PileHints;
    std::unique_ptr<StringList> RecentGames;

    std::string IconSetCode;

    TRect HoverRect {};
    std::string HoverPileName;
    std::int32_t HoverCard = 0;
    std::int32_t HoverPointX = 0;
    std::int32_t HoverPointY = 0;
    // The point of the last hover update of the table's mouse; a move elsewhere hides the pile panels.
    std::int32_t LastHoverX = -1;
    std::int32_t LastHoverY = -1;
    TRect SuggestSourceRect {};
    TRect SuggestTargetRect {};
    std::int32_t SuggestScrollPos = 0;
    TRect SelectionRect {};
    std::int32_t SelectionScrollPos = 0;
    TRect CountHighlightRect {};
    std::int32_t CountHighlightCard = 0;
    std::int32_t CountHighlightScrollPos = 0;

    // Overlay images for upright and rotated piles with their work images; built for the card size by
    // the rendering code.
    QImage HoverOverlay;
    QImage HoverOverlayVert;
    QImage HoverWork;
    QImage SelectionBorder;
    QImage SelectionBorderVert;
    QImage SuggestOverlay;
    QImage SuggestOverlayVert;
    QImage SuggestWork;
    QImage SelectionOverlay;
    QImage SelectionOverlayVert;
    QImage SelectionWork;
    QImage CountOverlay;
    QImage CountWork;
    // Drag-shadow work images and the three shadow templates (top, middle and bottom slice).
    QImage ShadowWork1;
    QImage ShadowWork2;
    QImage ShadowWork3;
    QImage ShadowImage1;
    QImage ShadowImage2;
    QImage ShadowImage3;
    // Work images of the rounded-corner copies.
    QImage CornerWork1;
    QImage CornerWork2;
    QImage CornerWork3;
    // Images of the flip animations and of rotated-card drawing.
    QImage FlipImage;
    QImage FlipWork;
    QImage StockFlipImage;
    QImage StockFlipWork;
    QImage RotateSource;
    QImage RotateTarget;
    // Corner masks of the card face and back, and the two corner work bitmaps.
    QImage CornerMask;
    QImage BackCornerMask;
    QImage CornerSource;
    QImage CornerTarget;
    std::array<QImage, 17> CornerImages;
    QImage DepthEdgeImage;
    // The table saved under each overlay, put back when the overlay goes (the mouse-over glow takes the
    // back buffer instead, which it never draws into).
    QImage SuggestSourceSaved;
    QImage SuggestTargetSaved;
    QImage SelectionSaved;

    std::int32_t MouseDownState = 0;
    std::uint8_t RelayoutPending = 0;
    std::int32_t RelayoutDelay = 0;
    // HighlightEnabled as the table press found it, given back by its release.
    std::uint8_t SavedHighlightEnabled = 0;
    std::uint8_t LastUpDropped = 0;
    std::uint8_t ScalableCardSet = 0;
    std::uint8_t HighlightEnabled = 0;
    std::uint8_t HighlightDefault = 0;
    // HighlightEnabled as a window resize found it, given back once the relayout is done.
    std::uint8_t HighlightBeforeResize = 0;
    std::int32_t ShadowSize = 0;
    std::int32_t DragShadowOffset = 0;
    std::int32_t StatusTextHeight = 0;

    // Preference copies, 1 for "Y".
    std::uint8_t Redeal_Animation = 0;
    std::uint8_t Deal_Animation = 0;
    std::uint8_t ConfirmQuitGame = 0;
    std::uint8_t ConfirmEnterHiScores = 0;
    std::uint8_t Show_Main_Popup_Menu = 0;
    std::uint8_t RightClick_To_Foundations = 0;
    std::uint8_t RightClick_To_Tableaus = 0;
    std::uint8_t DoubleClick_To_Foundations = 0;
    std::uint8_t DoubleClick_To_Tableaus = 0;
    std::uint8_t Show_Partial_Hidden_Card = 0;

    std::string BookmarkFile;
    std::uint8_t Open_Show_Won_Lost = 0;
    std::uint8_t Animation_Type = 0;
    std::uint8_t RotatedLayout = 0;
    std::uint8_t IsWindows7OrLater = 0;

    // The owned objects, created by the constructor in this order and freed by the destructor in the
    // same order.
    TWindowPart<C_TRibbonBars> RibbonBars {nullptr, nullptr};
    std::unique_ptr<C_TCards> Cards;
    std::unique_ptr<C_TTable> Table;
    std::unique_ptr<C_TStat> Stat;
    std::unique_ptr<C_TRules> Rules;
    TWindowPart<C_TMenu> Menu {nullptr, nullptr};
    std::unique_ptr<C_TStatusBar> StatusBar;
    std::unique_ptr<C_TBackground> Background;
    std::unique_ptr<C_TScrollBar> ScrollBar;
};

// The game object of the run: created by the start-up before the main window and freed after it has
// closed. Every other unit may assume it exists while the program runs.
extern std::unique_ptr<TMainGame> gMainGame;

// The width of the screen in pixels, as CheckScreenResolution sees it. By default the primary
// screen's width (a run without a screen counts as wide enough); tests install a source of their
// own, and an empty function brings the default back.
using TScreenWidthSource = std::function<int()>;
void fnSetScreenWidthSource(TScreenWidthSource source);
int fnScreenWidth();
