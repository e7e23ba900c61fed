#include "QrPictureChecks.h"

#include "QrPicture.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace tracecurrent {

void CheckQrPicture(const QImage& image, const QString& text) {
    const int side = image.width();
    QCOMPARE(image.height(), side);

    const QrPicture picture = InspectQrPicture(image);
    QVERIFY(picture.onlyBlackAndWhite);
    QCOMPARE(picture.decoded, QStringList{text});

    const QRect symbol = picture.darkBounds;
    QCOMPARE(symbol.height(), symbol.width());
    QVERIFY2(picture.finderPixels % 7 == 0, "modules are not whole pixels");
    const int module = picture.finderPixels / 7;
    QVERIFY(module > 0);
    QVERIFY2(symbol.width() % module == 0, "modules differ in size");
    const int modulesAcross = symbol.width() / module;
    QVERIFY2(modulesAcross >= 21 && (modulesAcross - 21) % 4 == 0, "not a QR symbol size");

    const int left = symbol.left();
    const int right = side - 1 - symbol.right();
    const int top = symbol.top();
    const int bottom = side - 1 - symbol.bottom();
    QVERIFY2(std::min({left, right, top, bottom}) >= 4 * module, "quiet zone too narrow");
    QVERIFY2(std::abs(left - right) <= 1 && std::abs(top - bottom) <= 1, "not centred");
    QVERIFY2((module + 1) * (modulesAcross + 8) > side, "modules could be larger");
}

} // namespace tracecurrent
