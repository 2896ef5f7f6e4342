#include "support/build_folder.h"

#include <QCoreApplication>
#include <QDir>

std::string fnBuildProgramFolder()
{
    // The test executables live in build/<preset>/tests/, beside the program folder.
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath().toStdString()
        + "/";
}
