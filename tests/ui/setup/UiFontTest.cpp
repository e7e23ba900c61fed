#include "WindowTesting.h"

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace tracecurrent;

namespace {

QImage Draw(const QString& text, const QFont& font) {
    QImage image(240, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

} // namespace

// The program's UI font puts a start-up cut of Noto Sans CJK SC in front of the full face.
// Whatever it draws must come out exactly as the full face draws it.
class UiFontTest : public QObject {
    Q_OBJECT

private slots:
    void startupCutComesFirst() {
        QCOMPARE(QFontInfo(QApplication::font()).family(),
                 QStringLiteral("Noto Sans CJK SC Startup"));
    }

    void drawsAsTheFullFace_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        const struct {
            const char* tag;
            QString text;
        } texts[] = {
            {"in the cut", QStringLiteral("铜厚：1.44 Mil")},
            {"typed full-width", QStringLiteral("１２．５ｅ－３")},
            {"outside the cut", QStringLiteral("中文字体显示")},
            {"both", QStringLiteral("线宽 20 中 ℃ Ω")},
        };
        for (const auto& [tag, text] : texts) {
            QTest::addRow("%s, regular", tag) << text << false;
            QTest::addRow("%s, bold", tag) << text << true;
        }
    }

    void drawsAsTheFullFace() {
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFont uiFont = QApplication::font();
        uiFont.setBold(bold);
        QFont fullFace(QStringLiteral("Noto Sans CJK SC"), uiFont.pointSize());
        fullFace.setBold(bold);
        QCOMPARE(QFontInfo(fullFace).family(), QStringLiteral("Noto Sans CJK SC"));

        const QImage drawn = Draw(text, uiFont);
        QVERIFY(drawn != Draw(QString(), uiFont)); // something was drawn
        QCOMPARE(drawn, Draw(text, fullFace));
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<UiFontTest>(argc, argv);
}

#include "UiFontTest.moc"
