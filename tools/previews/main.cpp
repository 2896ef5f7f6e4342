// kestrow-previews: writes the game chooser's preview file "qelp.dat" into a program folder, from the
// catalogue "GAMES.DAT" of the same folder.
//
//   kestrow-previews <program folder>
//
// Every game of the catalogue is dealt from one fixed game number and its table drawn small; a game that
// cannot be dealt fails the tool, naming the game.

#include "previews/preview_table.h"

#include "foundation/catalogue_check.h"
#include "foundation/scramblers.h"
#include "platform/message_box.h"
#include "platform/string_list.h"
#include "play/session/headless_session.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kestrow-previews <program folder>\n");
        return 2;
    }
    const std::string folder
        = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath().toStdString() + "/";
    setMessagePresenter([](const TMessageRequest& request) {
        std::fprintf(stderr, "kestrow-previews: %s\n", request.Text.c_str());
        return TMessageResult::Ok;
    });
    THeadlessSession session;
    std::string problem;
    if (!session.Open(folder, problem)) {
        std::fprintf(stderr, "kestrow-previews: %s\n", problem.c_str());
        return 1;
    }
    std::vector<std::string> problems;
    const std::vector<std::string> lines = fnMakePreviewLines(problems);
    for (const std::string& text : problems)
        std::fprintf(stderr, "kestrow-previews: %s\n", text.c_str());
    if (!problems.empty())
        return 1;
    StringList file;
    for (const std::string& line : lines)
        file.append(fnAddKeyScramble(line, kPreviewKey));
    fnAppendCatalogueCheck(file);
    const std::string path = folder + kPreviewFileName;
    if (!file.saveToFile(QString::fromStdString(path))) {
        std::fprintf(stderr, "kestrow-previews: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
