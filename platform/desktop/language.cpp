#include "platform/desktop/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace platform {
namespace {

Language current = Language::Chinese;

} // namespace

void SetStandardTextLanguage(Language language)
{
    current = language;
    static QPointer<QTranslator> translator;
    delete translator; // which also removes it from the application
    if (language == Language::English) {
        return;
    }
    translator = new QTranslator(QCoreApplication::instance());
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
}

Language StandardTextLanguage()
{
    return current;
}

} // namespace platform
