// kestrow-art: draws and synthesises the built-in resources and writes the sources of the resource
// bundles "QEL.RGF", "QEL2.RGF" and "qelk.rgf".
//
//   kestrow-art [--resources <folder>] <output folder>
//       writes <output folder>/QEL/, <output folder>/QEL2/ and <output folder>/qelk/, each with its
//       .qrc list, the skin list <output folder>/program/DATA/qelk.dat and the desktop icon
//       <output folder>/desktop/ICON/kestrow.png;
//   kestrow-art [--resources <folder>] --contact-sheet <file.png>
//       draws an overview of the art for a person to look at.
// With --timing the time each generator takes is written to the error output.

#include "art/art_sources.h"
#include "art/card_art.h"
#include "art/card_set_previews.h"
#include "art/chooser_art.h"
#include "art/table_art.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <utility>

namespace {

int usage()
{
    std::fprintf(stderr,
        "usage: kestrow-art [--timing] [--resources <folder>] <output folder>\n"
        "       kestrow-art [--timing] [--resources <folder>] --contact-sheet <file.png>\n");
    return 2;
}

void reportErrors(const QStringList& errors)
{
    for (const QString& message : errors) {
        std::fprintf(stderr, "kestrow-art: %s\n", qPrintable(message));
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // The art is drawn on images only; without a display the offscreen platform serves the fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);

    QStringList arguments = QGuiApplication::arguments();
    arguments.removeFirst();
    QString contactSheet;
    QString outputFolder;
    bool timing = false;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        if (argument == QStringLiteral("--resources") && !arguments.isEmpty()) {
            fnSetArtSourceFolder(arguments.takeFirst());
        } else if (argument == QStringLiteral("--contact-sheet") && !arguments.isEmpty()) {
            contactSheet = arguments.takeFirst();
        } else if (argument == QStringLiteral("--timing")) {
            timing = true;
        } else if (!argument.startsWith(QLatin1Char('-')) && outputFolder.isEmpty()) {
            outputFolder = argument;
        } else {
            return usage();
        }
    }
    if (contactSheet.isEmpty() == outputFolder.isEmpty()) {
        return usage();
    }

    ArtOutput qel("QEL");
    ArtOutput qel2("QEL2");
    ArtOutput qelk("qelk");
    // Loose files of the program folder.
    ArtOutput program("program");
    // Files an installed program hands to the desktop rather than loading itself.
    ArtOutput desktop("desktop");
    const std::pair<const char*, std::function<void()>> generators[] = {
        {"cards", [&] { fnGenerateCardArt(qel); }},
        {"card set previews", [&] { fnGenerateCardSetPreviews(qel); }},
        {"card backs", [&] { fnGenerateCardBacks(qel); }},
        {"backgrounds", [&] { fnGenerateBackgrounds(qel); }},
        {"markers and pictures", [&] { fnGenerateMarkers(qel); }},
        {"cursors", [&] { fnGenerateCursors(qel); }},
        {"sounds", [&] { fnGenerateSounds(qel); }},
        {"splash and icon", [&] { fnGenerateSplashAndIcon(qel, desktop); }},
        {"command icons", [&] { fnGenerateCommandIcons(qel2); }},
        {"chooser icons", [&] { fnGenerateChooserIcons(qel); }},
        {"skins", [&] { fnGenerateSkins(qelk, program); }},
        {"chooser panel", [&] { fnGenerateChooserPanelArt(qel); }},
    };
    for (const auto& [what, generate] : generators) {
        QElapsedTimer timer;
        timer.start();
        generate();
        if (timing) {
            std::fprintf(
                stderr, "kestrow-art: %-22s %6lld ms\n", what, static_cast<long long>(timer.elapsed()));
        }
    }

    const ArtOutput* outputs[] = {&qel, &qel2, &qelk, &program, &desktop};
    bool failed = false;
    for (const ArtOutput* output : outputs) {
        reportErrors(output->errors());
        failed = failed || !output->errors().isEmpty();
    }
    if (failed) {
        return 1;
    }

    if (!contactSheet.isEmpty()) {
        const QImage sheet = fnDrawContactSheet(qel, qel2);
        if (sheet.isNull() || !sheet.save(contactSheet, "PNG")) {
            reportErrors({QStringLiteral("cannot write the contact sheet %1").arg(contactSheet)});
            return 1;
        }
        return 0;
    }

    QString error;
    for (const ArtOutput* bundle : outputs) {
        const QString folder = QDir(outputFolder).filePath(QString::fromStdString(bundle->bundleName()));
        if (!bundle->writeBundleSource(folder, error)) {
            reportErrors({error});
            return 1;
        }
    }
    return 0;
}
