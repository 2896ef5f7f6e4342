/*
 * Ensures the home folder before Qt starts, then runs the program.
 */
#include "platform/home_folder.h"
#include "ui/program_entry.h"

#include <QApplication>

int main(int argc, char** argv)
{
    fnEnsureHomeFolder();
    QApplication app(argc, argv);
    return fnRunProgram();
}
