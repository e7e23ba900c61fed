/*
 * Checks what a desktop uses to recognise the program: the desktop file name set on the
 * application, and the icons of six window types. The icon test takes its windows from a data
 * table and compares each listed size with the matching picture in the resources.
 */
#include "WindowTesting.h"

#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "FusingWindow.h"
#include "PathWindow.h"
#include "ViaWindow.h"

#include <QIcon>
#include <QImage>
#include <QTest>

#include <memory>

using namespace tracecurrent;

// Every window carries the program's icon, and the program names its desktop entry, so
// docks and task switchers show the right name and icon.
class WindowIdentityTest : public QObject {
    Q_OBJECT

private slots:
    void desktopEntry() {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(TRACECURRENT_APP_ID));
    }

    void windowIcon_data() {
        QTest::addColumn<std::shared_ptr<QWidget>>("window");
        // The conversion to a pointer to QWidget is needed because a row's value must have exactly
        // the column's type. All six windows are built before the first row is tested.
        QTest::addRow("Form1") << std::shared_ptr<QWidget>(std::make_shared<Form1>());
        QTest::addRow("Form2") << std::shared_ptr<QWidget>(std::make_shared<Form2>());
        QTest::addRow("Form3") << std::shared_ptr<QWidget>(std::make_shared<Form3>());
        QTest::addRow("ViaWindow") << std::shared_ptr<QWidget>(std::make_shared<ViaWindow>());
        QTest::addRow("FusingWindow") << std::shared_ptr<QWidget>(std::make_shared<FusingWindow>());
        QTest::addRow("PathWindow") << std::shared_ptr<QWidget>(std::make_shared<PathWindow>());
    }

    void windowIcon() {
        QFETCH(std::shared_ptr<QWidget>, window);
        const QIcon icon = window->windowIcon();
        for (const int size : {TRACECURRENT_WINDOW_ICON_SIZES}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                     qPrintable(QStringLiteral("no %1 px icon").arg(size)));
            // The ratio 1.0 keeps the pixmap at the asked size in real pixels. Both images are
            // then brought to one format, as QImages of different formats never compare equal.
            const QImage drawn = icon.pixmap(QSize(size, size), 1.0).toImage();
            const QImage picture(QStringLiteral(":/icon/icon-%1.png").arg(size));
            QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<WindowIdentityTest>(argc, argv);
}

#include "WindowIdentityTest.moc"
