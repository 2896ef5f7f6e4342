#pragma once

#include <QColor>

#include <string>

// The ribbon and toolbar manager, owned by the game object. It switches the main window between the
// ribbon and the classic bars, applies the colour scheme, keeps the ribbon and toolbar preferences in the
// settings file and looks after the floating toolbar (which this program never shows). Without built
// bars (tools, tests of the engine) every operation only reads and writes the preferences.

// The gradients the classic bars are drawn with.
struct TBarGradients {
    QColor DockStart;
    QColor DockEnd;
    QColor ToolbarStart;
    QColor ToolbarEnd;
    // The floating bar's border and caption background, and its caption text (from the ribbon's skin).
    QColor FloatingBorder;
    QColor FloatingCaptionText;
};

// The gradients of the bar library itself (the empty scheme name).
TBarGradients fnLibraryBarGradients();

class C_TRibbonBars_Base {
public:
    virtual ~C_TRibbonBars_Base() = default;

    // Stores the name and sets the classic bars' colours: a known scheme takes its gradients, an unknown
    // non-empty name keeps the previous gradients, the empty name restores the library's; a non-empty name
    // takes the floating-bar colours from the ribbon's skin.
    void SetColorScheme(const std::string& scheme);
    // The skins of the schemes need nothing more.
    void ApplySchemeSkin();
    // This program runs in configuration mode 1: small buttons.
    bool UseLargeButtons() const;
    std::string GetLargeButtonsYN() const;
    void SaveRibbonFloating(bool floating);
    bool LoadRibbonFloating(bool tabGroupsShown) const;
    // Drops the toolbar keys of earlier versions (the Options dialog's toolbar reset).
    void DeleteOldToolbarSettings();

    const std::string& ColorScheme() const { return mColorScheme; }
    const TBarGradients& Gradients() const { return mGradients; }

protected:
    std::string mColorScheme;
    TBarGradients mGradients = fnLibraryBarGradients();
};

class C_TRibbonBars : public C_TRibbonBars_Base {
public:
    C_TRibbonBars();
    ~C_TRibbonBars() override;
    C_TRibbonBars(const C_TRibbonBars&) = delete;
    C_TRibbonBars& operator=(const C_TRibbonBars&) = delete;

    // Shows the ribbon (ribbonOn) or the classic bars with the toolbar of that size (1 or 2 "Standard"
    // with 24- or 32-pixel pictures, any other "Standard Small").
    void SetRibbonMode(bool ribbonOn, int toolbarSize);
    // Rib_ToolBar = "Y"; a first run (no AutoPlay key yet) prefers the ribbon.
    bool IsRibbonPreferred() const;
    // Stores the interface, the tab-group state and the scheme name.
    void SaveRibbonPreferences();
    void ApplyColorScheme();
    void SyncColorSchemeButtons();
    // 3 while the ribbon is visible, else the style of the classic bars (2).
    int CurrentBarStyle() const;

    // The floating toolbar: it is never shown. SetFloatingToolbarVisible hides a shown bar and reports
    // whether it did.
    bool SetFloatingToolbarVisible(bool wanted);
    void ApplyFloatingToolbarRule(bool tabGroupsShown);
    void SaveFloatingToolbarChoice(bool choice);
    void CheckFloatingToolbar();
    // Reads the floating bar's stored place (tb_data02.dat, never written) and puts a missing or
    // off-screen place at the centre above the status bar.
    void LoadFloatingToolbarPosition();

    void RelayoutAfterModeChange();
    void ShowDefaultClassicBars();

    // The score and time panel of the ribbon.
    bool IsScoreTimeShown() const;
    void SetScoreTimeShown(bool shown);
    void UpdateScoreTimePanel();
    void PlaceScoreTimePanel();
    void StyleScoreTimePanel();
};

// The colour-scheme buttons, the "Ribbon maximized" button, the ribbon minimized by the player and the
// switch to the classic bars (bound to no control).
void dxRibbonButtonColorBlackClick();
void dxRibbonButtonColorBlueClick();
void dxRibbonButtonColorSilverClick();
void dxRibbonButtonShowRibbonTabsClick();
void dxRibbonHideMinimizedByClick();
void dxRibbonButtonSwitchOldToolbarClick();

// The game object's manager, or nullptr before the game object exists.
C_TRibbonBars* fnRibbonBars();

// The floating bar's place file in the data folder and its section.
inline constexpr const char* kFloatingBarFile = "tb_data02.dat";
inline constexpr const char* kFloatingBarSection = "frmMain.dxBarManager1.Bar4";
