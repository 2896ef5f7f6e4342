#pragma once

#include <QColor>
#include <QFrame>
#include <QWidget>

#include <string>
#include <vector>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolButton;

// The ribbon: a row of tabs with the quick-access bar at its left and a corner place at its right, and
// under it the groups of large buttons of the current tab. Minimized, the ribbon shows only its tab row
// and a click on a tab shows the groups as a popup until the next click elsewhere. The colour scheme
// ("Black", "Blue" or "Silver") colours the whole ribbon.

// The two skin colours the other controls take from the scheme: the tab row's background and the text
// drawn on it.
inline constexpr int kSkinPartPanel = 10065;
inline constexpr int kSkinPartText = 10132;

// The colours of a scheme; an unknown name gives those of "Black".
struct TRibbonSchemeColors {
    QColor TabRow;
    QColor TabText;
    QColor GroupArea;
    QColor GroupText;
    QColor Border;
};
TRibbonSchemeColors fnRibbonSchemeColors(const std::string& scheme);

// A group of a tab: a bar of large buttons with its caption underneath.
class TRibbonGroup : public QFrame {
public:
    TRibbonGroup(const std::string& barName, const std::string& caption, QWidget* parent);
    const std::string& BarName() const { return mBarName; }
    void AddButton(QToolButton* button);
    QLabel* Caption() const { return mCaption; }

private:
    std::string mBarName;
    QHBoxLayout* mButtons;
    QLabel* mCaption;
};

class TRibbonWidget : public QWidget {
public:
    explicit TRibbonWidget(QWidget* parent = nullptr);

    // Adds a tab (its index) and a group to a tab.
    int AddTab(const std::string& caption);
    TRibbonGroup* AddGroup(int tab, const std::string& barName, const std::string& caption);
    TRibbonGroup* Group(const std::string& barName) const;
    int TabCount() const;
    std::string TabCaption(int tab) const;
    QTabBar* Tabs() const { return mTabs; }
    QWidget* GroupArea() const;

    // The quick-access bar and the corner at the right of the tab row.
    QWidget* QuickAccessBar() const { return mQuickAccess; }
    void AddQuickAccess(QToolButton* button);
    void SetCornerWidget(QWidget* widget);
    QWidget* CornerWidget() const { return mCorner; }
    // Whether the corner is wanted; it shows only while the tab row leaves it room beside the tabs.
    void SetCornerShown(bool shown);

    // Shown tab groups (the maximized ribbon) or only the tab row.
    bool ShowTabGroups() const { return !mMinimized; }
    void SetShowTabGroups(bool show);
    // The groups shown over the table as a popup while the ribbon is minimized.
    bool IsPopupShown() const;

    // The scheme name and its colours; an unknown non-empty name keeps the colours but is stored.
    const std::string& ColorSchemeName() const { return mScheme; }
    void SetColorSchemeName(const std::string& scheme);
    QColor SkinColor(int part) const;

    // The bottom of the first tab in ribbon coordinates (the score and time panel sits on it).
    int FirstTabBottom() const;

    // Called when the player minimized or maximized the ribbon himself (double click on a tab or the
    // context menu).
    void SetMinimizedByClickHandler(void (*handler)()) { mOnMinimizedByClick = handler; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyScheme();
    void fitCorner();
    void toggleByPlayer();
    void showPopup();
    void hidePopup();

    QTabBar* mTabs;
    QWidget* mQuickAccess;
    QWidget* mCorner = nullptr;
    bool mCornerWanted = true;
    QHBoxLayout* mTabRow;
    QStackedWidget* mPages;
    QFrame* mPopup = nullptr;
    std::vector<std::vector<TRibbonGroup*>> mGroups;
    std::string mScheme = "Black";
    bool mMinimized = false;
    void (*mOnMinimizedByClick)() = nullptr;
};
