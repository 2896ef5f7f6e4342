#pragma once

#include <QFont>
#include <QString>

// The program's forms are designed with the face "Tahoma" at 8 points. On this platform the face comes
// from a metric twin shipped with the system's compatibility fonts when that file is present; without
// it the forms take the system's default sans-serif face at the same size.

inline constexpr const char* kTahomaFontFile = "/usr/share/wine/fonts/tahoma.ttf";
inline constexpr const char* kDesignFontFace = "Tahoma";
inline constexpr int kDesignFontPoints = 8;

// Adds the font file to the application's fonts (once per file and run) and gives true when it
// provides the face "Tahoma".
bool fnLoadTahomaFont(const QString& fontFile = QString::fromLatin1(kTahomaFontFile));

// The family of the system's default sans-serif face.
QString fnDefaultSansFamily();

// The face the forms use: "Tahoma" when installed, else the default sans-serif face.
QString fnFormFontFamily();

// The font a form is designed with: "Tahoma" 8 pt (before any substitution).
QFont fnDesignFont();
