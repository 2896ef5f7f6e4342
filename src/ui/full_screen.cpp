#include "ui/full_screen.h"

#include "engine/main_game.h"
#include "foundation/files.h"
#include "ui/commands.h"

#include <QGuiApplication>
#include <QScreen>

C_TFullScreen::C_TFullScreen(QObject* owner)
    : QObject(owner)
{
}

void C_TFullScreen::Setm_bFullscreen(bool value)
{
    if (value == m_bFullscreen)
        return;
    m_bFullscreen = value;
    if (m_Form == nullptr)
        return;
    QWidget& form = *m_Form;
    if (value) {
        mSavedFlags = form.windowFlags();
        mSavedState = form.windowState();
        mSavedGeometry = form.normalGeometry().isValid() ? form.normalGeometry() : form.geometry();
        const QScreen* screen = form.screen() != nullptr ? form.screen() : QGuiApplication::primaryScreen();
        const QRect whole = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
        // Without its frame and caption the form covers the whole screen.
        form.setWindowFlags(mSavedFlags | Qt::FramelessWindowHint);
        form.setWindowState(Qt::WindowMaximized);
        form.setGeometry(whole);
        form.show();
    } else {
        // The frame comes back first, then the place and size, then the window state.
        form.setWindowFlags(mSavedFlags);
        form.setWindowState(Qt::WindowNoState);
        form.setGeometry(mSavedGeometry);
        form.setWindowState(mSavedState);
        form.show();
    }
}

C_TShadowedHintWindow::C_TShadowedHintWindow(QWidget* parent)
    : QLabel(parent, CreateParams())
{
}

Qt::WindowFlags C_TShadowedHintWindow::CreateParams()
{
    // Tool-tip windows get their drop shadow from the window system on this platform.
    return Qt::ToolTip | Qt::BypassGraphicsProxyWidget;
}

void imgRestoreAfterFSClick()
{
    if (gMainGame != nullptr && gMainGame->Use_Skins == 1)
        fnShowInfoMessage(kRestoreFullScreenText);
    else
        mnuFullScreenClick();
}
