#include "ViaWindow.h"
#include "WindowTesting.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

using namespace tracecurrent;

namespace {

const QString kOuter = QStringLiteral("IPC-2221 外层系数");
const QString kInner = QStringLiteral("IPC-2221 内层系数");
const QStringList kInputs = {"孔径", "孔铜厚度", "板厚", "温升", "环境温度", "电流"};

const QString kHot = QStringLiteral("导体温度超过 130 ℃");
const QString kMelting =
    QStringLiteral("铜的熔点 1084 ℃：走线会熔断，熔断所需的电流和时间见“熔断电流”窗口（F7）");

// The recommendation's first two sentences: the inner coefficient's count and the rule.
QString Recommended(const QString& innerVias, const QString& innerPerVia,
                    const QString& outerVias) {
    return QStringLiteral("推荐 %1 个过孔，即 IPC-2221 内层系数的孔数（每孔 %2 A）。\n"
                          "过孔的温度主要取决于它连接的走线，所以取两种系数中保守的一种；"
                          "IPC-2221 外层系数的 %3 个只作对照。")
        .arg(innerVias, innerPerVia, outerVias);
}

QString Row(const char* column, const QString& rating) {
    return QString::fromUtf8(column) + QLatin1Char(' ') + rating;
}

} // namespace

// The via window driven as a user drives it: text typed into its fields, Enter, its buttons.
class ViaWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ViaWindow> window_;
    QList<Message> told_;

    template <typename Widget = QLineEdit> Widget* control(const QString& name) const {
        return FindControl<Widget>(*window_, name);
    }

    QString cell(const QString& column, const QString& row) const {
        return control(column + QLatin1Char(' ') + row)->text();
    }

    QList<QLineEdit*> figures() const {
        QList<QLineEdit*> figures;
        for (QLineEdit* field : window_->findChildren<QLineEdit*>()) {
            if (field->isReadOnly()) {
                figures << field;
            }
        }
        return figures;
    }

    // Replaces a field's text as a user types it; what a plain keyboard cannot type comes
    // from the input method.
    void enter(const QString& field, const QString& text) {
        QLineEdit* edit = control(field);
        ReplaceText(*edit, text);
    }

    void type(const QString& field, const QString& text) {
        enter(field, text);
        QTest::keyClick(control(field), Qt::Key_Return);
    }

    void typeAll(const QStringList& texts) {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            enter(kInputs.at(i), texts.at(i));
        }
        QTest::mouseClick(control<QPushButton>("compute"), Qt::LeftButton);
    }

    void open() {
        window_ = std::make_unique<ViaWindow>();
        window_->setMessagePresenter([this](QWidget*, const Message& m) { told_.append(m); });
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

private slots:
    void initTestCase() { SilenceOffscreenLimits(); }

    void init() {
        QSettings().clear();
        told_.clear();
        open();
    }

    void cleanup() { window_.reset(); }

    // Opened, the window has already rated the default via: 0.3 mm hole, 25 µm plating.
    void computesTheDefaultsAtOnce() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("过孔计算"));
        QVERIFY(!window_->isModal());
        QCOMPARE(cell("每孔电流", kOuter), QStringLiteral("1.902 A"));
        QCOMPARE(cell("所需孔数", kOuter), QStringLiteral("1"));
        QCOMPARE(cell("每孔电流", kInner), QStringLiteral("0.9512 A"));
        QCOMPARE(cell("所需孔数", kInner), QStringLiteral("2"));
        for (const QString& name : kInputs) {
            QCOMPARE(control(name)->accessibleName(), name);
        }
        QVERIFY(told_.isEmpty());
    }

    // Worked apart with mpmath: A = π·(d + t)·t, I = k·ΔT^0.44·A^0.725 (A in mil²),
    // R = ρ20·(1 + α·(Ta + ΔT − 20))·L/A, θ = L/(401·A).
    void typedInputsGiveTheFigures_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("rows"); // per via and count, outer then inner
        QTest::addColumn<QStringList>("perVia");
        const QStringList at04{"2.999 A", "2", "1.500 A", "4"};
        const QStringList perVia04{"0.04783 mm²", "74.14 mil²", "35.00 ℃", "610.7 µΩ", "83.42 ℃/W"};
        QTest::newRow("millimetres")
            << QStringList{"0.4mm", "35um", "1.6mm", "10", "25", "5A"} << at04 << perVia04;
        QTest::newRow("mil and milliamperes") << QStringList{"15.748031496063",
                                                             "1.37795275590551 mil",
                                                             "62.992125984252",
                                                             "10℃",
                                                             "25°C",
                                                             "5000mA"}
                                              << at04 << perVia04;
        QTest::newRow("full-width")
            << QStringList{"０．４ｍｍ", "３５ｕｍ", "１．６ｍｍ", "１０", "２５", "５Ａ"} << at04
            << perVia04;
        QTest::newRow("0.3 mm hole")
            << QStringList{"0.3mm", "25um", "1.6mm", "10K", "25", "5"}
            << QStringList{"1.902 A", "3", "0.9512 A", "6"}
            << QStringList{"0.02553 mm²", "39.56 mil²", "35.00 ℃", "1.144 mΩ", "156.3 ℃/W"};
    }

    void typedInputsGiveTheFigures() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, perVia);
        typeAll(typed);
        QVERIFY(told_.isEmpty());
        QCOMPARE((QStringList{cell("每孔电流", kOuter), cell("所需孔数", kOuter),
                              cell("每孔电流", kInner), cell("所需孔数", kInner)}),
                 rows);
        QCOMPARE((QStringList{control("孔壁截面积 mm²")->text(), control("孔壁截面积 mil²")->text(),
                              control("导体温度")->text(), control("电阻")->text(),
                              control("热阻")->text()}),
                 perVia);
    }

    // Beyond IPC-2221's range the ratings are marked, the limit in their tooltips; the
    // other figures are not.
    void ratingsBeyondTheRangeAreMarked_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("limit");
        QTest::newRow("thin plating")
            << QStringList{"0.3mm", "9um", "1.6mm", "10", "25", "1"} << "孔铜厚度小于 10 µm";
        QTest::newRow("thick plating")
            << QStringList{"0.3mm", "101um", "1.6mm", "10", "25", "1"} << "孔铜厚度大于 100 µm";
        QTest::newRow("hole below plating")
            << QStringList{"0.02mm", "25um", "1.6mm", "10", "25", "1"} << "孔径小于孔铜厚度";
        QTest::newRow("low rise") << QStringList{"0.3mm", "25um", "1.6mm", "5", "25", "1"}
                                  << "温升低于 10 ℃";
        QTest::newRow("high rise")
            << QStringList{"0.3mm", "25um", "1.6mm", "120", "25", "1"} << "温升超过 100 ℃";
    }

    void ratingsBeyondTheRangeAreMarked() {
        QFETCH(QStringList, typed);
        QFETCH(QString, limit);
        typeAll(typed);
        for (const QString& row : {kOuter, kInner}) {
            for (const char* column : {"每孔电流", "所需孔数"}) {
                const QLineEdit* rating = control(QString::fromUtf8(column) + ' ' + row);
                QVERIFY2(rating->text().endsWith(QStringLiteral(" *")), qPrintable(rating->text()));
                QVERIFY2(rating->toolTip().contains(limit), qPrintable(rating->toolTip()));
            }
            QVERIFY(!control("每孔压降 " + row)->text().endsWith(QStringLiteral(" *")));
        }
    }

    void insideTheRangeNothingIsMarked() {
        typeAll({"0.3mm", "10um", "1.6mm", "100", "25", "1"});
        for (const QLineEdit* figure : figures()) {
            QVERIFY2(!figure->text().endsWith(QStringLiteral(" *")), qPrintable(figure->text()));
        }
    }

    // The count to design with is the inner coefficient's, with the cautions of its row and of
    // the rated rise. Figures are flagged amber with "*" and their reason where a via's rating
    // passes the chart's 35 A (outer) or 17.5 A (inner), where a conductor passes 130 ℃, and
    // where copper melts, which a temperature cell says as "熔化"; no other figure is flagged.
    // Worked apart with mpmath: the rating k·ΔT^0.44·A^0.725, the share's rise
    // (I/(k·A^0.725))^(1/0.44) and the temperatures ambient + rise.
    void recommendationAndFlags_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("recommendation");
        QTest::addColumn<QStringList>("flagged");
        QTest::addColumn<QStringList>("reasons"); // one for each flagged figure
        QTest::addColumn<QStringList>("melted");  // the flagged temperatures that say 熔化
        const QString hotRise = QStringLiteral("\n按此温升，导体温度超过 130 ℃，这是常见 FR-4 "
                                               "板材的最高工作温度：铜尚能承受，板材可能无法长期"
                                               "承受。");
        const QString meltingRise = QStringLiteral("\n按此温升，导体温度达到铜的熔点 1084 ℃："
                                                   "走线会熔断，熔断所需的电流和时间见"
                                                   "“熔断电流”窗口（F7）。");
        QTest::newRow("inside everything")
            << QStringList{"0.4mm", "35um", "1.6mm", "10", "25", "5A"}
            << Recommended("4", "1.500", "2") << QStringList() << QStringList() << QStringList();
        // 32.65 A and 16.33 A per via.
        QTest::newRow("inside the chart")
            << QStringList{"4mm", "100um", "1.6mm", "10", "25", "8"}
            << Recommended("1", "16.33", "1") << QStringList() << QStringList() << QStringList();
        // 43.55 A and 21.78 A per via.
        QTest::newRow("beyond the chart")
            << QStringList{"6mm", "100um", "1.6mm", "10", "25", "8"}
            << Recommended("1", "21.78", "1") +
                   QStringLiteral("\n此孔数超出 IPC-2221 的适用范围（每孔电流超过 17.5 A），"
                                  "仅供参考。")
            << QStringList{Row("每孔电流", kOuter), Row("所需孔数", kOuter),
                           Row("每孔电流", kInner), Row("所需孔数", kInner)}
            << QStringList{"每孔电流超过 35 A", "每孔电流超过 35 A", "每孔电流超过 17.5 A",
                           "每孔电流超过 17.5 A"}
            << QStringList();
        // 140 ℃ at the rise; 1 A in one via warms it by 2.32 ℃ and 11.21 ℃ only.
        QTest::newRow("rated rise past 130 ℃")
            << QStringList{"0.3mm", "25um", "1.6mm", "100", "40", "1"}
            << Recommended("1", "2.620", "1") + hotRise << QStringList{"导体温度"}
            << QStringList{kHot} << QStringList();
        // 1000 A over 388 and 775 vias: each runs at 139.94 ℃ and 139.999 ℃.
        QTest::newRow("shares past 130 ℃")
            << QStringList{"0.3mm", "25um", "1.6mm", "20", "120", "1000"}
            << Recommended("775", "1.290", "388") + hotRise
            << QStringList{"导体温度", Row("分流温升", kOuter), Row("分流温升", kInner)}
            << QStringList{kHot, kHot, kHot} << QStringList();
        // 1100 ℃ at the rise, but 1 A in one via only reaches 1002 ℃ and 1011 ℃.
        QTest::newRow("rated rise melts")
            << QStringList{"0.3mm", "25um", "1.6mm", "100", "1000", "1"}
            << Recommended("1", "2.620", "1") + meltingRise
            << QStringList{"导体温度", "电阻", Row("分流温升", kOuter), Row("分流温升", kInner)}
            << QStringList{kMelting, kMelting, kHot, kHot} << QStringList{"导体温度"};
        // 1000 A over 191 and 382 vias: each reaches 1149.8 ℃.
        QStringList melting{"导体温度", "电阻"};
        for (const QString& rating : {kOuter, kInner}) {
            for (const char* column : {"分流温升", "每孔压降", "每孔功耗", "总功耗"}) {
                melting << Row(column, rating);
            }
        }
        QTest::newRow("shares melt")
            << QStringList{"0.3mm", "25um", "1.6mm", "100", "1050", "1000"}
            << Recommended("382", "2.620", "191") + meltingRise << melting
            << QStringList(melting.size(), kMelting)
            << QStringList{"导体温度", Row("分流温升", kOuter), Row("分流温升", kInner)};
    }

    void recommendationAndFlags() {
        QFETCH(QStringList, typed);
        QFETCH(QString, recommendation);
        QFETCH(QStringList, flagged);
        QFETCH(QStringList, reasons);
        QFETCH(QStringList, melted);
        typeAll(typed);
        QVERIFY(told_.isEmpty());
        QCOMPARE(control<QLabel>("推荐")->text(), recommendation);
        for (const QLineEdit* figure : figures()) {
            const qsizetype at = flagged.indexOf(figure->objectName());
            if (at < 0) {
                QVERIFY2(!figure->text().endsWith(QStringLiteral(" *")),
                         qPrintable(figure->objectName() + ": " + figure->text()));
                continue;
            }
            QVERIFY2(figure->text().endsWith(QStringLiteral(" *")),
                     qPrintable(figure->objectName() + ": " + figure->text()));
            QVERIFY2(figure->toolTip().contains(reasons.at(at)),
                     qPrintable(figure->objectName() + ": " + figure->toolTip()));
            QCOMPARE(figure->text() == QStringLiteral("熔化 *"),
                     melted.contains(figure->objectName()));
        }
    }

    // A screen reader reads the whole recommendation, and that it is stale while it is; the
    // rows' captions and the "?" explain the coefficients.
    void theRecommendationIsReadWhole() {
        typeAll({"0.4mm", "35um", "1.6mm", "10", "25", "5A"});
        auto* label = control<QLabel>("推荐");
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
        QVERIFY(read);
        const QString text = Recommended("4", "1.500", "2");
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("推荐"));
        QCOMPARE(read->text(QAccessible::Description), text);

        enter(QStringLiteral("电流"), QStringLiteral("7"));
        QVERIFY(read->text(QAccessible::Description).startsWith(QStringLiteral("输入已更改")));
        QVERIFY(read->text(QAccessible::Description).endsWith(text));
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 label->palette().color(QPalette::Disabled, QPalette::WindowText));
        QTest::keyClick(control(QStringLiteral("电流")), Qt::Key_Return);
        QVERIFY(read->text(QAccessible::Description).startsWith(QStringLiteral("推荐 5 个过孔")));

        QVERIFY(control<QLabel>(kOuter)->toolTip().contains(QStringLiteral("k = 0.048")));
        QVERIFY(control<QLabel>(kInner)->toolTip().contains(QStringLiteral("k = 0.024")));
        auto* explain = control<QToolButton>("coefficientsExplained");
        QCOMPARE(explain->accessibleName(), QStringLiteral("两种系数"));
        explain->click();
        QCOMPARE(told_.size(), 1);
        QCOMPARE(told_.first().icon, QMessageBox::Information);
        for (const char* coefficient : {"k = 0.048", "k = 0.024"}) {
            QVERIFY(told_.first().text.contains(QString::fromUtf8(coefficient)));
        }
    }

    void copyGivesTheInputsAndFigures() {
        typeAll({"0.4mm", "35um", "1.6mm", "10", "25", "5A"});
        QApplication::clipboard()->clear();
        QTest::mouseClick(control<QPushButton>("copyResults"), Qt::LeftButton);
        const QString expected =
            QStringLiteral("过孔计算\n"
                           "输入\t数值\t原文\n"
                           "孔径 (mil)\t15.748031496063\t0.4mm\n"
                           "孔铜厚度 (mil)\t1.37795275590551\t35um\n"
                           "板厚 (mil)\t62.992125984252\t1.6mm\n"
                           "温升 (℃)\t10\t10\n"
                           "环境温度 (℃)\t25\t25\n"
                           "电流 (A)\t5\t5A\n"
                           "\n"
                           "每孔参数\n"
                           "孔壁截面积 (mm²)\t0.04783\n"
                           "孔壁截面积 (mil²)\t74.14\n"
                           "导体温度 (℃)\t35.00\n"
                           "电阻 (mΩ)\t0.6107\n"
                           "热阻 (℃/W)\t83.42\n"
                           "\n"
                           "系数\t每孔电流 (A)\t所需孔数\t每孔分流 (A)\t分流温升 (℃)\t"
                           "每孔压降 (mV)\t每孔功耗 (mW)\t总功耗 (mW)\n"
                           "IPC-2221 外层系数\t2.999\t2\t2.500\t6.611\t1.508\t3.769\t7.538\n"
                           "IPC-2221 内层系数\t1.500\t4\t1.250\t6.611\t0.7538\t0.9423\t3.769\n"
                           "\n"
                           "推荐\t推荐 4 个过孔，即 IPC-2221 内层系数的孔数（每孔 1.500 A）。"
                           "过孔的温度主要取决于它连接的走线，所以取两种系数中保守的一种；"
                           "IPC-2221 外层系数的 2 个只作对照。\n");
        QCOMPARE(QApplication::clipboard()->text(), expected);

        // Ctrl+C in a field with nothing selected copies the same.
        QApplication::clipboard()->clear();
        QLineEdit* hole = control("孔径");
        hole->setFocus();
        hole->deselect();
        QTest::keyClick(hole, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), expected);
    }

    // Any edit leaves every figure behind the inputs until the next computation.
    void anEditMakesEveryFigureStale_data() {
        QTest::addColumn<QString>("field");
        for (const QString& name : kInputs) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void anEditMakesEveryFigureStale() {
        QFETCH(QString, field);
        const QString before = cell("每孔电流", kOuter);
        enter(field, QStringLiteral("7"));
        for (const QLineEdit* figure : figures()) {
            QVERIFY2(figure->toolTip().startsWith(QStringLiteral("输入已更改")),
                     qPrintable(figure->objectName()));
            QCOMPARE(figure->palette().color(QPalette::Active, QPalette::Text),
                     figure->palette().color(QPalette::Disabled, QPalette::Text));
        }
        QCOMPARE(cell("每孔电流", kOuter), before);
        QTest::keyClick(control(field), Qt::Key_Return);
        for (const QLineEdit* figure : figures()) {
            QVERIFY(!figure->toolTip().startsWith(QStringLiteral("输入已更改")));
        }
    }

    void aFailureIsToldAndKeepsTheResults_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("told");
        QTest::newRow("unknown unit") << "孔径"
                                      << "0.3kg"
                                      << "孔径的单位“kg”无法识别。";
        QTest::newRow("ounces") << "孔铜厚度"
                                << "1oz"
                                << "孔铜厚度不能用“oz”作单位";
        QTest::newRow("zero") << "板厚"
                              << "0"
                              << "板厚必须是正数";
        QTest::newRow("comma") << "电流"
                               << "1,5"
                               << "电流不是有效的数字";
        QTest::newRow("kelvin ambient") << "环境温度"
                                        << "298K"
                                        << "环境温度的单位“K”无法识别";
        QTest::newRow("ambient at copper's melting point") << "环境温度"
                                                           << "1084"
                                                           << "环境温度必须低于铜的熔点 1084 ℃。";
        QTest::newRow("too many vias") << "电流"
                                       << "1e300"
                                       << "超出了可计算的数值范围";
    }

    void aFailureIsToldAndKeepsTheResults() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, told);
        QStringList before;
        for (const QLineEdit* figure : figures()) {
            before << figure->text();
        }
        type(field, text);
        QCOMPARE(told_.size(), 1);
        QCOMPARE(told_.first().title, QStringLiteral("无法计算"));
        QCOMPARE(told_.first().icon, QMessageBox::Warning);
        QVERIFY2(told_.first().text.contains(told), qPrintable(told_.first().text));
        QStringList after;
        for (const QLineEdit* figure : figures()) {
            after << figure->text();
        }
        QCOMPARE(after, before);
    }

    void inputsAreRememberedAndUnreadableOnesDropped() {
        type(QStringLiteral("孔径"), QStringLiteral("0.4mm"));
        type(QStringLiteral("孔铜厚度"), QStringLiteral("35um"));
        type(QStringLiteral("电流"), QStringLiteral("5A"));
        open();
        QCOMPARE(control("孔径")->text(), QStringLiteral("0.4mm"));
        QCOMPARE(control("孔铜厚度")->text(), QStringLiteral("35um"));
        QCOMPARE(control("电流")->text(), QStringLiteral("5A"));
        QCOMPARE(cell("所需孔数", kOuter), QStringLiteral("2"));

        type(QStringLiteral("孔径"), QStringLiteral("abc"));
        type(QStringLiteral("板厚"), QStringLiteral("-1mm"));
        open();
        QCOMPARE(control("孔径")->text(), QStringLiteral("0.3mm"));
        QCOMPARE(control("板厚")->text(), QStringLiteral("1.6mm"));
        QCOMPARE(control("电流")->text(), QStringLiteral("5A"));

        // Stored inputs that read but no longer compute: the defaults, and no message box,
        // which would block here before the test's presenter is set.
        // Each reads, but 1e300 A over barrels plated 1e-300 mm thick needs more vias than
        // any number holds.
        QSettings().setValue(QStringLiteral("via/plating"), QStringLiteral("1e-300mm"));
        QSettings().setValue(QStringLiteral("via/current"), QStringLiteral("1e300"));
        open();
        QCOMPARE(control("孔铜厚度")->text(), QStringLiteral("25um"));
        QCOMPARE(control("电流")->text(), QStringLiteral("1"));
        QVERIFY(!cell("所需孔数", kOuter).isEmpty());
    }

    void escapeCloses() {
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(control("孔径"), Qt::Key_Escape);
        QVERIFY(!window_->isVisible());
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<ViaWindowTest>(argc, argv);
}

#include "ViaWindowTest.moc"
