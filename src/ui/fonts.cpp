#include "ui/fonts.h"

#include <QFontDatabase>
#include <QSet>

bool fnLoadTahomaFont(const QString& fontFile)
{
    // A font file is added once per run; adding it again would only give the family a second copy.
    static QSet<QString> loaded;
    if (!loaded.contains(fontFile)) {
        if (QFontDatabase::addApplicationFont(fontFile) < 0) {
            return false;
        }
        loaded.insert(fontFile);
    }
    return QFontDatabase::hasFamily(QString::fromLatin1(kDesignFontFace));
}

QString fnDefaultSansFamily()
{
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    const QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return family.isEmpty() ? font.defaultFamily() : family;
}

QString fnFormFontFamily()
{
    const QString tahoma = QString::fromLatin1(kDesignFontFace);
    return QFontDatabase::hasFamily(tahoma) ? tahoma : fnDefaultSansFamily();
}

QFont fnDesignFont()
{
    return QFont(QString::fromLatin1(kDesignFontFace), kDesignFontPoints);
}
