#pragma once

#include <QWidget>

// The widget the card table is shown in. It keeps the window surface (rendering/surfaces.h) at its own
// size and paints nothing but that image; every drawing of the program goes into the images. While it
// exists it serves the repaint requests of the drawing code with an immediate repaint of the rectangle.
// Its mouse, wheel and key events go to the table's one router (interaction/table_events.h).
class TTableWidget : public QWidget {
    Q_OBJECT
public:
    explicit TTableWidget(QWidget* parent = nullptr);
    ~TTableWidget() override;
    TTableWidget(const TTableWidget&) = delete;
    TTableWidget& operator=(const TTableWidget&) = delete;

    // The window surface follows the widget's size while its window is on screen. The resizes before
    // that (the start-up's, a window system's maximizing) leave it alone: it is fitted once, by the
    // first drawing of the table (this call) or at the latest by the first painting.
    void FitWindowSurface();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The pointer left the table: the mouse-over glow goes with it.
    void leaveEvent(QEvent* event) override;
    // The table shows no focus, so gaining or losing it repaints nothing (a widget's default repaints
    // itself whole, which at the window's activation redrew the full table a second time).
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
