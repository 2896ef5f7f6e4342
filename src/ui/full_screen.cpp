#include "ui/full_screen.h"

#include "foundation/files.h"
#include "model/main_game.h"
#include "ui/commands.h"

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
        mSavedState = form.windowState() & ~Qt::WindowMinimized;
        mSavedGeometry = form.normalGeometry().isValid() ? form.normalGeometry() : form.geometry();
        // The window system takes the frame and the caption away and gives the form the whole screen.
        form.setWindowState(mSavedState | Qt::WindowFullScreen);
    } else {
        // The state comes back first, then the place and size of a form that was not maximized.
        form.setWindowState(mSavedState);
        if (!mSavedState.testFlag(Qt::WindowMaximized))
            form.setGeometry(mSavedGeometry);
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
