/*
 * Builds a tabbed ribbon from Qt widgets and keeps it consistent while it is full or minimized.
 * AddTab and AddGroup fill the tab bar, the page stack and mGroups, which share one index per tab.
 * The page stack is a single widget that sits in the ribbon's own layout or, while a minimized
 * ribbon shows its groups, in a popup; showPopup and hidePopup move it between the two. A double
 * click on the tab bar or the context menu flips mMinimized and notifies the handler, while a
 * direct SetShowTabGroups call does not.
 */
#include "ui/ribbon.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

TRibbonSchemeColors fnRibbonSchemeColors(const std::string& scheme)
{
    if (scheme == "Blue")
        return {QColor(0xbf, 0xdb, 0xff), QColor(0x15, 0x42, 0x8b), QColor(0xdb, 0xe7, 0xf7),
            QColor(0x15, 0x42, 0x8b), QColor(0x8d, 0xb2, 0xe3)};
    if (scheme == "Silver")
        return {QColor(0xd4, 0xd7, 0xdc), QColor(0x3b, 0x3b, 0x3b), QColor(0xee, 0xf0, 0xf3),
            QColor(0x4c, 0x53, 0x5c), QColor(0xa5, 0xac, 0xb5)};
    return {QColor(0x53, 0x53, 0x53), QColor(0xff, 0xff, 0xff), QColor(0xdc, 0xdc, 0xdc),
        QColor(0x46, 0x46, 0x46), QColor(0x2d, 0x2d, 0x2d)};
}

TRibbonGroup::TRibbonGroup(const std::string& barName, const std::string& caption, QWidget* parent)
    : QFrame(parent)
    , mBarName(barName)
{
    setObjectName(QString::fromStdString(barName));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 3, 4, 1);
    layout->setSpacing(1);
    mButtons = new QHBoxLayout;
    mButtons->setSpacing(2);
    layout->addLayout(mButtons, 1);
    mCaption = new QLabel(QString::fromStdString(caption), this);
    mCaption->setObjectName(QStringLiteral("GroupCaption"));
    mCaption->setAlignment(Qt::AlignCenter);
    layout->addWidget(mCaption);
}

void TRibbonGroup::AddButton(QToolButton* button)
{
    button->setParent(this);
    mButtons->addWidget(button, 0, Qt::AlignTop);
}

TRibbonWidget::TRibbonWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground, true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("TabRow"));
    row->setAttribute(Qt::WA_StyledBackground, true);
    mTabRow = new QHBoxLayout(row);
    mTabRow->setContentsMargins(2, 0, 0, 0);
    mTabRow->setSpacing(6);
    mQuickAccess = new QWidget(row);
    mQuickAccess->setObjectName(QStringLiteral("dxRibbonBar_QAT"));
    auto* quick = new QHBoxLayout(mQuickAccess);
    quick->setContentsMargins(0, 0, 0, 0);
    quick->setSpacing(0);
    mTabRow->addWidget(mQuickAccess);
    mTabs = new QTabBar(row);
    mTabs->setDrawBase(false);
    mTabs->setExpanding(false);
    mTabs->setUsesScrollButtons(false);
    mTabs->installEventFilter(this);
    mTabRow->addWidget(mTabs, 0, Qt::AlignBottom);
    mTabRow->addStretch(1);
    layout->addWidget(row);
    mPages = new QStackedWidget(this);
    mPages->setObjectName(QStringLiteral("GroupArea"));
    mPages->setFixedHeight(92);
    layout->addWidget(mPages);
    // The page follows the current tab by number, so tabs and pages must be added in step, as
    // AddTab does.
    connect(mTabs, &QTabBar::currentChanged, mPages, &QStackedWidget::setCurrentIndex);
    // tabBarClicked also comes for the tab that is already current, which currentChanged does not,
    // so a minimized ribbon can open its popup for that tab too.
    connect(mTabs, &QTabBar::tabBarClicked, this, [this](int) {
        if (mMinimized)
            showPopup();
    });
    applyScheme();
}

int TRibbonWidget::AddTab(const std::string& caption)
{
    auto* page = new QWidget(mPages);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(3);
    layout->addStretch(1);
    // The page goes in before the tab: adding the first tab makes it current and emits
    // currentChanged(0), which must find page 0 in the stack.
    mPages->addWidget(page);
    mGroups.emplace_back();
    return mTabs->addTab(QString::fromStdString(caption));
}

TRibbonGroup* TRibbonWidget::AddGroup(int tab, const std::string& barName, const std::string& caption)
{
    // The stack gives null for an index outside its range, so mGroups below is reached only with a
    // valid one.
    QWidget* page = mPages->widget(tab);
    if (page == nullptr)
        return nullptr;
    auto* group = new TRibbonGroup(barName, caption, page);
    // AddTab gives each page a QHBoxLayout ending in a stretch, and the cast relies on that. With
    // two groups present the count is 3, so the new group goes in at index 2.
    auto* layout = static_cast<QHBoxLayout*>(page->layout());
    // Groups go before the closing stretch.
    layout->insertWidget(layout->count() - 1, group);
    mGroups[static_cast<std::size_t>(tab)].push_back(group);
    return group;
}

// Searches tab by tab in the order of adding. Of duplicate bar names the first one found wins; an
// unknown name gives null.
TRibbonGroup* TRibbonWidget::Group(const std::string& barName) const
{
    for (const auto& tab : mGroups)
        for (TRibbonGroup* group : tab)
            if (group->BarName() == barName)
                return group;
    return nullptr;
}

int TRibbonWidget::TabCount() const
{
    return mTabs->count();
}

std::string TRibbonWidget::TabCaption(int tab) const
{
    return mTabs->tabText(tab).toStdString();
}

void TRibbonWidget::AddQuickAccess(QToolButton* button)
{
    button->setParent(mQuickAccess);
    mQuickAccess->layout()->addWidget(button);
}

// The widget lands after the tab row's stretch, which pushes it to the right end. Whether it shows
// is settled by the next SetCornerShown or resize, not here.
void TRibbonWidget::SetCornerWidget(QWidget* widget)
{
    mCorner = widget;
    widget->setParent(mTabs->parentWidget());
    mTabRow->addWidget(widget, 0, Qt::AlignBottom);
}

void TRibbonWidget::SetCornerShown(bool shown)
{
    mCornerWanted = shown;
    fitCorner();
}

void TRibbonWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitCorner();
}

void TRibbonWidget::fitCorner()
{
    if (mCorner == nullptr)
        return;
    // In a narrow window the corner would cover the last tabs: the tabs keep their room and the corner
    // waits for a wider window.
    const QMargins margins = mTabRow->contentsMargins();
    // With a quick-access bar 60 wide and tabs 400 wide the row needs 2 + 0 + 60 + 12 + 400 = 474
    // pixels, so a corner with a minimum width of 200 shows from a ribbon width of 674 on.
    const int tabs = margins.left() + margins.right() + mQuickAccess->sizeHint().width() + mTabRow->spacing() * 2
        + mTabs->sizeHint().width();
    // Before the ribbon is first laid out its width says nothing yet.
    const bool fits = !isVisible() || width() - tabs >= mCorner->minimumWidth();
    const bool shown = mCornerWanted && fits;
    // isHidden() reports the widget's own flag, not whether it can be seen on screen, so the
    // comparison also holds before the window is shown.
    if (shown == !mCorner->isHidden())
        return;
    mCorner->setVisible(shown);
    // The tab row is painted again where the corner was at once, not at the row's next change.
    mCorner->parentWidget()->repaint();
}

void TRibbonWidget::SetShowTabGroups(bool show)
{
    // The popup must give the page stack back first, or setVisible below would act on pages still
    // sitting in the popup.
    hidePopup();
    mMinimized = !show;
    mPages->setVisible(show);
}

bool TRibbonWidget::IsPopupShown() const
{
    return mPopup != nullptr && mPopup->isVisible();
}

void TRibbonWidget::SetColorSchemeName(const std::string& scheme)
{
    const bool known = scheme == "Black" || scheme == "Blue" || scheme == "Silver";
    mScheme = scheme;
    if (known)
        applyScheme();
}

QColor TRibbonWidget::SkinColor(int part) const
{
    const TRibbonSchemeColors colors = fnRibbonSchemeColors(mScheme);
    return part == kSkinPartText ? colors.TabText : colors.TabRow;
}

int TRibbonWidget::FirstTabBottom() const
{
    if (mTabs->count() == 0)
        return 0;
    // QRect's bottom is its last pixel row, hence the + 1: a tab 24 high at the top of a tab bar
    // placed at y 4 ends in row 27, and the result is 28.
    return mTabs->mapTo(this, mTabs->tabRect(0).bottomLeft()).y() + 1;
}

void TRibbonWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* minimize = menu.addAction(QStringLiteral("Minimize the Ribbon"));
    minimize->setCheckable(true);
    minimize->setChecked(mMinimized);
    // exec gives null when the menu is dismissed, so only picking the entry toggles the ribbon.
    if (menu.exec(event->globalPos()) == minimize)
        toggleByPlayer();
}

bool TRibbonWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mTabs && event->type() == QEvent::MouseButtonDblClick) {
        toggleByPlayer();
        return true;
    }
    // The popup closes by itself on a click elsewhere without going through hidePopup, so its hide
    // event is used to fetch the page stack back.
    if (watched == mPopup && event->type() == QEvent::Hide)
        hidePopup();
    return QWidget::eventFilter(watched, event);
}

void TRibbonWidget::applyScheme()
{
    const TRibbonSchemeColors c = fnRibbonSchemeColors(mScheme);
    // The names after # must match the object names set where the widgets are created; renaming
    // one there would lose its colours.
    const QString sheet = QStringLiteral(
        "TRibbonWidget, QWidget#TabRow { background: %1; }"
        "QTabBar::tab { color: %2; background: transparent; padding: 3px 12px; border: 1px solid "
        "transparent; }"
        "QTabBar::tab:selected { color: %4; background: %3; border: 1px solid %5; border-bottom: none; }"
        "QStackedWidget#GroupArea, QFrame#GroupPopup { background: %3; border: 1px solid %5; }"
        "TRibbonGroup { border: none; border-right: 1px solid %5; background: transparent; }"
        "QLabel#GroupCaption { color: %4; }"
        "QToolButton { color: %4; }")
                              .arg(c.TabRow.name(), c.TabText.name(), c.GroupArea.name(), c.GroupText.name(),
                                  c.Border.name());
    setStyleSheet(sheet);
    // The popup has its own copy of the sheet. One not built yet gets the current sheet in
    // showPopup.
    if (mPopup != nullptr)
        mPopup->setStyleSheet(sheet);
}

void TRibbonWidget::toggleByPlayer()
{
    // The old mMinimized is just the wanted show value: true means minimized now, so the groups
    // are to be shown. The handler runs afterwards and already sees the new state.
    SetShowTabGroups(mMinimized);
    if (mOnMinimizedByClick != nullptr)
        mOnMinimizedByClick();
}

void TRibbonWidget::showPopup()
{
    if (mPopup == nullptr) {
        mPopup = new QFrame(this, Qt::Popup);
        mPopup->setObjectName(QStringLiteral("GroupPopup"));
        mPopup->setStyleSheet(styleSheet());
        auto* layout = new QVBoxLayout(mPopup);
        layout->setContentsMargins(0, 0, 0, 0);
        mPopup->installEventFilter(this);
    }
    // The group area moves into the popup while it shows and comes back when it closes.
    mPopup->layout()->addWidget(mPages);
    // SetShowTabGroups(false) hid the page stack itself, and moving it into the popup does not
    // undo that.
    mPages->show();
    mPopup->setFixedWidth(width());
    mPopup->move(mapToGlobal(QPoint(0, mTabs->parentWidget()->height())));
    mPopup->show();
}

// Returns at once when the page stack is already in the ribbon, so calls from SetShowTabGroups and
// from the popup's hide event may overlap. The stack stays hidden in the ribbon while mMinimized
// is set.
void TRibbonWidget::hidePopup()
{
    if (mPopup == nullptr || mPages->parentWidget() == this)
        return;
    // The group area comes back first, so the popup's own hide event finds nothing left to do.
    mPages->setParent(this);
    static_cast<QVBoxLayout*>(layout())->addWidget(mPages);
    mPages->setVisible(!mMinimized);
    mPopup->hide();
}

QWidget* TRibbonWidget::GroupArea() const
{
    return mPages;
}
