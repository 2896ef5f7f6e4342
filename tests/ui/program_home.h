#pragma once

#include "foundation/files.h"
#include "modal_answer.h"
#include "platform/message_box.h"
#include "support/build_folder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// The program's surroundings for a test that runs the whole program: the build's program folder, and the
// home folders (settings, data, cache) in a temporary folder of the test's own, put back afterwards.
class ProgramHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mHome.isValid());
        fnSetProgramFolder(fnBuildProgramFolder());
        ASSERT_TRUE(QFile::exists(QString::fromStdString(fnProgramFolder()) + QStringLiteral("GAMES.DAT")));
        for (const char* name : kHomeVariables)
            mSaved.emplace_back(name, qgetenv(name));
        moveHome(mHome.path());
    }

    void TearDown() override
    {
        expectEveryModalAnswerTaken();
        for (const auto& [name, value] : mSaved)
            qputenv(name, value);
        fnSetProgramFolder("");
        setMessagePresenter({});
    }

    // The next run of the program lives in `home`, as another user's would.
    static void moveHome(const QString& home)
    {
        for (const char* name : kHomeVariables)
            qputenv(name, (home + QStringLiteral("/") + QString::fromLatin1(name)).toLocal8Bit());
        qputenv("HOME", home.toLocal8Bit());
    }

    // The player's preferences found at the start: the fastest card moves, no deal animation and no
    // automatic play, so that the table follows the test move by move; `more` adds lines.
    static void writePreferences(const char* more = "")
    {
        std::string base;
        fnGetAppDataFolder(base);
        const QString folder = QString::fromStdString(base) + QStringLiteral("/Halvorn/Kestrow");
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("/cnfg.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Preference]\r\nAutoPlay=N\r\nDeal_Animation=N\r\nSpeed_Move_Card=-31\r\n");
        file.write(more);
    }

    QTemporaryDir mHome;

private:
    static constexpr const char* kHomeVariables[]
        = {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"};
    std::vector<std::pair<const char*, QByteArray>> mSaved;
};
