#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QtGlobal>

// The program reads its files whole. So that a damaged or foreign file of absurd size costs neither
// minutes nor gigabytes, every reader states the largest file it can meet (foundation/file_size_caps.h
// gives them) and refuses a larger one before reading a byte, as it refuses a damaged file of its kind.

// True when the file at `path` is larger than `cap` bytes. A missing or unreadable file is not: its
// reader goes on to report it as it always did.
bool fnFileOverCap(const QString& path, qint64 cap);

// Why an oversized file is refused, for the reader's own message: "the file is larger than ... bytes".
QString fnOverCapProblem(qint64 cap);

// Reads the whole file when it holds at most `cap` bytes. False when it cannot be opened or read or is
// larger; `error`, when given, then receives a message naming the file and the reason.
bool fnReadWholeFile(const QString& path, qint64 cap, QByteArray& bytes, QString* error = nullptr);

// Up to `limit` bytes of the open file from where it stands, fewer at its end; the bytes read before an
// error. A pipe or a file of /proc, which tells no size, is read as far as it goes too.
QByteArray fnReadAtMost(QFileDevice& file, qint64 limit);
