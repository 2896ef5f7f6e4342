#include "platform/window/window_platform.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test runs with the window program's message boxes, file dialogs, help window and sound output
// installed, as the program has them; the tests put recorders of their own in front where they need to.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    fnInstallWindowPlatform();
    return RUN_ALL_TESTS();
}
