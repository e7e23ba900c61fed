#include "window/KeepOnScreen.h"
#include "WindowTesting.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace tracecurrent;

// On a 1366 × 768 laptop screen: a window that grows past the screen's edges moves back on it.
class KeepOnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SilenceOffscreenLimits(); }

    // Where the window's frame goes: Qt::AlignBottom to the screen's bottom, Qt::AlignRight to
    // its right, Qt::AlignTop to its top; nothing, where it was.
    void grownWindowStaysOnTheScreen_data() {
        QTest::addColumn<QRect>("placed");
        QTest::addColumn<QSize>("grown");
        QTest::addColumn<int>("edges");
        // As 走线计算 opened centred without the board's row, then grew by it.
        QTest::newRow("past the bottom")
            << QRect(32, 63, 1302, 642) << QSize(1302, 726) << int(Qt::AlignBottom);
        QTest::newRow("past the right")
            << QRect(400, 100, 900, 500) << QSize(1100, 500) << int(Qt::AlignRight);
        QTest::newRow("higher than the screen")
            << QRect(10, 40, 600, 500) << QSize(600, 900) << int(Qt::AlignTop);
        QTest::newRow("still fits") << QRect(10, 40, 600, 500) << QSize(650, 600) << 0;
    }
    void grownWindowStaysOnTheScreen() {
        QFETCH(QRect, placed);
        QFETCH(QSize, grown);
        QFETCH(int, edges);
        QWidget window;
        KeepOnScreen(window);
        const QRect screen = window.screen()->availableGeometry();
        QCOMPARE(screen, QRect(0, 0, 1366, 768));
        window.setGeometry(placed);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect before = window.frameGeometry();
        window.resize(grown);
        QApplication::processEvents();
        const QRect frame = window.frameGeometry();
        QCOMPARE(frame.size(), before.size() + (grown - placed.size()));
        QPoint expected = before.topLeft();
        if (edges & Qt::AlignBottom) {
            expected.setY(screen.bottom() - frame.height() + 1);
        }
        if (edges & Qt::AlignRight) {
            expected.setX(screen.right() - frame.width() + 1);
        }
        if (edges & Qt::AlignTop) {
            expected.setY(screen.top());
        }
        QCOMPARE(frame.topLeft(), expected);
        QVERIFY(edges == int(Qt::AlignTop) || screen.contains(frame));
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<KeepOnScreenTest>(argc, argv);
}

#include "KeepOnScreenTest.moc"
