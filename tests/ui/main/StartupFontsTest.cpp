#include "Form1.h"
#include "WindowTesting.h"

#include <QFile>
#include <QLabel>
#include <QTest>

using namespace tracecurrent;

namespace {

// Font collections the process has opened: the font engine maps each file it reads.
QStringList MappedFontCollections() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qFatal("cannot read /proc/self/maps");
    }
    QStringList collections;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.endsWith(".ttc")) {
            collections << QString::fromUtf8(line.mid(line.lastIndexOf(' ') + 1));
        }
    }
    collections.removeDuplicates();
    return collections;
}

} // namespace

// Everything the main window draws at start-up is in the built-in font cuts, so showing it
// opens none of the installed CJK collections (tens of megabytes each). A text the cuts miss
// would pull one in. Its own process, as any earlier test could have opened one.
class StartupFontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SilenceOffscreenLimits(); }

    void firstFrameOpensNoFontCollection() {
        Form1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage frame = window.grab().toImage();
        QVERIFY(!frame.isNull());
        QCOMPARE(MappedFontCollections(), QStringList());
    }

    // The check above can fail: a character outside the cuts opens the full face.
    void textOutsideTheCutsOpensTheFullFace() {
        QLabel label(QStringLiteral("猫"));
        label.grab();
        QCOMPARE(
            MappedFontCollections(),
            QStringList(QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")));
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<StartupFontsTest>(argc, argv);
}

#include "StartupFontsTest.moc"
