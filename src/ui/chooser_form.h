#pragma once

#include "platform/string_list.h"
#include "ui/chooser_lists.h"
#include "ui/form_base.h"

#include <QPushButton>
#include <QTreeWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

class C_TImageList;
class TGameInfoPanel;
class QMenu;
class QStackedWidget;

// The game chooser "Select a Solitaire": six views of the games as trees (all games, groups, selected
// games, favourites, recent games, won and lost games), each filled the first time it is needed, with
// OK and Cancel below. Confirming a game stores it and its place in the trees in the settings file and
// closes the window; the caller then switches to the game.
class TfrmOpenGame : public C_TAdvancedForm {
public:
    explicit TfrmOpenGame(QWidget* owner = nullptr);
    ~TfrmOpenGame() override;

    // The six views in view-number order.
    enum TView { ViewAllGames, ViewGroups, ViewSelected, ViewFavorites, ViewRecents, ViewWon, ViewCount };

    struct TSelection {
        int Id = -1;
        std::string Text;
        int AbsoluteIndex = -1;
        int TreeNumber = -1;
        int ParentId = -1;
    };

    // The selected node of the visible tree; id -1, index -1, tree -1 and parent -1 with none.
    TSelection GetSelection() const;
    void FocusVisibleTree();
    void ShowTree(QTreeWidget* tree);
    QTreeWidget* Tree(int view) const;

    // Switches to a view: fills it when it is first needed and shows it.
    void ShowView(int view);
    void tbAllGamesClick() { ShowView(ViewAllGames); }
    void tbGameGroupsClick() { ShowView(ViewGroups); }
    void tbSelectedClick() { ShowView(ViewSelected); }
    void tbFavoritesClick() { ShowView(ViewFavorites); }
    void tbRecentsClick() { ShowView(ViewRecents); }
    void tbWonClick() { ShowView(ViewWon); }

    // Fills a group that still holds its placeholder (tree nullptr: the group tree).
    void ExpandNode(QTreeWidget* tree, QTreeWidgetItem* node, int idToSelect);
    void FillAllGames(QTreeWidgetItem* parent, int idToSelect);
    void FillCustomizedGames(QTreeWidget* tree, QTreeWidgetItem* node, int idToSelect);
    void RefreshCustomizedGames(QTreeWidget* tree);
    void FillSelectedGames();
    void FillFavoritesOnce();
    void ReloadFavorites(QTreeWidget* tree);
    void FillFavorites(QTreeWidget* tree, QTreeWidgetItem* parent);
    void FillWonTree(QTreeWidgetItem* parent, int idToSelect, bool force);
    void RefreshWonList();
    void UpdateWonListForGame(int id, const std::string& name, int oldState, int newState);

    // Icons.
    void SetGameNodeIcon(int id, int typeRow, QTreeWidgetItem* node) const;
    void SetGameIconInTree(QTreeWidget* tree, int id, int typeRow) const;
    bool RefreshGameIcon(int id);
    void RefreshTreeIcons(QTreeWidget* tree);
    void RefreshAllGameIcons();

    void SaveWindowSize() const;
    void RestoreWindowSize();

    // The handlers of the window.
    void btnOKClick();
    void btnCancelClick();
    void trvGamesDblClick(QTreeWidgetItem* node);
    // The information panel: the selection of the visible tree with its values and preview (nothing while
    // the chooser is hidden; with `hourglass` under the hourglass).
    void ShowGameInfo(bool hourglass);
    void ShowGameName();
    void ShowPreview(int gameId);
    // The selected game's rules topic, and its statistics.
    void tbRulesClick();
    void tbStatisticsClick();
    // Favorite games: adds the selected game to the favourites, or, in the favourites view, removes
    // the selected favourite.
    void mnuFavoriteGamesClick();

    // Set by OK; read by the caller after the modal showing.
    int ChosenGameId = -1;
    std::string ChosenGameName;
    bool GameChosen = false;
    bool SavedGameOpened = false;

    // The chooser's lists (read by its information panel).
    StringList SortedGameList;
    StringList CustomizedGameList;

    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    C_TImageList* imgTrv = nullptr;
    QMenu* PopupMenu1 = nullptr;
    TGameInfoPanel* pnlPreview = nullptr;
    // The name of the last game the panel showed.
    std::string StoredGameName;

    // A node's id.
    static int NodeId(const QTreeWidgetItem* node);
    // The node's index counted over the whole tree, depth first.
    static int AbsoluteIndex(const QTreeWidgetItem* node);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void trvGamesChange(QTreeWidgetItem* node);
    void PopupMenu1Popup();
    QTreeWidgetItem* AddGameNode(
        QTreeWidget* tree, QTreeWidgetItem* parent, const TChooserGame& game, int idToSelect);
    QTreeWidgetItem* AddNode(QTreeWidget* tree, QTreeWidgetItem* parent, const std::string& caption, int id,
        int image, int selectedImage);
    void SetNodeImage(QTreeWidgetItem* node, int image, int selectedImage) const;
    void SelectNode(QTreeWidgetItem* node);
    void BuildGroupTree();
    void LoadTreeImages();
    void SetTreesEnabled(bool enabled);
    void RemovePlaceholder(QTreeWidgetItem* node);
    QTreeWidgetItem* FindNode(QTreeWidget* tree, int id) const;
    int CurrentGameId() const;
    bool ColouredIcons() const;

    std::array<QTreeWidget*, ViewCount> mTrees {};
    QStackedWidget* mStack = nullptr;
    QAction* mnuRules = nullptr;
    QAction* mnuStatistics = nullptr;
    QAction* mnuFavoriteGames = nullptr;
    QAction* mnuPlayers = nullptr;
    QAction* mnuDelete = nullptr;
    int RememberedGroupNode = 0;
    // The game in progress when the chooser was last shown.
    int mGameAtLastShowing = -1;
    QTreeWidgetItem* mWonNode = nullptr;
    QTreeWidgetItem* mLostNode = nullptr;
    QTreeWidgetItem* mNotPlayedNode = nullptr;
    bool mFilling = false;
};

// The chooser of the run, created by fnCreateGameChooser.
extern std::unique_ptr<TfrmOpenGame> frmOpenGame;

// The played state of a game for the current player (0 never played, 1 won at least once, 2 played but
// never won), as the coloured icons and the won and lost view show it. The default asks the statistics
// (fnGamePlayedState); tests install their own; an empty function brings the default back.
using TPlayedStateSource = std::function<int(int gameId)>;
void fnSetPlayedStateSource(TPlayedStateSource source);
int fnChooserPlayedState(int gameId);

// Fills the favourites tree from the settings file under `parent` (nullptr: top level) and selects the
// entry whose absolute index is `indexToSelect`. Folders get the folder icons; games the icon of their
// type.
void fnFillFavoritesTree(TfrmOpenGame& form, QTreeWidget* tree, QTreeWidgetItem* parent, int indexToSelect);
