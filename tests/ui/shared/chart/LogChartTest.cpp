#include "chart/LogChart.h"
#include "WindowTesting.h"
#include "chart/ChartBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

using namespace tracecurrent;

namespace {

const ChartAxis kTime{QStringLiteral("时间"), QStringLiteral("s"), true};
const ChartAxis kCurrent{QStringLiteral("熔断电流"), QStringLiteral("A")};

// How much of a pixel an opaque ink of the colour `ink` covers, drawn over `ground`, by the
// channel in which they differ most.
double Coverage(QRgb pixel, const QColor& ink, const QColor& ground) {
    const int channels[][3] = {{qRed(pixel), ink.red(), ground.red()},
                               {qGreen(pixel), ink.green(), ground.green()},
                               {qBlue(pixel), ink.blue(), ground.blue()}};
    const auto* widest = &channels[0];
    for (const auto& channel : channels) {
        if (std::abs(channel[1] - channel[2]) > std::abs((*widest)[1] - (*widest)[2])) {
            widest = &channel;
        }
    }
    return double((*widest)[2] - (*widest)[0]) / double((*widest)[2] - (*widest)[1]);
}

} // namespace

// The chart on logarithmic axes: its ticks, its dotted runs and its saved picture.
class LogChartTest : public QObject {
    Q_OBJECT

private:
    // A level line at y = 3.3 A across time from 1 s to 100 s, valid up to 10 s: clear of the
    // grid lines at 3 and 4 and of the guides, so its pixels are its own.
    static ChartSeries levelLine() {
        ChartSeries series{QStringLiteral("线"), {{1, 3.3}, {100, 3.3}}, QColor(0, 0, 255)};
        series.validTo = 10;
        return series;
    }

    static void showLevelLine(LogChart& chart) {
        ChartAxis time = kTime;
        time.low = 1;
        time.high = 100;
        ChartAxis current = kCurrent;
        current.low = 1;
        current.high = 10;
        chart.setAxes(time, current);
        chart.setSeries({levelLine()});
        chart.resize(400, 300);
    }

private slots:
    void initTestCase() { SilenceOffscreenLimits(); }

    // As dense as the labels allow without touching, on 1-2-5; SI prefixes on time.
    void tickLabels_data() {
        QTest::addColumn<bool>("across"); // the x axis, else the y axis
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("fitted"); // the span fitted to a line from low to high
        QTest::addColumn<int>("length");  // the chart's width or height
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("seven decades of time, wide")
            << true << 1e-6 << 10.0 << false << 600
            << QStringList{"1 µs", "10 µs", "100 µs", "1 ms", "10 ms", "100 ms", "1 s", "10 s"};
        QTest::newRow("seven decades of time, narrow")
            << true << 1e-6 << 10.0 << false << 280
            << QStringList{"1 µs", "100 µs", "10 ms", "1 s"};
        QTest::newRow("across the milli prefix")
            << true << 2e-4 << 5e-3 << false << 600
            << QStringList{"200 µs", "500 µs", "1 ms", "2 ms", "5 ms"};
        QTest::newRow("amperes over four decades")
            << false << 0.2 << 2000.0 << false << 600
            << QStringList{"0.2", "0.5", "1",   "2",   "5",    "10",  "20",
                           "50",  "100", "200", "500", "1000", "2000"};
        QTest::newRow("amperes over four decades, low")
            << false << 0.2 << 2000.0 << false << 200 << QStringList{"1", "10", "100", "1000"};
        QTest::newRow("fractions of an ampere")
            << false << 0.01 << 1.0 << false << 600
            << QStringList{"0.01", "0.02", "0.05", "0.1", "0.2", "0.5", "1"};
        QTest::newRow("millions in exponent form")
            << false << 1e5 << 1e7 << false << 600
            << QStringList{"100000", "200000", "500000", "1e6", "2e6", "5e6", "1e7"};
        // 0.3 to 40 widens to the 1-2-5 values around it.
        QTest::newRow("fitted to a line")
            << false << 0.3 << 40.0 << true << 600
            << QStringList{"0.2", "0.5", "1", "2", "5", "10", "20", "50"};
    }

    void tickLabels() {
        QFETCH(bool, across);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, fitted);
        QFETCH(int, length);
        QFETCH(QStringList, labels);
        LogChart chart;
        ChartAxis time = kTime;
        time.low = 1e-6;
        time.high = 10;
        ChartAxis current = kCurrent;
        current.low = 0.1;
        current.high = 10;
        ChartAxis& axis = across ? time : current;
        axis.low = fitted ? 0 : low;
        axis.high = fitted ? 0 : high;
        chart.setAxes(time, current);
        if (fitted) {
            chart.setSeries({{QStringLiteral("线"), {{1e-6, high}, {10, low}}, Qt::blue}});
        }
        chart.resize(across ? length : 400, across ? 300 : length);
        QCOMPARE(chart.tickLabels(across ? Qt::Horizontal : Qt::Vertical), labels);
    }

    // Values a logarithmic axis cannot show, zero, negative or infinite, are left out of the
    // span fitted to the data; the rest fit as before.
    void unshowableValuesLeftOutOfTheSpan() {
        LogChart chart;
        ChartAxis time = kTime;
        time.low = 1e-6;
        time.high = 10;
        chart.setAxes(time, kCurrent);
        chart.setSeries({{QStringLiteral("线"),
                          {{1e-6, 0},
                           {1e-4, -1},
                           {1e-3, std::numeric_limits<double>::infinity()},
                           {1, 0.3},
                           {10, 40}},
                          Qt::blue}});
        chart.setMarkers({{QPointF(1, 0), Qt::blue, QStringLiteral("点")}});
        chart.resize(400, 600);
        QCOMPARE(chart.tickLabels(Qt::Vertical),
                 (QStringList{"0.2", "0.5", "1", "2", "5", "10", "20", "50"}));
    }

    // Solid up to the end of its valid range and dotted after it: every pixel along the line
    // inked before, gaps after.
    void dottedExactlyBeyondItsRange() {
        LogChart chart;
        showLevelLine(chart);
        const QImage image = chart.image(1);
        const ChartLayout layout = chart.layOut();
        const int row = int(layout.y.at(3.3));
        const int end = int(std::lround(layout.x.at(10)));
        const QColor ground = chart.palette().color(QPalette::Base);
        const auto inked = [&](int x) {
            return Coverage(image.pixel(x, row), Qt::blue, ground) > 0.4;
        };
        int gaps = 0;
        int dots = 0;
        for (int x = int(layout.plot.left()) + 2; x < int(layout.plot.right()) - 2; ++x) {
            if (x < end - 1) {
                QVERIFY2(inked(x), qPrintable(QStringLiteral("a gap at %1 px").arg(x)));
            } else if (x > end + 1) {
                (inked(x) ? dots : gaps) += 1;
            }
        }
        QVERIFY(gaps > 10);
        QVERIFY(dots > 10);
    }

    // Saved through 保存图像… at 200 %, the picture is drawn anew at twice the pixels, not
    // scaled up: the frame is two crisp device pixels where the screen's is one, the line
    // twice as thick, and the text has detail finer than two pixels.
    void savedPictureIsDrawnAtTwice() {
        LogChartBox box(QStringLiteral("曲线"));
        showLevelLine(box.chart());
        box.chart().setGuides({{30, QStringLiteral("时限 30 s")}});
        const QTemporaryDir folder;
        box.setSaveNameAsker([&folder](QWidget*, const QString& suggested) {
            return folder.filePath(QFileInfo(suggested).completeBaseName());
        });
        box.setMessagePresenter(
            [](QWidget*, const Message& message) { QFAIL(qPrintable(message.text)); });
        QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("saveImage")), Qt::LeftButton);
        const QImage saved(folder.filePath(QStringLiteral("曲线.png")));
        QCOMPARE(saved.size(), box.chart().size() * 2);
        // The next picture is offered in the same folder.
        QString offered;
        box.setSaveNameAsker([&offered](QWidget*, const QString& suggested) {
            offered = suggested;
            return QString();
        });
        box.saveImage();
        QCOMPARE(QFileInfo(offered).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
        QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("曲线.png"));
        const QImage screen = box.chart().image(1);

        const ChartLayout layout = box.chart().layOut();
        const QColor ground = box.chart().palette().color(QPalette::Base);
        const QColor frame = box.chart().palette().color(QPalette::WindowText);
        const auto ink = [&](const QImage& image, int scale, const QColor& colour, bool down,
                             int at, int from, int to) {
            QList<double> run;
            for (int i = from * scale; i < to * scale; ++i) {
                run << Coverage(down ? image.pixel(at * scale, i) : image.pixel(i, at * scale),
                                colour, ground);
            }
            return run;
        };
        // Across the frame's left edge at y = 1.5 A, between grid lines.
        const int frameRow = int(layout.y.at(1.5));
        const int left = int(layout.plot.left());
        for (const int scale : {1, 2}) {
            const QList<double> run =
                ink(scale == 1 ? screen : saved, scale, frame, false, frameRow, left - 2, left + 3);
            const QList<double> expected = scale == 1 ? QList<double>{0, 0, 1, 0, 0}
                                                      : QList<double>{0, 0, 0, 0, 1, 1, 0, 0, 0, 0};
            QCOMPARE(run.size(), expected.size());
            for (qsizetype i = 0; i < run.size(); ++i) {
                // Outside the plot the window's ground is a shade off the plot's.
                QVERIFY2(
                    std::abs(run.at(i) - expected.at(i)) < 0.1,
                    qPrintable(
                        QStringLiteral("%1 at %2 px of %3 ×").arg(run.at(i)).arg(i).arg(scale)));
            }
        }
        // Down through the line at 1.5 s, between grid lines: all its ink added up.
        const int lineColumn = int(layout.x.at(1.5));
        const int lineRow = int(layout.y.at(3.3));
        double screenInk = 0;
        double savedInk = 0;
        for (const double covered :
             ink(screen, 1, Qt::blue, true, lineColumn, lineRow - 5, lineRow + 6)) {
            screenInk += covered;
        }
        for (const double covered :
             ink(saved, 2, Qt::blue, true, lineColumn, lineRow - 5, lineRow + 6)) {
            savedInk += covered;
        }
        QVERIFY2(std::abs(screenInk - 2) < 0.1, qPrintable(QString::number(screenInk)));
        QVERIFY2(std::abs(savedInk - 4) < 0.2, qPrintable(QString::number(savedInk)));
        // A picture scaled up from the screen's would repeat each pixel in a square of four.
        int detailed = 0;
        for (int y = 0; y + 1 < saved.height(); y += 2) {
            for (int x = 0; x + 1 < saved.width(); x += 2) {
                const QRgb corner = saved.pixel(x, y);
                detailed += saved.pixel(x + 1, y) != corner || saved.pixel(x, y + 1) != corner ||
                                    saved.pixel(x + 1, y + 1) != corner
                                ? 1
                                : 0;
            }
        }
        QVERIFY2(detailed > 200, qPrintable(QString::number(detailed)));
    }

    // With conditions, a saved picture is the chart with them as a caption under it, and as
    // its description; without, neither.
    void savedPictureCarriesItsConditions() {
        LogChartBox box(QStringLiteral("曲线"));
        showLevelLine(box.chart());
        const QTemporaryDir folder;
        box.setSaveNameAsker([&folder](QWidget*, const QString& suggested) {
            return folder.filePath(QFileInfo(suggested).fileName());
        });
        const QString path = folder.filePath(QStringLiteral("曲线.png"));
        box.saveImage();
        QCOMPARE(QImage(path).text(QLatin1String(kConditionsKey)), QString());

        const QString conditions = QStringLiteral("线宽 0.1 mm，铜厚 35 µm，环境温度 25 ℃，外层");
        box.setConditions(conditions);
        box.saveImage();
        const QImage saved = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(saved.text(QLatin1String(kConditionsKey)), conditions);
        const QImage chart = box.chart().image(kSavedPixelRatio);
        QCOMPARE(saved.width(), chart.width());
        QVERIFY(saved.height() > chart.height() + 20);
        QImage top = saved.copy(0, 0, chart.width(), chart.height());
        top.setDevicePixelRatio(chart.devicePixelRatio());
        QCOMPARE(top, chart);
        // The caption's ink, in the band under the chart.
        const QColor ground = box.chart().palette().color(QPalette::Window);
        int inked = 0;
        for (int y = chart.height(); y < saved.height(); ++y) {
            for (int x = 0; x < saved.width(); ++x) {
                inked += saved.pixelColor(x, y) != ground ? 1 : 0;
            }
        }
        QVERIFY2(inked > 200, qPrintable(QString::number(inked)));
    }

    // A file that cannot be written is told with the system's reason, and nothing is left.
    void unwritableFileIsTold() {
        LogChartBox box(QStringLiteral("曲线"));
        showLevelLine(box.chart());
        const QTemporaryDir folder;
        const QString missing = folder.filePath(QStringLiteral("无此文件夹/曲线.png"));
        box.setSaveNameAsker([&missing](QWidget*, const QString&) { return QString(missing); });
        QList<Message> told;
        box.setMessagePresenter([&told](QWidget*, const Message& message) { told << message; });
        box.saveImage();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().title, QStringLiteral("无法保存图像"));
        QVERIFY2(
            told.first().text.startsWith(
                QStringLiteral("无法把图像保存到“%1”：").arg(QDir::toNativeSeparators(missing))),
            qPrintable(told.first().text));
        QVERIFY(told.first().text.size() > missing.size() + 12);
        QVERIFY(!QFileInfo::exists(missing));
    }

    // 复制图像 puts the chart on the clipboard as the screen shows it.
    void copiedPictureIsTheChart() {
        LogChartBox box(QStringLiteral("曲线"));
        showLevelLine(box.chart());
        QApplication::clipboard()->clear();
        QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("copyImage")), Qt::LeftButton);
        const QImage copied = QApplication::clipboard()->image();
        const QImage shown = box.chart().image(box.chart().devicePixelRatioF());
        QCOMPARE(copied.size(), shown.size());
        QCOMPARE(copied.convertToFormat(shown.format()), shown);
    }

    // The pointer on the line reads its name and both coordinates; beyond its range it says
    // so; off the lines, the pointer's own coordinates; stale, the notice first.
    void tooltipReadsTheLineUnderThePointer() {
        LogChart chart;
        showLevelLine(chart);
        chart.setBeyondName(QStringLiteral("超出范围"));
        const ChartLayout layout = chart.layOut();
        QCOMPARE(chart.textAt(layout.at({2, 3.3}) + QPointF(0, 3)),
                 QStringLiteral("线\n时间 2.000 s\n熔断电流 3.300 A"));
        QCOMPARE(chart.textAt(layout.at({20, 3.3})),
                 QStringLiteral("线（超出范围）\n时间 20.00 s\n熔断电流 3.300 A"));
        QCOMPARE(chart.textAt(layout.at({2, 8})), QStringLiteral("时间 2.000 s\n熔断电流 8.000 A"));
        chart.setStaleNotice(QStringLiteral("已过时。"));
        QVERIFY(chart.textAt(layout.at({2, 3.3})).startsWith(QStringLiteral("已过时。\n线\n")));
        QCOMPARE(chart.textAt(QPointF(1, 1)), QStringLiteral("已过时。"));
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<LogChartTest>(argc, argv);
}

#include "LogChartTest.moc"
