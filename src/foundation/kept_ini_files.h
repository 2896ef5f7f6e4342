#pragma once

#include "foundation/ini_document.h"

#include <QString>

#include <sys/types.h>
#include <vector>

// The settings file is read at almost every step of the program and changed at many. A kept file is
// read once and served from memory; its changes go to disk together, once per batch of changes: at the
// end of a `TIniBatch`, at the end of the current turn of the event loop, and when the program ends or
// starts itself again. Before each use the file's stamp on disk is compared with the one last seen, so
// a file changed behind the program's back (another process, a test) is read again and the changes
// still to be written are applied to the new content, as a write of its own would have done.
//
// Files are kept only while the program runs its event loop or a batch is open, and only on the
// thread of the application; at any other time every use reads the file afresh and every change is
// written at once, so a routine called on its own behaves as a plain read or write of the file.

// When a file was last seen on disk.
struct TFileStamp {
    bool Exists = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    long long ModifiedNs = 0;
    long long ChangedNs = 0;
    bool operator==(const TFileStamp&) const = default;
};

// One INI file in memory with its changes not yet written. Used on its own (the file of one call) or
// kept (see fnKeptIniFile).
class TIniFileState {
public:
    // `requested` is the native path as the program spells it; the file is found without regard to
    // the case of its name.
    explicit TIniFileState(QString requested);

    // The content as the file holds it now, with the changes not yet written applied.
    const TIniDocument& Current();
    // Applies a change in memory; refused (with the reason in `error`) when the file exists but could
    // not be read, so its content is never written over. A file not on disk yet takes the name as
    // `requested` (the path of the accessor making the change) spells it, as a direct write names it.
    bool Change(const TIniEdit& edit, const QString& requested, QString& error);
    // Writes the changes not yet written; on failure the old file stays and `error` says why.
    bool Write(QString& error);
    bool HasChanges() const { return !mChanges.empty(); }
    // The file exists, or a change not yet written will make it.
    bool Exists() const;
    // The path as last found on disk.
    const QString& Path() const { return mPath; }

private:
    void refresh();
    QString unreadable() const;

    QString mRequested;
    QString mPath;
    bool mRead = false;
    TFileStamp mStamp;
    TIniDocument mDocument;
    std::vector<TIniEdit> mChanges;
};

// The kept state of the file (made when `keep` and none exists yet), or nullptr when the file is not
// kept or files are not kept at this moment.
TIniFileState* fnKeptIniFile(const QString& requested, bool keep);
// Asks for the changes of the kept files to be written at the end of the batch or of the event loop's
// turn (at once when neither runs).
void fnQueueKeptIniWrite();
// Writes the changes of every kept file now; false when one could not be written (it was reported).
bool fnWriteKeptIniFiles();
// Writes every kept file and forgets them: the program's start and end, so that a later run (another
// home in the same process) reads its own files.
void fnForgetKeptIniFiles();

// Tells a failed read or write once per file and run: a folder that cannot be written must not raise
// a box at every change of a preference.
void fnReportIniFailure(const QString& path, const QString& message);

// Keeps the changes of kept files in memory while it lives (start-up, before the event loop runs) and
// writes them when the outermost batch ends.
class TIniBatch {
public:
    TIniBatch();
    ~TIniBatch();
    TIniBatch(const TIniBatch&) = delete;
    TIniBatch& operator=(const TIniBatch&) = delete;
};
