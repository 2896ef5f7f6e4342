/*
 * Holds INI files in memory together with the edits still owed to disk. An edit is applied to the
 * document and remembered; before each read, change or save the disk stamp is compared, and a
 * differing file is loaded again with the remembered edits replayed on it. Saving is set off by a
 * zero timer, the end of the outermost batch or the forgetting of the files. The map of kept
 * files, the batch depth and the queued flag are shared by these paths and have no lock; kept
 * states are handed out on the application's thread alone.
 */
#include "foundation/kept_ini_files.h"

#include "foundation/files.h"
#include "platform/file_lookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <sys/stat.h>

#include <map>
#include <memory>

namespace {

int gBatchDepth = 0;
bool gWriteQueued = false;

// Kept files by their requested path without regard to case, as the files are found.
std::map<QString, std::unique_ptr<TIniFileState>>& keptFiles()
{
    static std::map<QString, std::unique_ptr<TIniFileState>> files;
    return files;
}

bool onApplicationThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

bool keepingFiles()
{
    return onApplicationThread() && (gBatchDepth > 0 || QThread::currentThread()->loopLevel() > 0);
}

long long nanoseconds(const timespec& time)
{
    return static_cast<long long>(time.tv_sec) * 1000000000LL + time.tv_nsec;
}

// A file that cannot be examined gives the default stamp, so two looks at a missing file compare
// equal and it is not loaded again.
TFileStamp stampOf(const QString& path)
{
    struct stat info { };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {
        true, info.st_dev, info.st_ino, info.st_size, nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
}

} // namespace

TIniFileState::TIniFileState(QString requested)
    : mRequested(std::move(requested))
{
}

void TIniFileState::refresh()
{
    // Before the first load the path is empty and both stamps are the default, hence equal;
    // without `mRead` the file would not be loaded at all.
    if (mRead && stampOf(mPath) == mStamp)
        return;
    mPath = fnResolvePath(mRequested);
    mDocument.Load(mPath);
    // Taken after loading, since Load may itself rename or rewrite the file; an earlier stamp
    // would differ and cause another parse.
    mStamp = stampOf(mPath);
    mRead = true;
    for (const TIniEdit& edit : mChanges)
        mDocument.Apply(edit);
}

QString TIniFileState::unreadable() const
{
    return QStringLiteral(
        "Error saving the file: %1\rThe file could not be read (%2), so it was left unchanged.")
        .arg(QDir::toNativeSeparators(mPath), mDocument.Problem());
}

const TIniDocument& TIniFileState::Current()
{
    refresh();
    return mDocument;
}

bool TIniFileState::Change(const TIniEdit& edit, const QString& requested, QString& error)
{
    refresh();
    // Only a file neither on disk nor holding unsaved edits may change its spelling; after the
    // first recorded edit the name stays.
    if (!mStamp.Exists && mChanges.empty() && requested != mRequested) {
        mRequested = requested;
        mPath = fnResolvePath(mRequested);
    }
    if (mDocument.LoadState() == TIniDocument::State::Unreadable) {
        error = unreadable();
        return false;
    }
    if (mDocument.Apply(edit))
        mChanges.push_back(edit);
    return true;
}

bool TIniFileState::Write(QString& error)
{
    if (mChanges.empty())
        return true;
    // Picks up what others wrote since the last look, so the save adds the edits to that content
    // rather than replacing it.
    refresh();
    if (mDocument.LoadState() == TIniDocument::State::Unreadable) {
        error = unreadable();
        return false;
    }
    QString why;
    if (!mDocument.Save(mPath, why)) {
        error = QStringLiteral("Error saving the file: %1\r%2").arg(QDir::toNativeSeparators(mPath), why);
        return false;
    }
    // Reached only after a successful save; a failed one keeps the edits for the next attempt. The
    // new stamp keeps the program's own write from looking like a foreign change.
    mChanges.clear();
    mStamp = stampOf(mPath);
    return true;
}

bool TIniFileState::Exists() const
{
    return HasChanges() || QFile::exists(fnResolvePath(mRequested));
}

TIniFileState* fnKeptIniFile(const QString& requested, bool keep)
{
    if (!onApplicationThread())
        return nullptr;
    if (!keepingFiles()) {
        // Saves and drops copies left from an earlier loop or batch, which ends the life of states
        // returned before.
        fnForgetKeptIniFiles();
        return nullptr;
    }
    auto& files = keptFiles();
    const QString name = requested.toLower();
    const auto found = files.find(name);
    if (found != files.end())
        return found->second.get();
    if (!keep)
        return nullptr;
    return files.emplace(name, std::make_unique<TIniFileState>(requested)).first->second.get();
}

void fnQueueKeptIniWrite()
{
    if (gBatchDepth > 0 || gWriteQueued)
        return;
    if (!keepingFiles()) {
        fnWriteKeptIniFiles();
        return;
    }
    // The changes of one turn of the event loop (one command of the player, one tick) go out together.
    gWriteQueued = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        // Cleared before writing, so that a change arriving during the write can queue another
        // one.
        gWriteQueued = false;
        fnWriteKeptIniFiles();
    });
}

bool fnWriteKeptIniFiles()
{
    bool written = true;
    for (auto& [name, file] : keptFiles()) {
        QString error;
        if (!file->Write(error)) {
            fnReportIniFailure(file->Path(), error);
            written = false;
        }
    }
    return written;
}

void fnForgetKeptIniFiles()
{
    if (keptFiles().empty())
        return;
    // Must come before the clearing, which discards edits held in memory.
    fnWriteKeptIniFiles();
    keptFiles().clear();
}

void fnReportIniFailure(const QString& path, const QString& message)
{
    static QSet<QString> reported;
    if (reported.contains(path))
        return;
    // Recorded before the message is shown, so a failure on the same path meanwhile raises no
    // second one.
    reported.insert(path);
    fnShowInfoMessage(message.toStdString());
}

TIniBatch::TIniBatch()
{
    ++gBatchDepth;
}

TIniBatch::~TIniBatch()
{
    // With two nested batches the inner end lowers the depth from 2 to 1 and writes nothing; the
    // outer one reaches 0 and writes.
    if (--gBatchDepth == 0)
        fnWriteKeptIniFiles();
}
