#include "play/session/game_start.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "model/main_game.h"
#include "ui/main_window.h"
#include "ui/program_entry.h"
#include "ui/table_widget.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// The start-up of the program: from the start of a new process to the first painting of a dealt table,
// the game saved at the previous exit being resumed. The benchmark runs itself as that process: with
// "--child-prepare" it starts the program once, deals Klondike and closes (which saves the game for
// resumption); with "--child-resume" it starts the program, writes one line when the table widget is
// first painted with a game in progress, and ends.

namespace {

constexpr const char* kPrepare = "--child-prepare";
constexpr const char* kResume = "--child-resume";
constexpr const char* kPaintedLine = "painted";

const char* const kHomeVariables[] = {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"};

// The environment of a child whose home is `home`.
QProcessEnvironment childEnvironment(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    for (const char* name : kHomeVariables)
        environment.insert(QString::fromLatin1(name), home + QStringLiteral("/") + QString::fromLatin1(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

bool copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator files(
        from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString target = to + path.mid(from.size());
        if (files.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else {
            // The saved game is resumed only while its modification time is the stamped one.
            QFile copy(target);
            if (!QFile::copy(path, target) || !copy.open(QIODevice::ReadWrite)
                || !copy.setFileTime(files.fileInfo().lastModified(), QFileDevice::FileModificationTime))
                return false;
        }
    }
    return true;
}

// The program inside this process, in one of the two child modes.
int runChild(bool resume)
{
    const QString program = QCoreApplication::applicationDirPath();
    fnSetProgramFolder(program.toStdString() + "/");
    bool reported = false;
    struct TPaintWatch : QObject {
        bool* Reported = nullptr;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (!*Reported && event->type() == QEvent::Paint && fnGetFlag(kFlagGameInProgress) && frmMain
                && watched == frmMain->Table()) {
                *Reported = true;
                std::printf("%s\n", kPaintedLine);
                std::fflush(stdout);
                // The measurement ends here; every run works on a copy of the prepared home, so nothing
                // needs to be saved.
                std::_Exit(0);
            }
            return false;
        }
    } watch;
    watch.Reported = &reported;
    if (resume)
        qApp->installEventFilter(&watch);

    QTimer poll;
    bool started = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (started || frmMain == nullptr || !frmMain->isVisible())
            return;
        auto* chooser = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (chooser == nullptr)
            return;
        // Preparing, the chooser of the first start is answered with Klondike; resuming, a chooser means
        // that no game was resumed, and the run ends without its line.
        started = true;
        chooser->reject();
        QTimer::singleShot(0, [resume] {
            if (!resume)
                fnSelectGame(0, "Klondike", fnGetSetting(TSettingsStore::PlayerName), TGameNumberMode::Draw, true);
            frmMain->close();
        });
    });
    poll.start(10);
    const int status = fnRunProgram();
    return resume && !reported ? 2 : status;
}

// Runs a child in `mode` with that home; gives the milliseconds to its painted line (0 without one).
double runProcess(const char* mode, const QString& home, bool waitForPaint)
{
    QProcess child;
    child.setProcessEnvironment(childEnvironment(home));
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    double painted = 0;
    if (waitForPaint) {
        while (child.waitForReadyRead(20000)) {
            if (child.readAll().contains(kPaintedLine)) {
                painted = static_cast<double>(clock.nsecsElapsed()) / 1e6;
                break;
            }
        }
    }
    child.waitForFinished(20000);
    return painted;
}

QTemporaryDir& preparedHome()
{
    static QTemporaryDir home;
    return home;
}

void BM_StartUpToFirstPaintedTable(benchmark::State& state)
{
    QTemporaryDir work;
    int run = 0;
    for (auto _ : state) {
        const QString home = work.path() + QStringLiteral("/home") + QString::number(++run);
        if (!copyTree(preparedHome().path(), home)) {
            state.SkipWithError("cannot copy the prepared home");
            return;
        }
        const double ms = runProcess(kResume, home, true);
        if (ms <= 0) {
            state.SkipWithError("the resumed table was not painted");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_StartUpToFirstPaintedTable)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && (std::strcmp(argv[1], kPrepare) == 0 || std::strcmp(argv[1], kResume) == 0)) {
        QApplication application(argc, argv);
        return runChild(std::strcmp(argv[1], kResume) == 0);
    }
    QCoreApplication application(argc, argv);
    if (!preparedHome().isValid()) {
        std::fprintf(stderr, "No temporary folder for the prepared home.\n");
        return 1;
    }
    runProcess(kPrepare, preparedHome().path(), false);
    // A first resumed start warms the file caches and the card-image cache.
    QTemporaryDir warm;
    if (!copyTree(preparedHome().path(), warm.path()) || runProcess(kResume, warm.path(), true) <= 0) {
        std::fprintf(
            stderr, "The program did not resume the prepared game (is the program folder built?).\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
