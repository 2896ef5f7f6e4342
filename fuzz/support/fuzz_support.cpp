#include "support/fuzz_support.h"

#include "foundation/catalogue_check.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "model/cards_table.h"
#include "model/catalogue.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "platform/message_box.h"
#include "platform/string_list.h"
#include "play/session/play_hooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

struct TFuzzProcess {
    int ArgumentCount = 1;
    char ProgramName[16] = "kestrow-fuzz";
    char* Arguments[2] = {ProgramName, nullptr};
    std::unique_ptr<QGuiApplication> Application;
    std::unique_ptr<QTemporaryDir> Data;
    std::unique_ptr<QTemporaryDir> Program;
    std::unique_ptr<TScopedMessageRecorder> Messages;
    std::string DataFolder;
    std::string ProgramFolder;
};

// Never destroyed: the application must outlive every reader's static objects, and a process that
// ends needs no tidying.
TFuzzProcess& process()
{
    static TFuzzProcess* const instance = new TFuzzProcess;
    return *instance;
}

// Every input writes its file and the readers look it up, stamp it and sync their writes: on a disk
// that costs two thirds of each run, so the folders live in memory where the system has such a place.
std::unique_ptr<QTemporaryDir> makeFolder()
{
    const QString memory = QStringLiteral("/dev/shm");
    const QFileInfo place(memory);
    if (place.isDir() && place.isWritable())
        return std::make_unique<QTemporaryDir>(memory + QStringLiteral("/kestrow-fuzz-XXXXXX"));
    return std::make_unique<QTemporaryDir>();
}

std::string folderOf(const QTemporaryDir& dir)
{
    return dir.path().toStdString() + "/";
}

} // namespace

void fnStartFuzzProcess()
{
    TFuzzProcess& p = process();
    if (p.Application != nullptr)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    p.Application = std::make_unique<QGuiApplication>(p.ArgumentCount, p.Arguments);
    p.Data = makeFolder();
    p.Program = makeFolder();
    // The process object is never destroyed, so its folders would outlive every run without this.
    std::atexit([] {
        process().Data->remove();
        process().Program->remove();
    });
    p.DataFolder = folderOf(*p.Data);
    p.ProgramFolder = folderOf(*p.Program);
    // The recorder keeps every box; fnStartFuzzInput empties it before each input.
    p.Messages = std::make_unique<TScopedMessageRecorder>();
    setProgramEndHandler([](int) {});
    gDataFolder = p.DataFolder;
    fnSetProgramFolder(p.ProgramFolder);
    fnFillCardsTable(gCardsTable);
}

const std::string& fnFuzzDataFolder()
{
    return process().DataFolder;
}

const std::string& fnFuzzProgramFolder()
{
    return process().ProgramFolder;
}

std::string fnBuiltProgramFolder()
{
    return KESTROW_BUILT_PROGRAM_FOLDER "/";
}

void fnWriteFuzzFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("the fuzz target cannot write %s", path.c_str());
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
}

void fnWriteSealedFuzzFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    StringList file;
    file.setText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (file.indexOf(kCatalogueCheckSection) >= 0) {
        fnWriteFuzzFile(path, data, size);
        return;
    }
    fnAppendCatalogueCheck(file);
    const std::string sealed = file.text();
    fnWriteFuzzFile(path, reinterpret_cast<const std::uint8_t*>(sealed.data()), sealed.size());
}

void fnStartFuzzInput()
{
    QDir folder(QString::fromStdString(process().DataFolder));
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(name);
    process().Messages->Clear();
    fnResetSettings();
    fnSetSetting(TSettingsStore::PlayerName, "Fuzz");
}

void fnFuzzExpect(bool condition, const char* property)
{
    if (!condition)
        qFatal("fuzz property broken: %s", property);
}

bool fnLoadFuzzCatalogue(const std::string& programFolder)
{
    fnSetProgramFolder(programFolder);
    gGameRules.Clear();
    fnClearPileLists();
    fnInstallPlayHooks();
    gMainGame = std::make_unique<TMainGame>();
    return fnBuildCatalogueRows();
}
