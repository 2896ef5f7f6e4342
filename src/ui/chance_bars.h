#pragma once

// Two upright bars side by side on a percentage scale: the player's percent won ("Yours", pale
// yellow) and the game's chance of winning ("Average", ochre), each with a little depth, over a left
// axis of small labels.

#include <QWidget>

class TChanceBars : public QWidget {
public:
    explicit TChanceBars(QWidget* parent = nullptr);

    // Both values in percent, 0 .. 100.
    void SetValues(float yours, float average);
    float Yours() const { return mYours; }
    float Average() const { return mAverage; }

    QSize sizeHint() const override { return {150, 110}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float mYours = 0;
    float mAverage = 0;
};
