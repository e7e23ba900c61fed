#include "QrCode.h"
#include "MakerLinks.h"
#include "QrCodeImage.h"
#include "QrPictureChecks.h"
#include "WindowTesting.h"

#include <QTest>

#include <string>

namespace tracecurrent {

class QrCodeTest : public QObject {
    Q_OBJECT

private slots:
    void rejectsTextItCannotEncode_data();
    void rejectsTextItCannotEncode();
    void rendersReadableSharpCode_data();
    void rendersReadableSharpCode();
};

void QrCodeTest::rejectsTextItCannotEncode_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("longer than the largest symbol holds") << QByteArray(3000, 'a');
}

void QrCodeTest::rejectsTextItCannotEncode() {
    QFETCH(QByteArray, text);
    QVERIFY(!QrCode::encode(text.toStdString()).has_value());
}

void QrCodeTest::rendersReadableSharpCode_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("side");
    const QString link = QString::fromLatin1(kContactLink);
    QTest::newRow("contact link, 100 %") << link << 258;
    QTest::newRow("contact link, 150 %") << link << 387;
    QTest::newRow("contact link, 200 %") << link << 516;
    // 37 modules of 7 pixels: the quiet zone is exactly four modules.
    QTest::newRow("contact link, exact fit") << link << 259;
    QTest::newRow("mixed case is kept") << QStringLiteral("Quenlo/WeChat?Id=AbC") << 258;
    QTest::newRow("larger symbol")
        << QString(link + QStringLiteral("?from=") + QString(60, 'x')) << 258;
}

void QrCodeTest::rendersReadableSharpCode() {
    QFETCH(QString, text);
    QFETCH(int, side);
    const auto code = QrCode::encode(text.toStdString());
    QVERIFY(code.has_value());
    const QImage image = RenderQrCode(*code, side);
    QCOMPARE(image.size(), QSize(side, side));
    CheckQrPicture(image, text);
}

} // namespace tracecurrent

int main(int argc, char* argv[]) {
    return tracecurrent::RunWindowTest<tracecurrent::QrCodeTest>(argc, argv);
}

#include "QrCodeTest.moc"
