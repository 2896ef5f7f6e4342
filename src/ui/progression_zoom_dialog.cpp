/*
 * Shows one progression chart in a larger dialog, with controls for the range of months, the
 * scrolling and the zoom. Each time the dialog is opened, showEvent rebuilds the month lists from
 * FirstPeriod and LastPeriod and sets the state of the controls. Changes of date or of fit then
 * meet in DateChanged, which works out the bounds and has the chart read its points again.
 * Scrolling and zooming act on the points already loaded.
 */
#include "ui/progression_zoom_dialog.h"

#include "foundation/files.h"
#include "foundation/progression_points.h"
#include "ui/progression_chart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The points the bottom axis shows at once when the chart does not fit them all.
constexpr int kWindowPoints = 25;
// One step changes the scale by two percent. In and out nearly cancel: 1.02 times 0.98 is 0.9996.
constexpr double kZoomInFactor = 1.02;
constexpr double kZoomOutFactor = 0.98;

QPushButton* zoomButton(QWidget* parent, const char* name, const char* text, const char* tip)
{
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromLatin1(tip));
    // The width is taken from the height, which keeps a button with a single character nearly
    // square.
    button->setFixedWidth(button->sizeHint().height() + 8);
    // A button held down sends clicked again and again, so the small zoom steps add up to a
    // continuous zoom.
    button->setAutoRepeat(true);
    return button;
}

} // namespace

TfrmStatisProgression::TfrmStatisProgression(QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmStatisProgression"));
    setWindowTitle(QStringLiteral("Progression % Won - Zoom"));
    setSizeGripEnabled(true);

    GraphProgressionGame = new TProgressionChartView(this);
    GraphProgressionGame->setObjectName(QStringLiteral("GraphProgressionGame"));
    GraphProgressionGame->SetColours(QColor(0xC0, 0xC0, 0xC0), Qt::white);
    // Holds only until the dialog is shown with Fit to Screen checked; fitToScreenChanged then
    // makes the axis automatic.
    GraphProgressionGame->SetBottomWindow(0, kWindowPoints);

    auto* dates = new QGroupBox(QStringLiteral("Date  "), this);
    chkAllValues = new QCheckBox(QStringLiteral("All Values"), dates);
    chkAllValues->setObjectName(QStringLiteral("chkAllValues"));
    chkAllValues->setChecked(true);
    lblStart = new QLabel(QStringLiteral("Start:"), dates);
    cboStart = new QComboBox(dates);
    cboStart->setObjectName(QStringLiteral("cboStart"));
    lblEnd = new QLabel(QStringLiteral("End:"), dates);
    cboEnd = new QComboBox(dates);
    cboEnd->setObjectName(QStringLiteral("cboEnd"));
    auto* dateLayout = new QGridLayout(dates);
    dateLayout->addWidget(chkAllValues, 0, 0, 1, 2);
    dateLayout->addWidget(lblStart, 1, 0);
    dateLayout->addWidget(cboStart, 1, 1);
    dateLayout->addWidget(lblEnd, 2, 0);
    dateLayout->addWidget(cboEnd, 2, 1);

    auto* scroll = new QGroupBox(QStringLiteral("Scroll "), this);
    chkFitToScreen = new QCheckBox(QStringLiteral("Fit to Screen"), scroll);
    chkFitToScreen->setObjectName(QStringLiteral("chkFitToScreen"));
    chkFitToScreen->setChecked(true);
    lblHoriz = new QLabel(QStringLiteral("Horiz. Scroll"), scroll);
    sbScrollbar = new QScrollBar(Qt::Horizontal, scroll);
    sbScrollbar->setObjectName(QStringLiteral("sbScrollbar"));
    // The position is the x of the first point in the window: 40 shows 40 to 65, and the end
    // position 175 shows 175 to 200.
    sbScrollbar->setRange(0, 175);
    sbScrollbar->setPageStep(0);
    auto* scrollLayout = new QVBoxLayout(scroll);
    scrollLayout->addWidget(chkFitToScreen);
    scrollLayout->addWidget(lblHoriz);
    scrollLayout->addWidget(sbScrollbar);

    auto* zoom = new QGroupBox(QStringLiteral("Zoom "), this);
    btnZoomMin = zoomButton(zoom, "btnZoomMin", "-", "Zoom out");
    btnZoomPlus = zoomButton(zoom, "btnZoomPlus", "+", "Zoom in");
    auto* zoomLayout = new QHBoxLayout(zoom);
    zoomLayout->addWidget(btnZoomMin);
    zoomLayout->addWidget(btnZoomPlus);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);

    auto* side = new QVBoxLayout;
    side->addWidget(dates);
    side->addWidget(scroll);
    side->addWidget(zoom);
    side->addStretch();
    side->addWidget(btnOK);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(GraphProgressionGame, 1);
    layout->addLayout(side);
    ApplyAdvancedFormStyle();
    resize(640, 360);

    // Connected after the boxes have their first state, so building the dialog starts no reading
    // of points.
    connect(cboStart, &QComboBox::currentIndexChanged, this, [this] { DateChanged(); });
    connect(cboEnd, &QComboBox::currentIndexChanged, this, [this] { DateChanged(); });
    connect(chkAllValues, &QCheckBox::toggled, this, [this] { allValuesChanged(); });
    connect(chkFitToScreen, &QCheckBox::toggled, this, [this] { fitToScreenChanged(); });
    connect(sbScrollbar, &QScrollBar::valueChanged, this, [this](int position) { scrolled(position); });
    connect(btnZoomPlus, &QPushButton::clicked, this,
        [this] { GraphProgressionGame->Zoom(kZoomInFactor); });
    connect(btnZoomMin, &QPushButton::clicked, this,
        [this] { GraphProgressionGame->Zoom(kZoomOutFactor); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

// FirstPeriod and LastPeriod must be set before the dialog is shown, because the month lists are
// built from them here.
void TfrmStatisProgression::showEvent(QShowEvent* event)
{
    C_TAdvancedForm::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored. Leaving here keeps the months the user has chosen.
    if (event->spontaneous())
        return;
    // Both handlers below end in DateChanged, which returns at once while this flag is set; the
    // controls can thus be set up without a read for each step.
    mShowing = true;
    fillDateLists();
    allValuesChanged();
    fitToScreenChanged();
    mShowing = false;
    btnZoomMin->setVisible(!mMonths.empty());
    btnZoomPlus->setVisible(!mMonths.empty());
    btnZoomMin->setEnabled(!mMonths.empty());
    btnZoomPlus->setEnabled(!mMonths.empty());
}

void TfrmStatisProgression::fillDateLists()
{
    mMonths = fnProgressionMonths(FirstPeriod, LastPeriod);
    for (QComboBox* box : {cboStart, cboEnd}) {
        // Clearing a box and adding its first item change the current index, which would otherwise
        // call DateChanged with half-filled lists.
        box->blockSignals(true);
        box->clear();
        // This extra item at index 0 means no limit on that side and shifts the months by one:
        // index 1 is mMonths[0].
        box->addItem(QString::fromLatin1(box == cboStart ? "First" : "Last"));
        for (const std::string& month : mMonths)
            box->addItem(QString::fromLatin1(fnProgressionMonthLabel(month)));
        box->setCurrentIndex(0);
        box->blockSignals(false);
    }
}

void TfrmStatisProgression::DateChanged()
{
    if (mShowing || mMonths.empty())
        return;
    // The bounds start as the whole range, which stays in force when All Values is checked or a
    // box stands on its first item. This relies on mMonths running from oldest to newest. With
    // three months, start index 2 gives the second month and end index 0 the third.
    std::string start = mMonths.front();
    std::string end = mMonths.back();
    if (!chkAllValues->isChecked()) {
        if (cboStart->currentIndex() > 0)
            start = mMonths[static_cast<std::size_t>(cboStart->currentIndex() - 1)];
        if (cboEnd->currentIndex() > 0)
            end = mMonths[static_cast<std::size_t>(cboEnd->currentIndex() - 1)];
    }
    // Compared as text, which follows the calendar for months written year first with a fixed
    // width, such as 202312 before 202401. On a wrong order the chart keeps its earlier points and
    // the boxes keep their choice.
    if (start > end) {
        fnShowInfoMessage("Start Date is more recent than End Date.");
        return;
    }
    // The fit box also sets the number of points: about 30 when all must fit on the screen, up to
    // about 150 when the axis can be scrolled.
    GraphProgressionGame->Fill(chkFitToScreen->isChecked(), AllGames, GameName, PlayerName, {start, end});
}

void TfrmStatisProgression::allValuesChanged()
{
    const bool some = !chkAllValues->isChecked();
    // The month controls work only when All Values is off and there are months to choose from.
    for (QWidget* control : std::initializer_list<QWidget*> {lblStart, cboStart, lblEnd, cboEnd})
        control->setEnabled(some && !mMonths.empty());
    chkAllValues->setEnabled(!mMonths.empty());
    DateChanged();
}

void TfrmStatisProgression::fitToScreenChanged()
{
    const bool fit = chkFitToScreen->isChecked();
    // The axis mode is set before DateChanged reads the points, since Fill fits the axis to the
    // new count only in automatic mode.
    if (fit)
        GraphProgressionGame->SetBottomAutomatic(true);
    else
        GraphProgressionGame->SetBottomWindow(sbScrollbar->value(), kWindowPoints);
    sbScrollbar->setEnabled(!fit && !mMonths.empty());
    lblHoriz->setEnabled(!mMonths.empty());
    chkFitToScreen->setEnabled(!mMonths.empty());
    // A new read is needed even with unchanged dates, because the fit box changes how many points
    // are asked for.
    DateChanged();
}

void TfrmStatisProgression::scrolled(int position)
{
    // SetBottomWindow turns the automatic axis off, so a scroll bar movement must not reach it
    // while the chart is fitted to the screen.
    if (!chkFitToScreen->isChecked())
        GraphProgressionGame->SetBottomWindow(position, kWindowPoints);
}
