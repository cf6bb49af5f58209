/*
 * Gives Qt's own texts in Japanese; the application object must exist already, as it becomes the
 * translator's parent.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace host {

bool LoadQtTranslations()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Otherwise the unused translator would stay with the application until it ends.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace host
