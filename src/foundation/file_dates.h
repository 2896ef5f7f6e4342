#pragma once

#include "foundation/program_state.h"

#include <QDateTime>

// The date and time fnFileDateOrDefault (files.h) gives a file modified at `modified`: the local time in
// the packed file-date form, so seconds count in twos. A stamp made from it before a file is written
// agrees with the file once the file carries that modification time.
TDateTime fnFileDateOf(const QDateTime& modified);
