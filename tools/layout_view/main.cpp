// layout-view: draws the table of one catalogue game, as the layout builder places it, into a PNG.
//
//   layout-view <program folder> <game id or name> <card size letter> <width>x<height> [output.png]
//   layout-view --layout <tableau layout> <S,F,T,R,X pile counts> [<parameter>=<value> ...]
//               <card size letter> <width>x<height> [output.png]
//
// The second form lays out a rules row made on the command line, without a catalogue: the tableau
// layout number (row 1), the counts of the stock group, foundations, tableau, reserves and fifth group,
// and any further rules parameters (10=1 for the stock, 11=1 for the waste, 380=2 for two rows ...).
//
// The program folder holds the catalogue "GAMES.DAT". The window size is the main window's outer size;
// the window is taken with a frame of 8 pixels, a title bar of 31, the ribbon's 96 pixels above the
// table, a status bar of 23 pixels and no scroll bar, on a screen of 1920 x 1080. The piles the game
// uses but the layout left off the table are listed on the picture and on the standard output.

#include "layout_scene.h"

#include "foundation/files.h"
#include "foundation/settings_store.h"
#include "layouts/card_metrics.h"
#include "layouts/layout_input.h"
#include "layouts/layouts.h"
#include "model/catalogue.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "platform/message_box.h"
#include "play/session/headless_session.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFrameWidth = 8;
constexpr int kTitleHeight = 31;
constexpr int kRibbonHeight = 96;
constexpr int kStatusBarHeight = 23;

int usage()
{
    std::fprintf(stderr,
        "usage: layout-view <program folder> <game id or name> <card size letter> <width>x<height> "
        "[output.png]\n"
        "       layout-view --layout <number> <S,F,T,R,X> [<parameter>=<value> ...] <card size letter> "
        "<width>x<height> [output.png]\n");
    return 2;
}

bool parseInt(const std::string& text, int& value)
{
    bool ok = false;
    value = QString::fromStdString(text).toInt(&ok);
    return ok;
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

// Draws the scene at the card size and writes it, listing the piles left off the table.
int drawScene(TLayoutScene& scene, char letter, const std::string& output)
{
    if (!fnApplyCardSizeToLayoutInput(scene.Input, letter)) {
        std::fprintf(stderr, "layout-view: no card size \"%c\" (Z Y X S B M N L)\n", letter);
        return 2;
    }
    scene.Result = C_TLayouts().BuildLayout(scene.Input);
    if (!fnDrawLayoutScene(scene).save(QString::fromStdString(output), "PNG")) {
        std::fprintf(stderr, "layout-view: cannot write %s\n", output.c_str());
        return 1;
    }
    for (const std::string& name : fnUnplacedPiles(scene))
        std::printf("unplaced: %s\n", name.c_str());
    std::printf("%s\n", output.c_str());
    return 0;
}

// The second form: a rules row from the command line.
int drawRulesRow(const std::vector<std::string>& args)
{
    // --layout <number> <counts> [rules ...] <letter> <size> [output]
    if (args.size() < 5)
        return usage();
    TGameRules rules;
    int layout = 0;
    const QStringList counts = QString::fromStdString(args[2]).split(',');
    if (!parseInt(args[1], layout) || counts.size() != 5)
        return usage();
    rules.Set(Rule::TableauLayout, layout);
    rules.Set(Rule::TableauLayoutRow, 1);
    const int countParameters[]
        = {Rule::StockGroupCount, Rule::FoundationCount, Rule::TableauCount, Rule::ReserveCount, Rule::FifthGroupCount};
    for (int k = 0; k < 5; ++k) {
        int count = 0;
        if (!parseInt(counts[k].toStdString(), count))
            return usage();
        rules.Set(countParameters[k], count);
    }
    std::size_t next = 3;
    for (; next < args.size() && args[next].find('=') != std::string::npos; ++next) {
        const std::string& setting = args[next];
        int parameter = 0;
        int value = 0;
        const std::size_t equals = setting.find('=');
        if (!parseInt(setting.substr(0, equals), parameter) || !parseInt(setting.substr(equals + 1), value)
            || !TGameRules::valid(parameter))
            return usage();
        rules.Set(parameter, value);
    }
    int width = 0;
    int height = 0;
    if (args.size() - next < 2 || args.size() - next > 3 || args[next].size() != 1
        || !parseSize(args[next + 1], width, height))
        return usage();
    const char letter = args[next].front();
    TLayoutScene scene;
    scene.Input = fnLayoutInputForRules(rules, windowOfSize(width, height));
    scene.Title = "layout " + args[1] + "  (piles " + args[2] + ")";
    const std::string output = args.size() - next == 3 ? args[next + 2]
                                                       : "layout-" + args[1] + "-" + letter + "-"
            + std::to_string(width) + "x" + std::to_string(height) + ".png";
    return drawScene(scene, letter, output);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc >= 2 && std::string(argv[1]) == "--layout")
        return drawRulesRow(std::vector<std::string>(argv + 1, argv + argc));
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
    scene.Title = gMainGame->GameNameById(id) + "  (game " + std::to_string(id) + ")";
    const std::string output = argc == 6 ? std::string(argv[5])
                                         : "layout-" + std::to_string(id) + "-" + letter + "-"
            + std::to_string(width) + "x" + std::to_string(height) + ".png";
    return drawScene(scene, letter, output);
}
