#include "ApplicationSetup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tracecurrent {

void SetUpApplication(QApplication& app) {
    // The title asks for 楷体. On Linux that is the AR PL UKai face, of which the program
    // carries just the title's glyphs (see resources/make-title-font.py).
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/title-kai.ttf"));
    QFont::insertSubstitution(QStringLiteral("楷体"), QStringLiteral("UKai Title"));

    QFont uiFont(QStringLiteral("Noto Sans CJK SC"));
    uiFont.setPointSize(9);
    QApplication::setFont(uiFont);

    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

} // namespace tracecurrent
