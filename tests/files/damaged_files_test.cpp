#include "foundation/file_size_caps.h"
#include "foundation/program_state.h"
#include "model/auto_save.h"
#include "model/stat_stamp.h"
#include "support/build_folder.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Every file the program reads when it starts and closes is put, in turn, in a damaged form in the place
// of the genuine one: sparse and larger than any genuine file, empty, zero-filled, with one bit flipped,
// cut in half, or behind a byte-order mark. The program, started headless in a home of its own and asked
// to close as the system asks it (SIGTERM), must end by itself within seconds with its memory bounded,
// say what is wrong where there is something to say (and nothing where there is not), leave the player's
// other files byte for byte as they were, and never lose the damaged file: a player's file it cannot
// read is kept aside.

namespace {

// Generous for a start under the sanitizers on a busy machine; a close takes well under a second.
constexpr int kStartLimitMs = 120000;
constexpr int kCloseLimitMs = 15000;
// What a damaged file may add to the memory a clean run needs at its peak.
constexpr qint64 kMemoryMarginKiB = 128 * 1024;
// Larger files are compared by their size and first bytes (the sparse oversized ones).
constexpr qint64 kWholeCompareLimit = 64 * kMebibyte;

enum class Damage { Oversized, Empty, Zeros, FlippedBit, Truncated, ByteOrderMark };

const char* damageName(Damage damage)
{
    switch (damage) {
    case Damage::Oversized:
        return "oversized";
    case Damage::Empty:
        return "empty";
    case Damage::Zeros:
        return "zeros";
    case Damage::FlippedBit:
        return "flipped bit";
    case Damage::Truncated:
        return "truncated";
    case Damage::ByteOrderMark:
        return "byte-order mark";
    }
    return "?";
}

QByteArray damaged(const QByteArray& genuine, Damage damage)
{
    switch (damage) {
    case Damage::Oversized: // the rest is added as a hole, see damageFile
        return genuine;
    case Damage::Empty:
        return {};
    case Damage::Zeros:
        return QByteArray(genuine.size(), '\0');
    case Damage::FlippedBit: {
        QByteArray bytes = genuine;
        bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x04);
        return bytes;
    }
    case Damage::Truncated:
        return genuine.left(genuine.size() / 2);
    case Damage::ByteOrderMark:
        return QByteArrayLiteral("\xEF\xBB\xBF") + genuine;
    }
    return genuine;
}

// Where a file lies: the program folder (the installation), the player's data folder, the program's
// cache of made pictures.
enum class Place { Program, Data, Cache };

// The start that reads the file: one that resumes the game saved at exit, one that opens the chooser, or
// one that resumes the game and ends it at the close (the player's settings keep no game at exit), which
// counts it in the statistics.
enum class Start { Resumed, Chooser, Ended };

struct Variant {
    Damage What;
    bool Told; // a box names the file; otherwise no box at all
};

struct FileCase {
    const char* Name; // in its place; "*" stands for the first file the clean run made there
    Place Where;
    Start When;
    qint64 Cap;
    bool PlayersFile; // a player's file is never lost: it stays, or is kept aside when refused
    std::vector<Variant> Variants;
};

constexpr Variant told(Damage damage)
{
    return {damage, true};
}

constexpr Variant silent(Damage damage)
{
    return {damage, false};
}

using enum Damage;

// The files a start and a close read, each with the damage that matters most for it. The installation's
// files and the program's caches are not the player's; a damaged cache is made again without a word.
const std::vector<FileCase>& fileCases()
{
    static const std::vector<FileCase> cases = {
        {"fold.dat", Place::Data, Start::Resumed, kListFileCap, true,
            {told(Oversized), told(FlippedBit), told(Truncated), silent(ByteOrderMark)}},
        {"Cnfg.dat", Place::Data, Start::Resumed, kSettingsFileCap, true,
            {told(Oversized), told(Zeros), told(Truncated), silent(ByteOrderMark)}},
        {"Stat_e01.dat", Place::Data, Start::Resumed, kSavedGameFileCap, true,
            {told(Oversized), told(Zeros), told(FlippedBit), told(Truncated), told(Empty)}},
        {"stat_uni.dat", Place::Data, Start::Resumed, kSettingsFileCap, true, {told(Truncated)}},
        {"Stat_scr.dat", Place::Data, Start::Resumed, kStatisticsFileCap, true,
            {told(Oversized), told(Zeros), told(Truncated)}},
        {"Crd_sz.dat", Place::Data, Start::Resumed, kSettingsFileCap, true, {told(Oversized), told(Zeros)}},
        {"Stat.dat", Place::Data, Start::Ended, kStatisticsFileCap, true, {told(Zeros)}},
        // Read to make the progression file, which the player's home lacks.
        {"stat_log.dat", Place::Data, Start::Ended, kGameLogFileCap, true, {told(Oversized)}},
        {"GAM_CUST.DAT", Place::Data, Start::Chooser, kCatalogueFileCap, true,
            {told(Oversized), told(Truncated)}},
        {"GAMES.DAT", Place::Program, Start::Resumed, kCatalogueFileCap, false,
            {told(Oversized), told(Zeros), told(FlippedBit), told(Truncated)}},
        {"qelr.dat", Place::Program, Start::Resumed, kPileHintsFileCap, false,
            {told(Oversized), told(Truncated)}},
        {"qelp.dat", Place::Program, Start::Chooser, kPreviewFileCap, false,
            {told(Oversized), told(Truncated)}},
        {"QEL.RGF", Place::Program, Start::Resumed, kResourceBundleCap, false,
            {told(Oversized), told(Truncated)}},
        {"QEL2.RGF", Place::Program, Start::Resumed, kResourceBundleCap, false, {told(Zeros)}},
        {"CS/*", Place::Cache, Start::Resumed, kResourceBundleCap, false, {silent(Zeros)}},
        {"BG/*", Place::Cache, Start::Resumed, kPictureFileCap, false, {silent(Truncated)}},
    };
    return cases;
}

// A file's content for comparing: whole, or its size and first bytes when it is too large for that.
QByteArray fingerprint(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<unreadable>");
    if (file.size() > kWholeCompareLimit)
        return QByteArrayLiteral("<size ") + QByteArray::number(file.size()) + "> " + file.read(4096);
    return file.readAll();
}

using Snapshot = std::map<QString, QByteArray>;

Snapshot snapshotOf(const QString& folder)
{
    Snapshot files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(folder).relativeFilePath(path)] = fingerprint(path);
    }
    return files;
}

void copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        QDir().mkpath(QFileInfo(target).path());
        ASSERT_TRUE(QFile::copy(path, target)) << target.toStdString();
        // The game saved at exit is known by its time as well as its bytes.
        QFile copy(target);
        ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
        copy.setFileTime(QFileInfo(path).lastModified(), QFileDevice::FileModificationTime);
    }
}

struct RunResult {
    bool Ready = false;
    bool Ended = false;
    bool Crashed = false;
    int ExitCode = 0;
    qint64 PeakKiB = 0;
    std::vector<std::string> Boxes;
    QByteArray Errors;
};

qint64 peakMemoryKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong();
    }
    return 0;
}

// Starts the program with its home in `home` and the installation in `programFolder`, asks it to close
// once its window is up (or lets it end by itself), and gives what it did.
RunResult runProgram(const QString& home, const QString& programFolder)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(KESTROW_RECORDED_PROGRAM), {programFolder});
    RunResult result;
    if (!child.waitForStarted())
        return result;
    const qint64 pid = child.processId();
    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer closing;
    while (!child.waitForFinished(20)) {
        result.PeakKiB = std::max(result.PeakKiB, peakMemoryKiB(pid));
        output += child.readAllStandardOutput();
        if (!closing.isValid() && output.contains("ready\n")) {
            result.Ready = true;
            ::kill(static_cast<pid_t>(pid), SIGTERM);
            closing.start();
        }
        if ((closing.isValid() && closing.elapsed() > kCloseLimitMs) || clock.elapsed() > kStartLimitMs) {
            child.kill();
            child.waitForFinished();
            break;
        }
    }
    output += child.readAllStandardOutput();
    result.Errors = child.readAllStandardError();
    result.Ended = child.state() == QProcess::NotRunning && child.exitStatus() == QProcess::NormalExit
        && !(closing.isValid() && closing.elapsed() > kCloseLimitMs) && clock.elapsed() <= kStartLimitMs;
    result.Crashed = child.exitStatus() == QProcess::CrashExit;
    result.ExitCode = child.exitCode();
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("box: "))
            result.Boxes.push_back(line.mid(5).toStdString());
    }
    return result;
}

std::string lowered(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The homes the cases start from, each as a clean run left it, with what a clean run changes.
struct PreparedHome {
    QString Folder;
    std::set<QString> Rewritten; // files a clean run writes again or removes
    qint64 PeakKiB = 0;
};

class DamagedFilesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sRoot = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(sRoot->isValid());
        // The installation as symbolic links; a case replaces one of them with a damaged copy.
        sProgramFolder = sRoot->path() + QStringLiteral("/program");
        linkInstallation(sProgramFolder);

        const QString fixtures = QStringLiteral(KESTROW_SOURCE_DIR "/tests/fixtures/player_home");
        const QString resumed = sRoot->path() + QStringLiteral("/resumed");
        copyFolder(fixtures, resumed + QStringLiteral("/data/Halvorn/Kestrow"));
        stampSavedGame(resumed);
        // The first run makes the picture caches; the second one shows what every clean run changes.
        ASSERT_TRUE(runProgram(resumed, sProgramFolder + QLatin1Char('/')).Ended);
        prepare(Start::Resumed, resumed);

        const QString chooser = sRoot->path() + QStringLiteral("/chooser");
        copyFolder(resumed, chooser);
        QFile::remove(chooser + QStringLiteral("/data/Halvorn/Kestrow/Stat_e01.dat"));
        QFile::remove(chooser + QStringLiteral("/data/Halvorn/Kestrow/stat_uni.dat"));
        prepare(Start::Chooser, chooser);

        const QString ended = sRoot->path() + QStringLiteral("/ended");
        copyFolder(resumed, ended);
        keepNoGameAtExit(ended + QStringLiteral("/data/Halvorn/Kestrow/Cnfg.dat"));
        prepare(Start::Ended, ended);
    }

    static void TearDownTestSuite()
    {
        sHomes.clear();
        sRoot.reset();
    }

    static void linkInstallation(const QString& folder)
    {
        QDir().mkpath(folder);
        const QDir installed(QString::fromStdString(fnBuildProgramFolder()));
        for (const QFileInfo& entry :
            installed.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            QFile::link(entry.absoluteFilePath(), folder + QLatin1Char('/') + entry.fileName());
    }

    // The settings say not to keep the game in progress at exit: the close ends it as lost.
    static void keepNoGameAtExit(const QString& settings)
    {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray text = file.readAll();
        text.replace("[Preference]\r\n", "[Preference]\r\nConfirmSaveAndExitType=2\r\n");
        ASSERT_TRUE(file.resize(0));
        ASSERT_EQ(file.write(text), text.size());
    }

    // The game saved at exit carries the stamp the program gave it, so that it resumes without a question.
    static void stampSavedGame(const QString& home)
    {
        const std::string saved = gDataFolder;
        gDataFolder = (home + QStringLiteral("/data/Halvorn/Kestrow/")).toStdString();
        ASSERT_TRUE(C_TStat().StampAutoSaveFile(true));
        gDataFolder = saved;
    }

    static void prepare(Start start, const QString& home)
    {
        const Snapshot before = snapshotOf(home);
        const QString copy = home + QStringLiteral("-check");
        copyFolder(home, copy);
        const RunResult clean = runProgram(copy, sProgramFolder + QLatin1Char('/'));
        ASSERT_TRUE(clean.Ended && clean.ExitCode == 0);
        ASSERT_TRUE(clean.Boxes.empty()) << clean.Boxes.front();
        const Snapshot after = snapshotOf(copy);
        PreparedHome prepared {home, {}, clean.PeakKiB};
        for (const auto& [path, bytes] : before) {
            const auto found = after.find(path);
            if (found == after.end() || found->second != bytes)
                prepared.Rewritten.insert(path);
            // The game in progress is saved again at every close with its clock gone on, so whether a
            // clean run's copy matches byte for byte depends only on how long the run took.
            if (QFileInfo(path).fileName() == QLatin1String(kAutoSaveFileName))
                prepared.Rewritten.insert(path);
        }
        sHomes[start] = prepared;
    }

    // The damaged file's path in the case's folders.
    static QString targetPath(const FileCase& c, const QString& home, const QString& programFolder)
    {
        switch (c.Where) {
        case Place::Program:
            return programFolder + QLatin1Char('/') + QString::fromLatin1(c.Name);
        case Place::Data:
            return home + QStringLiteral("/data/Halvorn/Kestrow/") + QString::fromLatin1(c.Name);
        case Place::Cache: {
            const QString folder = home + QStringLiteral("/cache/Halvorn/Kestrow/")
                + QString::fromLatin1(c.Name).section(QLatin1Char('/'), 0, 0);
            const QStringList made = QDir(folder).entryList(QDir::Files, QDir::Name);
            return made.isEmpty() ? QString() : folder + QLatin1Char('/') + made.front();
        }
        }
        return {};
    }

    static void damageFile(const QString& path, Damage damage, qint64 cap)
    {
        QFile original(QFileInfo(path).canonicalFilePath());
        ASSERT_TRUE(original.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray genuine = original.readAll();
        original.close();
        QFile::remove(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(damaged(genuine, damage)), damaged(genuine, damage).size());
        // A hole: it costs no disk and no time to make.
        if (damage == Damage::Oversized) {
            ASSERT_TRUE(file.resize(cap + 1));
        }
    }

    static inline std::unique_ptr<QTemporaryDir> sRoot;
    static inline QString sProgramFolder;
    static inline std::map<Start, PreparedHome> sHomes;
};

TEST_F(DamagedFilesTest, EveryFileReadDamagedInTurn)
{
    int run = 0;
    for (const FileCase& c : fileCases()) {
        const PreparedHome& prepared = sHomes.at(c.When);
        for (const Variant& variant : c.Variants) {
            SCOPED_TRACE(std::string(c.Name) + ", " + damageName(variant.What));
            const QString caseFolder = sRoot->path() + QStringLiteral("/case") + QString::number(++run);
            const QString home = caseFolder + QStringLiteral("/home");
            copyFolder(prepared.Folder, home);
            QString programFolder = sProgramFolder;
            if (c.Where == Place::Program) {
                programFolder = caseFolder + QStringLiteral("/program");
                linkInstallation(programFolder);
            }
            const QString target = targetPath(c, home, programFolder);
            ASSERT_FALSE(target.isEmpty());
            damageFile(target, variant.What, c.Cap);
            const QString relativeTarget = QDir(home).relativeFilePath(target);
            const Snapshot before = snapshotOf(home);
            const QByteArray damagedFile = fingerprint(target);

            const RunResult result = runProgram(home, programFolder + QLatin1Char('/'));

            EXPECT_TRUE(result.Ended) << "ready " << result.Ready << ", crashed " << result.Crashed;
            EXPECT_TRUE(result.ExitCode == 0 || result.ExitCode == 1) << result.ExitCode;
            // Leaks at exit are not counted: an installation file that does not load ends the program
            // at once, and the system's font library keeps what it allocated.
            EXPECT_FALSE(
                result.Errors.contains("ERROR: AddressSanitizer") || result.Errors.contains("runtime error"))
                << result.Errors.toStdString();
            EXPECT_LE(result.PeakKiB, prepared.PeakKiB + kMemoryMarginKiB);
            const std::string name = lowered(QFileInfo(target).fileName().toStdString());
            bool named = false;
            for (const std::string& box : result.Boxes)
                named = named || lowered(box).find(name) != std::string::npos;
            if (variant.Told) {
                EXPECT_TRUE(named) << (result.Boxes.empty() ? "no box" : result.Boxes.front());
            } else {
                EXPECT_TRUE(result.Boxes.empty()) << result.Boxes.front();
            }

            const Snapshot after = snapshotOf(home);
            for (const auto& [path, bytes] : before) {
                if (path == relativeTarget || prepared.Rewritten.contains(path))
                    continue;
                const auto found = after.find(path);
                EXPECT_TRUE(found != after.end() && found->second == bytes)
                    << path.toStdString() << " changed or went";
            }
            if (c.PlayersFile) {
                bool kept = false;
                for (const auto& [path, bytes] : after)
                    kept = kept || bytes == damagedFile;
                // A file every close writes again may take the damage in silently.
                EXPECT_TRUE(kept || (!named && prepared.Rewritten.contains(relativeTarget)))
                    << "the damaged file is lost";
            }
            QDir(caseFolder).removeRecursively();
        }
    }
}

} // namespace
