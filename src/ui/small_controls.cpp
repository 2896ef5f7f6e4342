/*
 * Implements a shared picture list and three small widgets: a coloured panel, a link label and a
 * control that draws one picture of a list. The list emits Changed when its pictures change, and
 * each control showing it repaints by asking for its index again. The link and the picture control
 * report a left click through their own Clicked signals.
 */
#include "ui/small_controls.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

C_TImageList::C_TImageList(QSize imageSize, QObject* parent)
    : QObject(parent)
    , mImageSize(imageSize)
{
}

int C_TImageList::Add(const QImage& image, bool maskWithTopLeft)
{
    // A null image becomes a fully transparent picture, so it still takes an index and later
    // pictures keep their expected numbers.
    QImage picture = image.isNull() ? QImage(mImageSize, QImage::Format_ARGB32) : image;
    if (image.isNull()) {
        picture.fill(Qt::transparent);
    }
    if (picture.size() != mImageSize) {
        picture = picture.scaled(mImageSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap pixmap = QPixmap::fromImage(picture);
    // Masking follows scaling because a mask must have the pixmap's size. Only pixels exactly
    // equal to the corner's colour turn transparent; shades blended by smooth scaling stay
    // visible.
    if (maskWithTopLeft && !image.isNull()) {
        pixmap.setMask(QBitmap::fromImage(picture.createMaskFromColor(picture.pixel(0, 0), Qt::MaskInColor)));
    }
    mImages.push_back(pixmap);
    Q_EMIT Changed();
    return Count() - 1;
}

QPixmap C_TImageList::Image(int index) const
{
    if (index < 0 || index >= Count()) {
        return {};
    }
    return mImages[static_cast<std::size_t>(index)];
}

// Numbering starts again at 0. Controls keep their index and draw nothing until the list has a
// picture there again.
void C_TImageList::Clear()
{
    mImages.clear();
    Q_EMIT Changed();
}

C_TPanel::C_TPanel(QWidget* parent)
    : QFrame(parent)
{
    // The panel paints its own colour even where the style would draw its background.
    setAutoFillBackground(true);
}

void C_TPanel::SetColor(const QColor& color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

QColor C_TPanel::Color() const
{
    return palette().color(QPalette::Window);
}

C_TLabel_Link::C_TLabel_Link(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    // QLabel draws its text in the WindowText colour, so the link colour is copied into that role.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Link));
    setPalette(colours);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
}

void C_TLabel_Link::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // The widget keeps receiving the mouse while the button is held, so releasing outside it
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT Clicked();
    }
}

C_TIConDraw::C_TIConDraw(QWidget* parent)
    : QWidget(parent)
{
    resize(50, 20);
}

void C_TIConDraw::SetImages(C_TImageList* list)
{
    if (list != mImages) {
        // The pointer turns null when its list is destroyed, and Qt has then dropped the
        // connection too. For a living list the link must be cut, or its changes would go on
        // repainting this control.
        if (mImages) {
            disconnect(mChangeLink);
        }
        mImages = list;
        // A null list leaves the control at its present size.
        if (list != nullptr) {
            resize(list->ImageSize());
            mChangeLink = connect(list, &C_TImageList::Changed, this, [this] { update(); });
        }
    }
    update();
}

void C_TIConDraw::SetImageIndex(int index)
{
    mImageIndex = index;
    update();
}

void C_TIConDraw::paintEvent(QPaintEvent* /*event*/)
{
    if (!mImages) {
        return;
    }
    const QPixmap picture = mImages->Image(mImageIndex);
    if (!picture.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture);
    }
}

void C_TIConDraw::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT Clicked();
    }
}
