#include "WindowTesting.h"

#include "CalcFailure.h"
#include "DesignMessage.h"
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "FusingMessage.h"
#include "FusingWindow.h"
#include "PathWindow.h"
#include "ReferenceTable.h"
#include "TraceDesignWindow.h"
#include "ViaMessage.h"
#include "ViaWindow.h"
#include "chart/LogChart.h"
#include "fields/BoardInputs.h"
#include "window/FailureMessage.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRawFont>
#include <QResource>
#include <QSet>
#include <QTest>

#include <memory>

using namespace tracecurrent;

namespace {

// The characters of `texts` that `font` has no glyph for, each with a text it appears in.
// Texts from the program's sources are cut into the built-in fonts by the build; texts
// that come from elsewhere are listed in resources/CMakeLists.txt.
QStringList Missing(const QStringList& texts, const QRawFont& font) {
    QStringList missing;
    QSet<char32_t> reported;
    for (const QString& text : texts) {
        for (const char32_t character : text.toUcs4()) {
            if (QChar::isSpace(character) || QChar::category(character) == QChar::Other_Control ||
                font.supportsCharacter(character) || reported.contains(character)) {
                continue;
            }
            reported.insert(character);
            missing << QStringLiteral("%1 (in \"%2\")").arg(QString::fromUcs4(&character, 1), text);
        }
    }
    return missing;
}

void VerifyCovered(const QStringList& texts, const QRawFont& font) {
    const QStringList missing = Missing(texts, font);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the built-in font: ") +
                                           missing.join(QStringLiteral(", "))));
}

QRawFont BuiltInFont(const char* resource) {
    return {QResource(QLatin1String(resource)).uncompressedData(), 12};
}

// What a chart draws and its tooltip says across it, on a grid of pointer positions.
QStringList ChartTexts(const LogChart& chart) {
    QStringList texts;
    for (const ChartText& text : chart.layOut().texts) {
        texts << text.text;
    }
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
        for (int j = 0; j <= kSteps; ++j) {
            texts << chart.textAt(QPointF(chart.width() * i, chart.height() * j) / kSteps);
        }
    }
    for (const ChartMarker& marker : chart.content().markers) {
        texts << chart.textAt(chart.layOut().at(marker.at));
    }
    return texts;
}

// Every text a window and its children show: captions, titles, tooltips, field contents,
// what screen readers say, menu commands, charts.
QStringList ShownTexts(const QWidget& window) {
    QStringList texts{window.windowTitle(), window.toolTip()};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        for (const char* property : {"text", "title", "toolTip", "placeholderText",
                                     "accessibleName", "accessibleDescription"}) {
            texts << widget->property(property).toString();
        }
    }
    for (const QAction* action : window.findChildren<QAction*>()) {
        texts << action->text() << action->toolTip();
    }
    for (const LogChart* chart : window.findChildren<LogChart*>()) {
        texts << ChartTexts(*chart);
    }
    return texts;
}

// Every message a computation can fail with.
QStringList FailureTexts() {
    using enum ConversionProblem;
    QStringList texts;
    for (const FailureKind kind : {FailureKind::NoLayer, FailureKind::Conversion,
                                   FailureKind::NegativeInput, FailureKind::Arithmetic}) {
        for (int step = int(CalcStep::LayerCheck); step <= int(CalcStep::Current); ++step) {
            for (const ArithmeticFault fault :
                 {ArithmeticFault::None, ArithmeticFault::InvalidOperation,
                  ArithmeticFault::Overflow}) {
                for (const ConversionProblem problem :
                     {None, NotANumber, CommaInNumber, UnitWithoutNumber, UnknownUnit,
                      MicroWithoutMetre, OunceInWidth, TwoUnits, FractionWithoutOunce,
                      OutOfRange}) {
                    const Message message =
                        FailureMessage({kind, CalcStep(step), fault, {problem, "x"}});
                    texts << message.title << message.text;
                }
            }
        }
    }
    return texts;
}

// Every message the trace design window can fail with.
QStringList DesignFailureTexts() {
    using enum ConversionProblem;
    QStringList texts;
    for (const Unknown unknown : {Unknown::Width, Unknown::Current, Unknown::Rise}) {
        for (const InputProblem problem :
             {InputProblem::Unreadable, InputProblem::NotPositive, InputProblem::TooSmall,
              InputProblem::TooCold, InputProblem::OutOfReach}) {
            for (int field = int(DesignField::Current); field <= int(DesignField::Ambient);
                 ++field) {
                for (const ConversionProblem conversion :
                     {NotANumber, UnitWithoutNumber, UnknownUnit, OunceInWidth, TwoUnits,
                      FractionWithoutOunce, OutOfRange}) {
                    for (const TraceModel model : kTraceModels) {
                        const Message message = DesignFailureMessage(
                            {problem, DesignField(field), {conversion, "x"}, model, Layer::Inner},
                            unknown);
                        texts << message.title << message.text;
                    }
                }
            }
        }
        const Message corrected = DesignFailureMessage(
            {.problem = InputProblem::OutOfReach, .boardCorrected = true}, unknown);
        texts << corrected.text;
    }
    for (const InputProblem problem :
         {InputProblem::Unreadable, InputProblem::NotPositive, InputProblem::TooSmall,
          InputProblem::BeyondModel, InputProblem::Contradicts}) {
        for (const BoardField field :
             {BoardField::Thickness, BoardField::PlaneDistance, BoardField::Conductivity}) {
            for (const ConversionProblem conversion :
                 {NotANumber, UnitWithoutNumber, UnknownUnit, TwoUnits, OutOfRange}) {
                const Message message = BoardFailureMessage({problem, field, {conversion, "x"}},
                                                            {"1.6mm", "5mm", "0.3"});
                texts << message.title << message.text;
            }
        }
    }
    return texts;
}

// Every message the via and fusing windows can fail with.
QStringList ViaAndFusingFailureTexts() {
    using enum ConversionProblem;
    const ConversionProblem conversions[] = {NotANumber,   UnitWithoutNumber,    UnknownUnit,
                                             OunceInWidth, CommaInNumber,        TwoUnits,
                                             OutOfRange,   FractionWithoutOunce, KelvinTemperature};
    QStringList texts;
    for (const InputProblem problem :
         {InputProblem::Unreadable, InputProblem::NotPositive, InputProblem::TooSmall,
          InputProblem::TooCold, InputProblem::TooHot, InputProblem::OutOfReach}) {
        for (const ViaField field : kViaFields) {
            for (const ConversionProblem conversion : conversions) {
                const Message message = ViaFailureMessage({problem, field, {conversion, "x"}});
                texts << message.title << message.text;
            }
        }
    }
    for (const FusingUnknown unknown : kFusingUnknowns) {
        for (const InputProblem problem :
             {InputProblem::Unreadable, InputProblem::NotPositive, InputProblem::TooSmall,
              InputProblem::TooCold, InputProblem::TooHot, InputProblem::BeyondModel,
              InputProblem::OutOfReach}) {
            for (const FusingField field : kFusingFields) {
                for (const ConversionProblem conversion : conversions) {
                    for (const FusingModel model : kFusingModels) {
                        const Message message = FusingFailureMessage(
                            {problem, field, {conversion, "x"}, model}, unknown);
                        texts << message.title << message.text;
                    }
                }
            }
        }
    }
    return texts;
}

// Qt's own save dialog, where the desktop has none of its own: captions, tooltips, menus,
// the column headings of its file list and its question before writing over a file.
QStringList FileDialogTexts() {
    QFileDialog dialog(nullptr, QStringLiteral("保存图像"), QString(),
                       QStringLiteral("PNG 图片 (*.png)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList texts = ShownTexts(dialog);
    for (const QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) {
        if (const QAbstractItemModel* model = view->model()) {
            for (int column = 0; column < model->columnCount(); ++column) {
                texts << model->headerData(column, Qt::Horizontal).toString();
            }
        }
    }
    for (const QMenu* menu : dialog.findChildren<QMenu*>()) {
        for (const QAction* action : menu->actions()) {
            texts << action->text();
        }
    }
    // Asked before a file is written over.
    texts << QCoreApplication::translate("QFileDialog",
                                         "%1 already exists.\nDo you want to replace it?");
    QMessageBox replace(QMessageBox::Warning, QString(), QString(),
                        QMessageBox::Yes | QMessageBox::No);
    for (const QAbstractButton* button : replace.buttons()) {
        texts << button->text();
    }
    return texts;
}

// What Qt itself adds in Chinese: the message box button, a field's context menu and the
// save dialog.
QStringList QtTexts() {
    QStringList texts;
    QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
    for (const QAbstractButton* button : box.buttons()) {
        texts << button->text();
    }
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    for (const QAction* action : menu->actions()) {
        texts << action->text();
    }
    texts << FileDialogTexts();
    return texts;
}

} // namespace

// The program draws everything it says from its built-in fonts, so it reads right on a
// machine with no CJK font installed.
class BuiltInGlyphsTest : public QObject {
    Q_OBJECT

    const QRawFont regular_ = BuiltInFont(":/fonts/ui-sans-regular.otf");
    const QRawFont bold_ = BuiltInFont(":/fonts/ui-sans-bold.otf");

private slots:
    void initTestCase() {
        QVERIFY(regular_.isValid());
        QVERIFY(bold_.isValid());
    }

    void mainWindowTexts() {
        Form1 window;
        QStringList texts;
        window.setMessagePresenter(
            [&texts](QWidget*, const Message& message) { texts << message.title << message.text; });
        for (QAction* action : window.menuBar()->actions()) {
            if (action->objectName() == QStringLiteral("About") ||
                action->objectName() == QStringLiteral("帮助")) {
                action->trigger();
            }
        }
        QCOMPARE(texts.size(), 4);
        // The field hints follow what is typed: a number, with or without a unit, full-width,
        // or something that cannot be read; and the typed text itself.
        auto* thickness = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* width = window.findChild<QLineEdit*>(QStringLiteral("Text2"));
        for (const QString& typed :
             {QStringLiteral("1.44"), QStringLiteral("１．４４"), QStringLiteral("1oz"),
              QStringLiteral("HOZ"), QStringLiteral("35微米"), QStringLiteral("0.25 mm"),
              QStringLiteral("1/2"), QStringLiteral("10kg"), QStringLiteral("铜"),
              QStringLiteral("1e999"), QStringLiteral("１／２ｏｚ"), QStringLiteral("1\n0\t")}) {
            thickness->setText(typed);
            width->setText(typed);
            texts << typed << thickness->toolTip() << width->toolTip();
        }
        texts << ShownTexts(window);
        VerifyCovered(texts, regular_);
    }

    void titleInKai() {
        Form1 window;
        const auto* title = window.findChild<QLabel*>(QStringLiteral("Label5"));
        VerifyCovered({title->text()}, BuiltInFont(":/fonts/title-kai.ttf"));
    }

    void failureMessages() { VerifyCovered(FailureTexts(), regular_); }

    // The trace design window in each of its states: every way of solving, each row's
    // figures, the board's corrections, results beyond the fitted ranges and figures in every
    // unit, every failure.
    void designWindowTexts() {
        TraceDesignWindow window;
        window.setMessagePresenter([](QWidget*, const Message&) {});
        QStringList texts = DesignFailureTexts();
        const auto field = [&window](const char* name) {
            return window.findChild<QLineEdit*>(QLatin1String(name));
        };
        field("length")->setText(QStringLiteral("1in"));
        // With the board given, a thickness beyond its chart among it.
        field("boardThickness")->setText(QStringLiteral("3mm"));
        field("planeDistance")->setText(QStringLiteral("0.2mm"));
        for (const char* current : {"1", "40A", "1e-6", "1e6"}) {
            field("current")->setText(QLatin1String(current));
            for (QRadioButton* option : window.findChildren<QRadioButton*>()) {
                option->click();
                window.compute();
                texts << ShownTexts(window);
            }
        }
        VerifyCovered(texts, regular_);
    }

    // The via and fusing windows fresh, stale, with answers beyond their ranges, after
    // every way of solving, and every failure.
    void viaAndFusingWindowTexts() {
        QStringList texts = ViaAndFusingFailureTexts();
        ViaWindow via;
        via.setMessagePresenter([](QWidget*, const Message&) {});
        texts << ShownTexts(via);
        for (const char* plating : {"5um", "200um"}) {
            via.findChild<QLineEdit*>(QStringLiteral("孔铜厚度"))->setText(QLatin1String(plating));
            texts << ShownTexts(via);
            via.compute();
            texts << ShownTexts(via);
        }
        FusingWindow fusing;
        fusing.setMessagePresenter([](QWidget*, const Message&) {});
        // Shown, so that its chart is laid out.
        fusing.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fusing));
        fusing.findChild<QLineEdit*>(QStringLiteral("时间"))->setText(QStringLiteral("1s"));
        texts << ShownTexts(fusing);
        for (QRadioButton* option : fusing.findChildren<QRadioButton*>()) {
            option->click();
            texts << ShownTexts(fusing);
        }
        VerifyCovered(texts, regular_);
    }

    // The path window fresh, with the reference net computed, stale, and refusing a cell.
    void pathWindowTexts() {
        PathWindow path;
        QStringList told;
        path.setMessagePresenter(
            [&told](QWidget*, const Message& m) { told << m.title << m.text; });
        QStringList texts = ShownTexts(path);
        path.appendElement(ViaGroupTexts("0.3mm", "25um", "1.6mm", "2.5"));
        path.compute();
        path.table().setElements(
            {path.table().elements().front(), ViaGroupTexts("0.3mm", "25um", "1.6mm", "4")});
        path.compute();
        texts << ShownTexts(path) << told;
        for (int row = 0; row < path.table().rowCount(); ++row) {
            for (int column = 0; column < kPathColumns; ++column) {
                const QModelIndex cell = path.table().index(row, column);
                texts
                    << cell.data().toString() << cell.data(Qt::ToolTipRole).toString()
                    << path.table().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            }
        }
        VerifyCovered(texts, regular_);
    }

    void qtTexts() {
        const QStringList texts = QtTexts();
        QVERIFY(texts.size() > 5);
        VerifyCovered(texts, regular_);
    }

    void secondaryWindows() {
        Form2 table;
        Form3 contact;
        VerifyCovered(ShownTexts(table) + ShownTexts(contact), regular_);
    }

    // The reference table is drawn in bold.
    void referenceTableInBold() {
        QStringList texts;
        for (const TableCell& cell : ReferenceTableCells()) {
            texts << QString::fromUtf8(cell.text);
        }
        VerifyCovered(texts, bold_);
    }

    // A character the program never says is not in the cut, so the checks above can fail.
    void uncutCharacterIsReported() {
        QCOMPARE(Missing({QStringLiteral("A猫")}, regular_).size(), 1);
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<BuiltInGlyphsTest>(argc, argv);
}

#include "BuiltInGlyphsTest.moc"
