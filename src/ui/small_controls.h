#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <vector>

// Small controls the program's forms place in their layouts.

// A list of pictures of one size, shared by the controls that show them. Tells its users when its
// pictures change.
class C_TImageList : public QObject {
    Q_OBJECT
public:
    explicit C_TImageList(QSize imageSize = QSize(16, 16), QObject* parent = nullptr);
    QSize ImageSize() const { return mImageSize; }
    int Count() const { return static_cast<int>(mImages.size()); }
    // Adds a picture (scaled to the list's size when it differs) and gives its index. With
    // `maskWithTopLeft` the colour of its top-left pixel becomes transparent.
    int Add(const QImage& image, bool maskWithTopLeft = false);
    // The picture at the index; a null pixmap outside the list.
    QPixmap Image(int index) const;
    void Clear();

Q_SIGNALS:
    void Changed();

private:
    QSize mImageSize;
    std::vector<QPixmap> mImages;
};

// A panel that paints its own colour, whatever the style would paint behind it.
class C_TPanel : public QFrame {
public:
    explicit C_TPanel(QWidget* parent = nullptr);
    void SetColor(const QColor& color);
    QColor Color() const;
};

// A label that looks like a link: the palette's link colour, underlined, with the hand cursor. What a
// click does is the form's affair (the Clicked signal).
class C_TLabel_Link : public QLabel {
    Q_OBJECT
public:
    explicit C_TLabel_Link(const QString& text = QString(), QWidget* parent = nullptr);

Q_SIGNALS:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Shows one picture of an image list at its top-left corner. Without a list it paints nothing. Setting
// a list gives the control the list's picture size; a list that goes away before the control is
// forgotten.
class C_TIConDraw : public QWidget {
    Q_OBJECT
public:
    explicit C_TIConDraw(QWidget* parent = nullptr);
    void SetImages(C_TImageList* list);
    C_TImageList* Images() const { return mImages; }
    void SetImageIndex(int index);
    int ImageIndex() const { return mImageIndex; }

Q_SIGNALS:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<C_TImageList> mImages;
    QMetaObject::Connection mChangeLink;
    int mImageIndex = 0;
};
