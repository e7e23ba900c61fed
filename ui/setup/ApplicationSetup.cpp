#include "ApplicationSetup.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QResource>
#include <QTranslator>

namespace tracecurrent {

void SetUpApplication(QApplication& app) {
    // The built-in fonts are cuts of installed faces holding just what start-up draws (see
    // resources/make-subset-font.py), so the first frame opens a few kilobytes instead of
    // whole CJK collections. Stored uncompressed, they are read in place, not copied.
    for (const char* font :
         {":/fonts/title-kai.ttf", ":/fonts/ui-sans-regular.otf", ":/fonts/ui-sans-bold.otf"}) {
        QFontDatabase::addApplicationFontFromData(
            QResource(QLatin1String(font)).uncompressedData());
    }
    // The title asks for 楷体, which on Linux is AR PL UKai.
    QFont::insertSubstitution(QStringLiteral("楷体"), QStringLiteral("UKai Title"));

    // Characters outside the start-up cut come from the full face, which draws them alike.
    QFont uiFont;
    uiFont.setFamilies(
        {QStringLiteral("Noto Sans CJK SC Startup"), QStringLiteral("Noto Sans CJK SC")});
    uiFont.setPointSize(9);
    QApplication::setFont(uiFont);

    // Ties the windows to the installed desktop entry, whose name and icon docks and task
    // switchers show; the same icon marks every window.
    // Where the added windows keep their inputs between runs: ~/.config/<maker>/tracecurrent.conf,
    // or the registry's HKEY_CURRENT_USER\Software\<maker>\tracecurrent on Windows.
    QCoreApplication::setOrganizationName(QStringLiteral(TRACECURRENT_MAKER));
    QCoreApplication::setApplicationName(QStringLiteral("tracecurrent"));
    // What a report says made it.
    QCoreApplication::setApplicationVersion(QStringLiteral(TRACECURRENT_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TRACECURRENT_APP_ID));
    QIcon icon;
    for (const int size : {TRACECURRENT_WINDOW_ICON_SIZES}) {
        icon.addFile(QStringLiteral(":/icon/icon-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);

    // Qt's own Chinese texts (the message box button, the fields' context menu) come with Qt,
    // or are built in where Qt is linked into the program (Windows).
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    auto* translator = new QTranslator(&app);
    if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QStringLiteral(":/translations")) ||
        translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

} // namespace tracecurrent
