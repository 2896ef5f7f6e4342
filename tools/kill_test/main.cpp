// kestrow-killtest [--kills N] [--seed S]
//
// Starts the program offscreen again and again in one temporary home, and kills most sessions with
// SIGKILL at a random moment; half of the kills fall in the last third of a session, where the program
// deals, ends games and closes (the statistics, the settings and the game saved at exit are written).
// After every session each file of the home must be as it was or a whole new version, no file may be
// lost (the game saved at exit goes only with the end of its game), and a start that finds a whole game
// saved at exit must resume it, also after a resumed session was killed. Prints the figures and every
// fault; the status is 1 when there was a fault.

#include "driven_session.h"
#include "file_check.h"

#include "foundation/files.h"
#include "model/catalogue.h"
#include "model/main_game.h"
#include "platform/message_box.h"
#include "play/session/play_hooks.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kSessionTimeoutMs = 120000;

struct TSessionResult {
    bool Killed = false;
    bool Finished = false;
    int ExitCode = 0;
    qint64 Milliseconds = 0;
    std::string Start; // "resumed", "chooser" or empty when the session did not get that far
    bool EndedGame = false; // the session ended a game (and with it the game saved at exit)
};

QString programFolder()
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath()
        + QStringLiteral("/");
}

QProcessEnvironment sessionEnvironment(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    return environment;
}

// One session in a child process; killed after `killAfterMs` unless that is negative.
TSessionResult runSession(const QString& home, unsigned seed, int killAfterMs)
{
    QProcess child;
    child.setProcessEnvironment(sessionEnvironment(home));
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(
        QCoreApplication::applicationFilePath(), {QStringLiteral("--session"), QString::number(seed)});
    TSessionResult result;
    if (!child.waitForStarted())
        return result;
    const int wait = killAfterMs >= 0 ? killAfterMs : kSessionTimeoutMs;
    if (!child.waitForFinished(wait)) {
        child.kill();
        child.waitForFinished();
        result.Killed = true;
    }
    result.Milliseconds = clock.elapsed();
    result.Finished = !result.Killed;
    result.ExitCode = child.exitCode();
    const QByteArray out = child.readAllStandardOutput();
    if (out.contains("start: resumed"))
        result.Start = "resumed";
    else if (out.contains("start: chooser"))
        result.Start = "chooser";
    result.EndedGame = out.contains("end: game");
    return result;
}

int argumentValue(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    }
    return fallback;
}

int runKillTest(int kills, unsigned seed)
{
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "kill test: no temporary folder\n");
        return 1;
    }
    const QString folder = home.path();
    // The parent reads the saved games against the catalogue the sessions play.
    fnSetProgramFolder(programFolder().toStdString());
    fnInstallPlayHooks();
    gMainGame = std::make_unique<TMainGame>();
    if (!fnBuildCatalogueRows()) {
        std::fprintf(stderr, "kill test: the catalogue does not read in %s\n", qPrintable(programFolder()));
        return 1;
    }

    std::mt19937 random(seed);
    std::vector<std::string> findings;
    int leftovers = 0;
    int killed = 0;
    int finished = 0;
    int resumed = 0;
    int resumedAfterKill = 0;
    bool killedWhileResumed = false;

    // A first session that runs to its end gives the length of a session.
    TFileSnapshot before = fnSnapshotFolder(folder);
    TSessionResult first = runSession(folder, random(), -1);
    if (!first.Finished || first.ExitCode != 0) {
        std::fprintf(
            stderr, "kill test: the first session did not end by itself (status %d)\n", first.ExitCode);
        return 1;
    }
    // The kills fall within the length of the last session that ran to its end.
    int length = static_cast<int>(first.Milliseconds);
    fnCheckFilesAfterSession(folder, before, fnSnapshotFolder(folder), first.EndedGame, findings, leftovers);

    for (int round = 1; round <= kills; ++round) {
        before = fnSnapshotFolder(folder);
        const bool mustResume = fnHoldsResumableGame(folder, before);
        const bool late = random() % 2 == 0;
        const int killAt = std::uniform_int_distribution<int>(late ? length * 2 / 3 : 0, length)(random);
        // Every fourth session runs to its end, so that the closes themselves are checked whole too.
        const TSessionResult session = runSession(folder, random(), round % 4 == 0 ? -1 : killAt);
        const std::string where = "session " + std::to_string(round) + " ("
            + (session.Killed ? "killed at " + std::to_string(session.Milliseconds) + " ms"
                              : std::string("ran to its end"))
            + "): ";
        killed += session.Killed ? 1 : 0;
        finished += session.Finished ? 1 : 0;
        if (session.Finished)
            length = static_cast<int>(session.Milliseconds);
        if (session.Finished && session.ExitCode != 0)
            findings.push_back(where + "the program ended with status " + std::to_string(session.ExitCode));
        if (mustResume && session.Start == "chooser")
            findings.push_back(where + "the whole game saved at exit was not resumed");
        resumed += session.Start == "resumed" ? 1 : 0;
        resumedAfterKill += killedWhileResumed && session.Start == "resumed" ? 1 : 0;
        killedWhileResumed = session.Killed && session.Start == "resumed" && !session.EndedGame;
        std::vector<std::string> faults;
        fnCheckFilesAfterSession(folder, before, fnSnapshotFolder(folder), session.EndedGame, faults, leftovers);
        for (const std::string& fault : faults)
            findings.push_back(where + fault);
    }

    std::printf("kill test: %d sessions (the last whole one %d ms), %d killed, %d ran to their end, %d "
                "resumed a saved game (%d after a resumed session was killed), "
                "%d temporary files left behind, %zu faults\n",
        kills + 1, length, killed, finished + 1, resumed, resumedAfterKill, leftovers, findings.size());
    for (const std::string& finding : findings)
        std::printf("  %s\n", finding.c_str());
    gMainGame.reset();
    return findings.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--session") == 0 && i + 1 < argc) {
            QApplication app(argc, argv);
            fnSetProgramFolder(programFolder().toStdString());
            return fnRunDrivenSession(static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10)));
        }
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const TScopedMessageRecorder quiet;
    const int kills = argumentValue(argc, argv, "--kills", 20);
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    const unsigned seed
        = static_cast<unsigned>(argumentValue(argc, argv, "--seed", static_cast<int>(now & 0x7fffffff)));
    std::printf("kill test: seed %u\n", seed);
    return runKillTest(kills, seed);
}
