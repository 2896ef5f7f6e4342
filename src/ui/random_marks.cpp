#include "ui/random_marks.h"

#include "foundation/ini_file.h"
#include "foundation/program_state.h"

#include <QFile>

namespace {

std::string marksPath()
{
    return gDataFolder + "Rnd_cfg.dat";
}

} // namespace

void fnSaveRandomMarks(const std::string& list, const std::vector<TRandomMark>& marks)
{
    C_TIni file(marksPath());
    file.EraseSection(list);
    for (const TRandomMark& mark : marks)
        file.WriteString(list, mark.Text, std::string(mark.Included ? "y " : "n ") + std::to_string(mark.Id));
    // The marks' companion file, which the image loaders delete when a picture of a random choice fails.
    QFile read(QString::fromStdString(gDataFolder + "Rnd_read.dat"));
    if (!read.exists() && read.open(QIODevice::WriteOnly))
        read.close();
}

bool fnRandomMarkIncluded(const std::string& list, const std::string& text)
{
    return C_TIni(marksPath()).ReadString(list, text, "y").rfind('y', 0) == 0;
}
