#include "WindowTesting.h"

#include "CalcFailure.h"
#include "QuotedPart.h"
#include "SizeText.h"
#include "window/FailureMessage.h"

#include <QRegularExpression>
#include <QTest>

#include <string>
#include <variant>

using namespace tracecurrent;

namespace {

// The two lines a conversion message has: what was not understood, then what the field takes.
QStringList Lines(const QString& message) {
    return message.split(QLatin1Char('\n'));
}

bool Reads(const QString& text, Dimension dimension) {
    return std::holds_alternative<Size>(ReadSize(text.toStdString(), dimension));
}

bool HasControlCharacter(const QString& text) {
    for (const QChar character : text) {
        if (character.category() == QChar::Other_Control || character == QChar::LineSeparator ||
            character == QChar::ParagraphSeparator) {
            return true;
        }
    }
    return false;
}

} // namespace

// What the messages about a field's text quote and say, compared by what matters in them (the
// field and the part quoted) rather than by whole sentences.
class FailureMessageTest : public QObject {
    Q_OBJECT

private slots:
    // What a paste brings inside a text is shown, never obeyed: a line break in the quote
    // would break the message.
    void quotesControlCharactersVisibly_data() {
        QTest::addColumn<QByteArray>("unread");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("line feed") << QByteArray("1\n0") << QStringLiteral("1⏎0");
        QTest::newRow("CR LF") << QByteArray("1\r\n0") << QStringLiteral("1⏎0");
        QTest::newRow("carriage return") << QByteArray("1\r0") << QStringLiteral("1⏎0");
        QTest::newRow("line separator") << QByteArray("1\u20280") << QStringLiteral("1⏎0");
        QTest::newRow("tab") << QByteArray("8\t10") << QStringLiteral("8→10");
        QTest::newRow("other control")
            << QByteArray("1\x01x\x7F") << QStringLiteral("1\\x01x\\x7f");
        QTest::newRow("long paste")
            << QByteArray("12345678901234567890\n2") << QStringLiteral("12345678901234567890…");
    }

    void quotesControlCharactersVisibly() {
        QFETCH(QByteArray, unread);
        QFETCH(QString, quoted);
        const QString message = ConversionExplanation(
            Dimension::TraceWidth, {ConversionProblem::NotANumber, unread.toStdString()});
        const QStringList lines = Lines(message);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.first().startsWith(QStringLiteral("线宽")));
        QCOMPARE(QuotedPart(lines.first()), quoted);
        QVERIFY2(!HasControlCharacter(lines.first()), qPrintable(lines.first()));
    }

    // The messages that say more than "not understood": why, and what to write instead.
    void saysWhatToWriteInstead_data() {
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("unread");
        QTest::addColumn<QString>("advice");
        QTest::newRow("comma") << int(ConversionProblem::CommaInNumber) << QStringLiteral("0，2mm")
                               << QStringLiteral("小数点请用“.”");
        QTest::newRow("micro alone") << int(ConversionProblem::MicroWithoutMetre)
                                     << QStringLiteral("u") << QStringLiteral("um 或 µm");
        QTest::newRow("fraction") << int(ConversionProblem::FractionWithoutOunce)
                                  << QStringLiteral("1 1/2") << QStringLiteral("1/2oz");
    }

    void saysWhatToWriteInstead() {
        QFETCH(int, problem);
        QFETCH(QString, unread);
        QFETCH(QString, advice);
        const QString message = ConversionExplanation(
            Dimension::Thickness, {ConversionProblem(problem), unread.toStdString()});
        const QString first = Lines(message).first();
        QVERIFY(first.startsWith(QStringLiteral("铜厚")));
        QCOMPARE(QuotedPart(first), unread);
        QVERIFY2(first.contains(advice), qPrintable(first));
    }

    // Every unit the help names, and every example it gives, is read in that field, so the
    // help promises nothing the reader refuses.
    void helpNamesWhatTheFieldReads_data() {
        QTest::addColumn<Dimension>("dimension");
        QTest::newRow("thickness") << Dimension::Thickness;
        QTest::newRow("width") << Dimension::TraceWidth;
    }

    void helpNamesWhatTheFieldReads() {
        QFETCH(Dimension, dimension);
        const QString help =
            Lines(ConversionExplanation(dimension, {ConversionProblem::NotANumber, "x"})).last();
        // The Latin names and the examples ("mil", "1.44", "1/2oz", "HOZ"), then the Chinese
        // names, which end the help: "…，或 密耳、毫米、微米、英寸。"
        static const QRegularExpression latinWord(QStringLiteral("[A-Za-z0-9./]+"));
        QStringList named;
        for (const QRegularExpressionMatch& match : latinWord.globalMatch(help)) {
            named << match.captured();
        }
        named << help.section(QStringLiteral("或 "), -1).chopped(1).split(QStringLiteral("、"));
        QVERIFY2(named.contains(QStringLiteral("mm")) && named.contains(QStringLiteral("毫米")),
                 qPrintable(help));
        for (const QString& name : named) {
            QVERIFY2(Reads(name, dimension) || Reads(QStringLiteral("2") + name, dimension),
                     qPrintable(name));
        }
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<FailureMessageTest>(argc, argv);
}

#include "FailureMessageTest.moc"
