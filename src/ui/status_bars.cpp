/*
 * Draws the status bar in its classic or ribbon look and works out the panel widths. The look is
 * not stored but asked of the ribbon at each use, so painting and panel rectangles follow what is
 * shown at that moment. Texts are read from the shared gStatusPanelTexts, and the widget's own
 * copy serves only to find the panels that changed. The scaling functions read the widths a bar
 * has and write new ones back, so each run starts from the result of the one before.
 */
#include "ui/status_bars.h"

#include "foundation/files.h"
#include "model/main_game.h"
#include "play/session/startup.h"
#include "rendering/status_bar.h"
#include "rendering/status_drawing.h"
#include "ui/command_actions.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/ribbon.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>

#include <cmath>

namespace {

// Indexed by panel; the sixth panel has no entry and gets an empty hint in fnStatusPanelHint.
constexpr std::array<const char*, 5> kPanelHints {
    "Type of card pile", "Number of piles", "Number of cards", "Rule", "Number of redeals"};

// The ribbon's panels 6 and 7 are hidden.
constexpr int kRibbonShownPanels = 6;
// The panels a status bar draws at all; the last one shows nothing.
constexpr int kNotDrawnPanel = 5;

// The classic bar's panel 5 on a main window at most this wide.
constexpr int kNarrowWindowWidth = 800;
constexpr int kNarrowPanel5Width = 90;

const TRibbonWidget* shownRibbon()
{
    // isHidden, unlike a test for visibility, stays false for a ribbon whose window is merely not
    // shown yet, so such a ribbon already gives the bar its look.
    if (gMainCommandBars == nullptr || gMainCommandBars->Ribbon == nullptr
        || gMainCommandBars->Ribbon->isHidden())
        return nullptr;
    return gMainCommandBars->Ribbon;
}

QString latin1(const std::string& text)
{
    // The length is passed along, so the conversion does not depend on a terminating zero.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

const std::string& panelText(int index)
{
    // Static, because the function returns a reference and an index without a text still needs a
    // string that outlives the call.
    static const std::string kNone;
    return index >= 0 && index < kPileHintPanels ? gStatusPanelTexts[static_cast<std::size_t>(index)] : kNone;
}

} // namespace

std::string fnStatusPanelHint(int x, const std::array<int, kStatusPanelCount>& widths)
{
    int right = 0;
    for (int i = 0; i < kStatusPanelCount; ++i) {
        // Adds up the right edges. With the design widths 77, 23 and 57 they are 77, 100 and 157,
        // so x = 77 still belongs to panel 0 and x = 78 to panel 1. A negative x also ends at
        // panel 0.
        right += widths[static_cast<std::size_t>(i)];
        if (right >= x)
            return i < static_cast<int>(kPanelHints.size()) ? kPanelHints[static_cast<std::size_t>(i)] : "";
    }
    return {};
}

TRibbonPanelWidths fnScaledRibbonPanelWidths(const TRibbonPanelWidths& widths, int textWidth)
{
    const int reference = widths[kRibbonReferencePanel];
    // Guards the division below.
    if (reference <= 0)
        return widths;
    // A text width of 117 gives 117 x 92 / 78 = 138; over a reference of 92 the factor is 1.5, so
    // a panel of 80 becomes 120 and one of 23 becomes 34.
    const double factor = (textWidth * 92.0 / 78.0) / reference;
    TRibbonPanelWidths scaled {};
    for (std::size_t i = 0; i < widths.size(); ++i)
        scaled[i] = static_cast<int>(std::trunc(widths[i] * factor));
    return scaled;
}

TStatusBarWidget::TStatusBarWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sbStatusBar"));
    setFont(fnDesignFont());
    // Without tracking, move events come only while a button is held, and the hint would not
    // follow the pointer.
    setMouseTracking(true);
    setMinimumHeight(kStatusBarMinHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The bar paints every pixel of itself, so the table beneath it is not painted again with it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TStatusBarWidget::RepaintChangedPanels()
{
    for (int i = 0; i < kStatusPanelCount; ++i) {
        std::string& shown = mTexts[static_cast<std::size_t>(i)];
        // The copies start empty, so the first call repaints just the panels that have a text.
        // Painting reads the shared texts, not these copies.
        if (shown == panelText(i))
            continue;
        shown = panelText(i);
        update(PanelRect(i));
    }
}

void TStatusBarWidget::SetPanelWidths(const std::array<int, kStatusPanelCount>& widths)
{
    mWidths = widths;
    // The whole bar is repainted, because one new width moves every panel to its right.
    update();
}

void TStatusBarWidget::SetRibbonPanelWidths(const TRibbonPanelWidths& widths)
{
    mRibbonWidths = widths;
    update();
}

bool TStatusBarWidget::RibbonLook() const
{
    return shownRibbon() != nullptr;
}

QRect TStatusBarWidget::PanelRect(int index) const
{
    const bool ribbon = RibbonLook();
    const int count = ribbon ? kRibbonShownPanels : kStatusPanelCount;
    // Both looks have more widths or other widths in store than they may show; an index past the
    // shown panels gives an empty rectangle, not a hidden panel's place.
    if (index < 0 || index >= count)
        return {};
    const auto width = [&](int i) {
        return ribbon ? mRibbonWidths[static_cast<std::size_t>(i)] : mWidths[static_cast<std::size_t>(i)];
    };
    // Panels lie side by side without gaps: classic panel 2 starts at 77 + 23 = 100 with the
    // design widths.
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += width(i);
    return QRect(left, 0, width(index), height());
}

QSize TStatusBarWidget::sizeHint() const
{
    // The vertical size policy is Fixed, so a layout takes this height; it grows with the font but
    // does not fall below the minimum. The width is only a proposal, as the bar expands.
    return QSize(640, std::max(kStatusBarMinHeight, fontMetrics().height() + 4));
}

void TStatusBarWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TRibbonWidget* ribbon = shownRibbon();
    const QColor face = ribbon != nullptr ? ribbon->SkinColor(kSkinPartPanel) : fnSkinFaceColour();
    const QColor separator = ribbon != nullptr ? face.lighter(130) : palette().color(QPalette::Mid);
    // The fill must cover the whole bar and come first: the widget is marked opaque, so Qt clears
    // nothing beneath it and old text would remain.
    painter.fillRect(rect(), face);
    painter.setPen(separator);
    painter.drawLine(0, 0, width(), 0);
    const int count = ribbon != nullptr ? kRibbonShownPanels : kStatusPanelCount;
    for (int i = 0; i < count; ++i) {
        const QRect panel = PanelRect(i);
        if (i + 1 < count) {
            // Set again for each separator, since drawing the previous panel changed the pen.
            painter.setPen(separator);
            painter.drawLine(panel.right(), 2, panel.right(), height() - 3);
        }
        // The panel's own area lies inside its frame: below the bar's top edge and left of the separator.
        const QRect inner = panel.adjusted(0, 2, -1, -1);
        if (ribbon != nullptr)
            DrawRibbonPanel(painter, i, inner, ribbon->SkinColor(kSkinPartText));
        else
            DrawClassicPanel(painter, i, inner);
    }
}

void TStatusBarWidget::DrawClassicPanel(QPainter& painter, int index, const QRect& rect) const
{
    const std::string& text = panelText(index);
    const QColor face = fnSkinFaceColour();
    const QColor textColour = palette().color(QPalette::WindowText);
    // Text starts at the top of the panel here, while the ribbon look centres it. On a bar 19
    // pixels high, rect starts at 2 and is 16 high, so case 0 passes 2 + 1 - 1 = 2 as its other
    // vertical position and case 3 passes 2 + 3 = 5.
    const int textLine = rect.top();
    painter.setFont(font());
    switch (index) {
    case 0:
        fnDrawPileStatusPanel(text, painter, rect, Qt::SolidPattern, face, textColour,
            rect.top() + (rect.height() - 13) / 2 - 1, textLine);
        return;
    case 1: {
        const QString shown = latin1(text);
        painter.setPen(textColour);
        // drawText at a point expects the baseline, hence the ascent added to the top of the line.
        // A text wider than the panel gets a negative offset and starts left of it.
        painter.drawText(rect.left() + (rect.width() - painter.fontMetrics().horizontalAdvance(shown)) / 2,
            textLine + painter.fontMetrics().ascent(), shown);
        return;
    }
    case 3:
        fnDrawTextWithSuits(text, painter, rect, Qt::SolidPattern, face, textColour,
            rect.top() + (rect.height() - 9) / 2, textLine);
        return;
    case kNotDrawnPanel:
        return;
    default:
        // The clip keeps a long text out of the next panel. It is intersected with the clip in
        // force, and restore removes it before other panels are drawn.
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
        painter.setPen(textColour);
        painter.drawText(rect.left() + 3, textLine + painter.fontMetrics().ascent(), latin1(text));
        painter.restore();
        return;
    }
}

void TStatusBarWidget::DrawRibbonPanel(
    QPainter& painter, int index, const QRect& rect, const QColor& textColour) const
{
    const std::string& text = panelText(index);
    painter.setFont(font());
    // Uses the height measured by fnScaleRibbonStatusPanels; until that has run, or without a game
    // object, the painter's own font gives it.
    const int textHeight = gMainGame != nullptr && gMainGame->StatusTextHeight > 0
        ? gMainGame->StatusTextHeight
        : painter.fontMetrics().height();
    const int textLine = rect.top() + (rect.height() - textHeight) / 2;
    switch (index) {
    case 0:
        // Passes no brush, unlike the classic look: paintEvent has already filled the bar in the
        // ribbon's colour, which differs in source from the face colour handed over here.
        fnDrawPileStatusPanel(text, painter, rect.adjusted(1, 0, -1, 0), Qt::NoBrush, fnSkinFaceColour(),
            textColour, rect.top() + (rect.height() - 13) / 2, textLine);
        return;
    case 1:
        painter.setPen(textColour);
        painter.drawText(rect, Qt::AlignCenter, latin1(text));
        return;
    case 3:
        fnDrawTextWithSuits(text, painter, rect.adjusted(2, 0, -2, 0), Qt::NoBrush, fnSkinFaceColour(),
            textColour, rect.top() + (rect.height() - 9) / 2, textLine);
        return;
    case kNotDrawnPanel:
        return;
    default:
        painter.setPen(textColour);
        // The leading blank serves as the left margin, where the classic look moves the text by 3
        // pixels.
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, latin1(" " + text));
        return;
    }
}

void TStatusBarWidget::mouseMoveEvent(QMouseEvent* event)
{
    setToolTip(QString::fromLatin1(fnStatusPanelHint(event->position().toPoint().x(), mWidths).c_str()));
    QWidget::mouseMoveEvent(event);
}

void TStatusBarWidget::resizeEvent(QResizeEvent* event)
{
    update();
    QWidget::resizeEvent(event);
}

void fnScaleStatusPanels(TStatusBarWidget& bar, int pixelsPerInch, int screenHeight)
{
    // A copy is scaled and put back in one call, so the bar never holds a mix of old and new
    // widths.
    std::array<int, kStatusPanelCount> widths = bar.PanelWidths();
    for (int& width : widths)
        width = fnScaledStatusPanelWidth(width, pixelsPerInch, screenHeight);
    bar.SetPanelWidths(widths);
}

void fnScaleRibbonStatusPanels(TStatusBarWidget& bar, int mainFormWidth)
{
    // Scaling replaces the reference width too, so a second call shows this message whenever the
    // fitted width is not 92.
    if (bar.RibbonPanelWidths()[kRibbonReferencePanel] != kRibbonReferenceWidth)
        fnShowInfoMessage("Error SBC92");
    // Only a surface for measuring: nothing is drawn on it, and its size does not limit the text
    // width.
    QImage work(200, 200, QImage::Format_RGB32);
    QPainter painter(&work);
    painter.setFont(fnDesignFont());
    const int textWidth = painter.fontMetrics().horizontalAdvance(QStringLiteral("1234567890123"));
    if (gMainGame != nullptr)
        // A text's height is the height of the font's line, whatever the letters.
        gMainGame->StatusTextHeight = painter.fontMetrics().height();
    painter.end();
    bar.SetRibbonPanelWidths(fnScaledRibbonPanelWidths(bar.RibbonPanelWidths(), textWidth));
    std::array<int, kStatusPanelCount> classic = bar.PanelWidths();
    // The design width is already 90, so this cap matters only after the classic widths have been
    // scaled up: 112 goes back to 90 in a window 800 wide. Scaling the classic panels later would
    // widen the panel again.
    if (mainFormWidth <= kNarrowWindowWidth && classic[kNotDrawnPanel] > kNarrowPanel5Width) {
        classic[kNotDrawnPanel] = kNarrowPanel5Width;
        bar.SetPanelWidths(classic);
    }
}

void fnScaleStatusPanels()
{
    if (frmMain == nullptr || frmMain->StatusBar() == nullptr)
        return;
    const QScreen* screen = frmMain->screen();
    // A window without a screen passes a height of 0 on to the scaling.
    const int screenHeight = screen != nullptr ? screen->size().height() : 0;
    fnScaleStatusPanels(*frmMain->StatusBar(), frmMain->logicalDpiY(), screenHeight);
}

void fnScaleRibbonStatusPanels()
{
    // Does nothing until the main window and its bar exist, so a call made too early leaves the
    // widths unscaled.
    if (frmMain == nullptr || frmMain->StatusBar() == nullptr)
        return;
    fnScaleRibbonStatusPanels(*frmMain->StatusBar(), frmMain->width());
}
