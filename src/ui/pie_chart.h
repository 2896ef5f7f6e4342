#pragma once

// The program's 3-D pie gauge: one percentage shown as an elliptical disc of some depth, the used
// sector (running clockwise from the disc's leftmost point over its top) in one colour, the rest in
// another, each with a darker colour for the side wall seen below it. A colour of pure fuchsia is
// not painted, so the window behind shows through.

#include <QColor>
#include <QWidget>

class C_TPieChart : public QWidget {
public:
    explicit C_TPieChart(QWidget* parent = nullptr);

    // The used amount; a value below 0 is ignored. A value above the maximum shows a full disc.
    void SetValue(int value);
    int Value() const { return mValue; }
    // The full amount; 0 or below is ignored.
    void SetMaximum(int maximum);
    int Maximum() const { return mMaximum; }
    // The height of the side wall in pixels; below 0 is ignored.
    void SetDepth(int depth);
    int Depth() const { return mDepth; }

    void SetUsedColor(const QColor& color);
    void SetUsedShadowColor(const QColor& color);
    void SetFreeColor(const QColor& color);
    void SetFreeShadowColor(const QColor& color);
    void SetLineColor(const QColor& color);

    // The used sector's angle in whole degrees, 0 .. 360.
    int UsedDegrees() const;

    QSize sizeHint() const override { return {135, 75}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int mValue = 80;
    int mMaximum = 100;
    int mDepth = 10;
    QColor mUsedColor = Qt::blue;
    QColor mUsedShadowColor = QColor(0x00, 0x00, 0x80);
    QColor mFreeColor = QColor(0xFF, 0x00, 0xFF);
    QColor mFreeShadowColor = QColor(0x80, 0x00, 0x80);
    QColor mLineColor = Qt::black;
};
