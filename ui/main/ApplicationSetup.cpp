#include "ApplicationSetup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tracecurrent {

void SetUpApplication(QApplication& app) {
    // The title asks for 楷体; on Linux the Kai face comes from the AR PL UKai fonts.
    QFont::insertSubstitutions(QStringLiteral("楷体"),
                               {QStringLiteral("KaiTi"), QStringLiteral("AR PL UKai CN")});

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
