// layout-view: draws the table of one catalogue game, as the layout builder places it, into a PNG.
//
//   layout-view <program folder> <game id or name> <card size letter> <width>x<height> [output.png]
//
// The program folder holds the catalogue "GAMES.DAT". The window size is the main window's outer size;
// the window is taken with a frame of 8 pixels, a title bar of 31, the ribbon's 96 pixels above the
// table, a status bar of 23 pixels and no scroll bar, on a screen of 1920 x 1080. The piles the game
// uses but the layout left off the table are listed on the picture and on the standard output.

#include "layout_scene.h"

#include "engine/catalogue.h"
#include "engine/game_rules.h"
#include "engine/headless_session.h"
#include "engine/main_game.h"
#include "foundation/files.h"
#include "foundation/settings_store.h"
#include "layouts/card_metrics.h"
#include "layouts/layout_input.h"
#include "layouts/layouts.h"
#include "platform/message_box.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kFrameWidth = 8;
constexpr int kTitleHeight = 31;
constexpr int kRibbonHeight = 96;
constexpr int kStatusBarHeight = 23;

int usage()
{
    std::fprintf(stderr,
        "usage: layout-view <program folder> <game id or name> <card size letter> <width>x<height> "
        "[output.png]\n");
    return 2;
}

bool parseSize(const std::string& text, int& width, int& height)
{
    const QStringList parts = QString::fromStdString(text).split('x');
    bool okWidth = false;
    bool okHeight = false;
    if (parts.size() == 2) {
        width = parts[0].toInt(&okWidth);
        height = parts[1].toInt(&okHeight);
    }
    return okWidth && okHeight && width >= 200 && height >= 150 && width <= 10000 && height <= 10000;
}

TLayoutWindow windowOfSize(int width, int height)
{
    TLayoutWindow window;
    window.FormWidth = width;
    window.FormHeight = height;
    window.ClientWidth = width - 2 * kFrameWidth;
    window.ClientHeight = height - kTitleHeight - kFrameWidth;
    window.StatusBarShown = true;
    window.StatusBarHeight = kStatusBarHeight;
    window.StatusBarTop = window.ClientHeight - kStatusBarHeight;
    window.TableAreaTop = kRibbonHeight;
    window.ScreenWidth = 1920;
    window.ScreenHeight = 1080;
    return window;
}

// The id of the game named by the argument: a number is an id, anything else a name; -1 when the
// catalogue has no such game.
int findGame(const std::string& game)
{
    int id = -1;
    if (!fnTryStrToInt(game, id))
        id = gMainGame->GameIdByName(game);
    return gMainGame->CatalogueIndex(id) >= 0 ? id : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 5 || argc > 6)
        return usage();
    const std::string folder
        = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath().toStdString() + "/";
    const std::string letterText = argv[3];
    int width = 0;
    int height = 0;
    if (letterText.size() != 1 || !parseSize(argv[4], width, height))
        return usage();
    const char letter = letterText.front();

    setMessagePresenter([](const TMessageRequest& request) {
        std::fprintf(stderr, "%s\n", request.Text.c_str());
        return TMessageResult::Ok;
    });
    THeadlessSession session;
    std::string problem;
    if (!session.Open(folder, problem)) {
        std::fprintf(stderr, "layout-view: %s\n", problem.c_str());
        return 1;
    }
    const int id = findGame(argv[2]);
    if (id < 0) {
        std::fprintf(stderr, "layout-view: no game \"%s\" in %sGAMES.DAT\n", argv[2], folder.c_str());
        return 1;
    }
    fnSetSetting(TSettingsStore::GameId, std::to_string(id));
    fnSetSetting(TSettingsStore::CardSizeLetter, letterText);
    if (!fnLoadGameParameters())
        return 1;

    TLayoutScene scene;
    scene.Input = fnGatherLayoutInput(windowOfSize(width, height));
    if (!fnApplyCardSizeToLayoutInput(scene.Input, letter)) {
        std::fprintf(stderr, "layout-view: no card size \"%c\" (Z Y X S B M N L)\n", letter);
        return 2;
    }
    scene.Result = gMainGame->Rules->Layouts->BuildLayout(scene.Input);
    scene.Title = gMainGame->GameNameById(id) + "  (game " + std::to_string(id) + ")";

    const std::string output = argc == 6 ? std::string(argv[5])
                                         : "layout-" + std::to_string(id) + "-" + letter + "-"
            + std::to_string(width) + "x" + std::to_string(height) + ".png";
    if (!fnDrawLayoutScene(scene).save(QString::fromStdString(output), "PNG")) {
        std::fprintf(stderr, "layout-view: cannot write %s\n", output.c_str());
        return 1;
    }
    for (const std::string& name : fnUnplacedPiles(scene))
        std::printf("unplaced: %s\n", name.c_str());
    std::printf("%s\n", output.c_str());
    return 0;
}
