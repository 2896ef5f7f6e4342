/*
 * Runs the built solver as a child process, once per row of a table of bad command lines, and
 * compares its exit code and both output streams with that row. Nothing is shared between runs, so
 * the rows can stand in any order.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

#include <string>

// The solver's command line: what it refuses, and a deal it cannot make. Its winning lines themselves are
// proven by the replay of the recorded lines (catalogue_wins_test.cpp).

namespace {

QString binFolder()
{
    // Resolved from the test executable's own folder, so the working directory does not matter.
    return QDir(QCoreApplication::applicationDirPath() + "/../bin").absolutePath();
}

struct TSolveRun {
    // Stays -1 when the run fails, which matches no expected code.
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

TSolveRun runSolve(const QStringList& arguments)
{
    QProcess process;
    process.start(binFolder() + "/kestrow-solve", arguments);
    TSolveRun run;
    // The wait, at most 60 seconds, also returns false when the program cannot start; a crash is
    // caught by the exit status, since its exit code would mean nothing.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "kestrow-solve did not run to its end";
        return run;
    }
    run.ExitCode = process.exitCode();
    run.Out = process.readAllStandardOutput().toStdString();
    run.Err = process.readAllStandardError().toStdString();
    return run;
}

TEST(KestrowSolve, RefusesBadCommandLinesAndUnknownGames)
{
    if (!QFileInfo::exists(binFolder() + "/kestrow-solve"))
        GTEST_SKIP() << "build the target kestrow-solve";
    struct TCase {
        QStringList Arguments;
        int ExitCode;
        std::string Message;
    };
    // Code 2 marks a command line that is refused, 1 a well-formed one whose game is unknown, such
    // as 999.
    const TCase cases[] = {
        {{}, 2, "--game is needed"},
        {{"--game"}, 2, "\"--game\" needs a value"},
        {{"--game", "x"}, 2, "\"x\" is no value for --game"},
        {{"--game", "0", "--tries", "0"}, 2, "\"0\" is no value for --tries"},
        {{"--game", "0", "--fast", "1"}, 2, "unknown option \"--fast\""},
        {{"--game", "0", "--dive", "2"}, 2, "\"2\" is no value for --dive"},
        {{"--game", "0", "--beam", "-1"}, 2, "\"-1\" is no value for --beam"},
        {{"--game", "0", "--stuck", "2"}, 2, "\"2\" is no value for --stuck"},
        {{"--game", "999"}, 1, "game 999 is not in the game catalogue"},
    };
    for (const TCase& c : cases) {
        const TSolveRun run = runSolve(c.Arguments);
        const std::string what = c.Arguments.join(' ').toStdString();
        EXPECT_EQ(run.ExitCode, c.ExitCode) << what;
        // The message need only occur somewhere in the error text.
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << what << ": " << run.Err;
        EXPECT_EQ(run.Out, "") << what;
    }
}

} // namespace
