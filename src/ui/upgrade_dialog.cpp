/*
 * Shows a fixed-size modal window made of one painted picture with transparent click targets over
 * it. The constructor fills a single list of areas, which places both the underlined captions in
 * the picture and the widgets that answer clicks, so a caption and its target move together.
 * Closing passes through done(), which updates the main form before the modal loop ends.
 */
#include "ui/upgrade_dialog.h"

#include "foundation/help_links.h"
#include "play/session/form_updates.h"
#include "ui/commands.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Shared by the picture, its label and the window; the areas are given in the same pixel
// coordinates, so they need no conversion.
constexpr QSize kPictureSize(695, 450);

// The picture the areas lie on: the product's name, a few lines about it and the captions of the
// areas where the areas are.
QPixmap drawPicture(const std::vector<TfrmUpgrade::TArea>& areas)
{
    QPixmap picture(kPictureSize);
    picture.fill(QColor(0xf4, 0xf1, 0xe8));
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, kPictureSize.width(), 90), QColor(0x2b, 0x4a, 0x7a));
    QFont title(QStringLiteral("Tahoma"));
    title.setPixelSize(30);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRect(24, 0, 640, 90), Qt::AlignVCenter, QStringLiteral("Orvella Card Games"));
    QFont body(QStringLiteral("Tahoma"));
    body.setPixelSize(14);
    painter.setFont(body);
    painter.setPen(QColor(0x20, 0x20, 0x20));
    painter.drawText(QRect(40, 110, 615, 120), Qt::TextWordWrap,
        QStringLiteral("Orvella Card Games is the big brother of this program: hundreds of solitaire games, "
                       "with more card sets, card backs and backgrounds to dress the table as you like. "
                       "Click a title below to read more on our web site."));
    painter.setPen(QColor(0x1a, 0x3c, 0xc8));
    QFont link = body;
    link.setUnderline(true);
    painter.setFont(link);
    for (const TfrmUpgrade::TArea& area : areas)
        painter.drawText(area.Place, Qt::AlignCenter, QString::fromLatin1(area.Caption));
    return picture;
}

// A transparent clickable area over the picture.
class TClickArea : public QWidget {
public:
    // Keeps its own copy of the click handler, so a click does not go back to the list of areas.
    TClickArea(const TfrmUpgrade::TArea& area, QWidget* parent)
        : QWidget(parent)
        , mClick(area.Click)
    {
        setObjectName(QString::fromLatin1(area.Name));
        setGeometry(area.Place);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Acts on the release, without looking at which button it was.
    void mouseReleaseEvent(QMouseEvent*) override
    {
        if (mClick)
            mClick();
    }

private:
    std::function<void()> mClick;
};

} // namespace

TfrmUpgrade::TfrmUpgrade(QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmUpgrade"));
    setWindowTitle(QStringLiteral("Orvella Info"));
    // Must be filled before drawPicture and the loop below, which both read it.
    mAreas = {
        {"img_SolitaireGames", QRect(206, 250, 131, 18), "Solitaire games", mnuUpgrade_SolitairesClick},
        {"img_CardSets", QRect(267, 280, 78, 18), "Card sets", mnuUpgrade_CardSetsClick},
        {"img_CardBacks", QRect(272, 310, 94, 18), "Card backs", mnuUpgrade_CardBacksClick},
        {"img_Backgrounds", QRect(192, 340, 111, 18), "Backgrounds", mnuUpgrade_BackgroundsClick},
        {"img_Overview", QRect(385, 248, 97, 30), "Learn more",
            [] { fnOpenLink("HTTP", std::string(kPaidFamilySite) + "overview.htm"); }},
    };
    // Created before the click areas: later siblings stack on top, and a label made after them
    // would cover them.
    auto* picture = new QLabel(this);
    picture->setPixmap(drawPicture(mAreas));
    picture->setGeometry(QRect(QPoint(0, 0), kPictureSize));
    // No pointer is kept, because the dialog as parent deletes the areas.
    for (const TArea& area : mAreas)
        new TClickArea(area, this);
    setFixedSize(kPictureSize);
    ApplyAdvancedFormStyle();
}

void TfrmUpgrade::done(int result)
{
    // Hidden first, so the main form is updated with this window already off the screen; the base
    // call comes last because it finishes the dialog.
    hide();
    fnUpdateMainForm();
    C_TAdvancedForm::done(result);
}

void fnShowUpgradeInfo(QWidget* owner)
{
    // exec() returns only once the dialog is closed, so it can live on the stack.
    TfrmUpgrade upgrade(owner);
    upgrade.exec();
}
