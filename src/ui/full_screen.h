#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

// Full-screen mode of a form: the form becomes a frameless window covering the whole screen, and gets
// its frame, place and window state back when the mode ends. The main window holds one, switched by its
// full-screen command.
class C_TFullScreen : public QObject {
public:
    explicit C_TFullScreen(QObject* owner = nullptr);

    bool m_bFullscreen = false;
    QPointer<QWidget> m_Form;

    // Switches the mode; setting the current value changes nothing.
    void Setm_bFullscreen(bool value);
    // The window state the form goes back to (valid while the mode is on).
    Qt::WindowStates SavedState() const { return mSavedState; }

private:
    Qt::WindowStates mSavedState;
    QRect mSavedGeometry;
};

// A hint window with a drop shadow. The program keeps the standard hint window; this class is ready
// for a caller that wants the shadow.
class C_TShadowedHintWindow : public QLabel {
public:
    explicit C_TShadowedHintWindow(QWidget* parent = nullptr);
    // The window flags the hint window is created with.
    static Qt::WindowFlags CreateParams();
};

// The restore buttons' click: with window skins on, the message that names the keys leaving full
// screen; otherwise the full-screen command.
void imgRestoreAfterFSClick();
inline constexpr const char* kRestoreFullScreenText
    = "To turn off full-screen mode and switch to the regular view, press F11 or Esc.";
