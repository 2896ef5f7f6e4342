#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// Builds a resource bundle at test time with Qt's rcc from (path inside the bundle, content) pairs,
// such as {"WAVE/card_up.wav", bytes}. The sources are staged in `workFolder`; the bundle is written to
// `output`. Returns false, after recording a test failure, when rcc cannot build it.
bool fnMakeTestBundle(const QString& workFolder, const QString& output,
    const std::vector<std::pair<QString, QByteArray>>& entries);
