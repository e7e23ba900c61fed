#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "FusingWindow.h"
#include "PathWindow.h"
#include "ReferenceTable.h"
#include "ReferenceTableView.h"
#include "TraceDesignWindow.h"
#include "ViaWindow.h"
#include "WindowTesting.h"
#include "chart/LogChart.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include <optional>

using namespace tracecurrent;

namespace {

// A control's text and the room the control lays it out in, in the control's coordinates.
struct Caption {
    QString text;
    QRectF room;
    Qt::Alignment alignment;
    bool wraps = false; // broken into lines to fit the room's width
};

// A line edit keeps this many pixels clear between its contents rectangle and its text.
constexpr int kLineEditTextMargin = 2;

std::optional<Caption> CaptionOf(const QWidget& control) {
    const QStyle& style = *control.style();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return Caption{label->text(), label->contentsRect(), label->alignment(), label->wordWrap()};
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(&control)) {
        // Beside the indicator and the style's spacing after it.
        QStyleOptionButton styleOption;
        styleOption.initFrom(option);
        styleOption.text = option->text();
        return Caption{option->text(),
                       style.subElementRect(QStyle::SE_RadioButtonContents, &styleOption, option),
                       Qt::AlignLeft | Qt::AlignVCenter};
    }
    if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
        QStyleOptionButton styleOption;
        styleOption.initFrom(box);
        styleOption.text = box->text();
        return Caption{box->text(),
                       style.subElementRect(QStyle::SE_CheckBoxContents, &styleOption, box),
                       Qt::AlignLeft | Qt::AlignVCenter};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        // Inside the bevel, keeping the style's margin around the text.
        QStyleOptionButton styleOption;
        styleOption.initFrom(button);
        styleOption.text = button->text();
        const int margin = style.pixelMetric(QStyle::PM_ButtonMargin, &styleOption, button) / 2;
        const QRect inside =
            style.subElementRect(QStyle::SE_PushButtonContents, &styleOption, button);
        return Caption{button->text(), inside.adjusted(margin, margin, -margin, -margin),
                       Qt::AlignCenter};
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        // Along the frame's top, kept as far from its right end as the style keeps it from
        // the left one.
        QStyleOptionGroupBox styleOption;
        styleOption.initFrom(frame);
        styleOption.text = frame->title();
        styleOption.textAlignment = frame->alignment();
        styleOption.lineWidth = 1;
        styleOption.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = style.subControlRect(QStyle::CC_GroupBox, &styleOption,
                                                 QStyle::SC_GroupBoxLabel, frame);
        return Caption{
            frame->title(),
            QRect(label.left(), label.top(), frame->width() - 2 * label.left(), label.height()),
            Qt::AlignLeft | Qt::AlignVCenter};
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(&control)) {
        QStyleOptionFrame styleOption;
        styleOption.initFrom(field);
        styleOption.lineWidth =
            style.pixelMetric(QStyle::PM_DefaultFrameWidth, &styleOption, field);
        const QRect inside = style.subElementRect(QStyle::SE_LineEditContents, &styleOption, field)
                                 .marginsRemoved(field->textMargins());
        return Caption{field->text(),
                       inside.adjusted(kLineEditTextMargin, 0, -kLineEditTextMargin, 0),
                       field->alignment()};
    }
    return std::nullopt;
}

// Whether `other` is drawn over `control`: children are drawn over their parent, and of two
// branches of one container the later one is drawn over the earlier.
bool IsDrawnOver(const QWidget& other, const QWidget& control) {
    if (&other == &control || other.isAncestorOf(&control)) {
        return false;
    }
    if (control.isAncestorOf(&other)) {
        return true;
    }
    const QWidget* branch = &control;
    while (!branch->parentWidget()->isAncestorOf(&other)) {
        branch = branch->parentWidget();
    }
    const QObjectList& order = branch->parentWidget()->children();
    const QWidget* otherBranch = &other;
    while (otherBranch->parentWidget() != branch->parentWidget()) {
        otherBranch = otherBranch->parentWidget();
    }
    return order.indexOf(otherBranch) > order.indexOf(branch);
}

QRectF InWindow(const QWidget& widget, const QRectF& rect) {
    return rect.translated(widget.mapTo(widget.window(), QPoint()));
}

// Where the caption lands in the control: across, the whole line as the control lays it out;
// down, only its glyphs, as the line's spacing above and below them is blank. A caption that
// wraps takes its lines whole.
QRectF WhereDrawn(const QWidget& control, const Caption& caption) {
    const QFontMetricsF metrics(control.font());
    if (caption.wraps) {
        return metrics.boundingRect(caption.room, int(caption.alignment) | Qt::TextWordWrap,
                                    caption.text);
    }
    const QRectF line = metrics.boundingRect(caption.room, int(caption.alignment), caption.text);
    const QRectF glyphs = metrics.tightBoundingRect(caption.text);
    const qreal baseline = line.top() + metrics.ascent();
    return {line.left(), baseline + glyphs.top(), line.width(), glyphs.height()};
}

} // namespace

// Every text of the six windows, at the fonts the program ships, fits where its control
// lays it out, and nothing hides any of it. Positions and sizes are fixed, or set by layouts
// at the windows' fixed size, so a text that does not fit is cut off.
class CaptionFitTest : public QObject {
    Q_OBJECT

private:
    Form1 form1_;
    Form2 form2_;
    Form3 form3_;
    TraceDesignWindow design_;
    ViaWindow via_;
    FusingWindow fusing_;
    PathWindow path_;

private slots:
    void initTestCase() {
        SilenceOffscreenLimits();
        // With a board condition, so that the corrected row and the factors are laid out too.
        design_.findChild<QLineEdit*>(QStringLiteral("planeDistance"))
            ->setText(QStringLiteral("0.2mm"));
        design_.compute();
        for (QWidget* window : std::initializer_list<QWidget*>{&form1_, &form2_, &form3_, &design_,
                                                               &via_, &fusing_, &path_}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
    }

    // The reference table has no control with a text of its own; its cells are checked below.
    void captionsFitTheirControls_data() {
        QTest::addColumn<QWidget*>("control");
        const std::pair<const char*, QWidget*> windows[] = {
            {"Form1", &form1_},   {"Form3", &form3_},         {"TraceDesignWindow", &design_},
            {"ViaWindow", &via_}, {"FusingWindow", &fusing_}, {"PathWindow", &path_}};
        for (const auto& [name, window] : windows) {
            for (QWidget* control : window->findChildren<QWidget*>()) {
                const std::optional<Caption> caption = CaptionOf(*control);
                if (caption && !caption->text.isEmpty()) {
                    QTest::addRow("%s %s", name, qPrintable(control->objectName())) << control;
                }
            }
        }
    }

    void captionsFitTheirControls() {
        QFETCH(QWidget*, control);
        const Caption caption = *CaptionOf(*control);
        const QRectF drawn = WhereDrawn(*control, caption);
        const QString measured = QStringLiteral("\"%1\" is %2 × %3 px; the room is %4 × %5 px")
                                     .arg(caption.text)
                                     .arg(drawn.width())
                                     .arg(drawn.height())
                                     .arg(caption.room.width())
                                     .arg(caption.room.height());
        QVERIFY2(drawn.left() >= caption.room.left() && drawn.right() <= caption.room.right(),
                 qPrintable(measured));
        QVERIFY2(drawn.top() >= caption.room.top() && drawn.bottom() <= caption.room.bottom(),
                 qPrintable(measured));
    }

    // Neither the frames holding the control cut it off nor a control drawn over it hides it.
    void captionsAreNotHidden_data() { captionsFitTheirControls_data(); }

    void captionsAreNotHidden() {
        QFETCH(QWidget*, control);
        const Caption caption = *CaptionOf(*control);
        const QRectF drawn = InWindow(*control, WhereDrawn(*control, caption));
        for (const QWidget* container = control->parentWidget(); container;
             container = container->parentWidget()) {
            QVERIFY2(InWindow(*container, container->rect()).contains(drawn),
                     qPrintable(QStringLiteral("\"%1\" runs past the edge of %2")
                                    .arg(caption.text, container->objectName())));
        }
        for (const QWidget* other : control->window()->findChildren<QWidget*>()) {
            const bool hides = other->isVisible() && IsDrawnOver(*other, *control) &&
                               InWindow(*other, other->rect()).intersects(drawn);
            QVERIFY2(
                !hides,
                qPrintable(
                    QStringLiteral("\"%1\" runs under %2").arg(caption.text, other->objectName())));
        }
    }

    // A chart's texts, its axis titles, tick labels, guide labels and legend, each lie
    // inside the chart, clear of one another, and off the plot but for the legend's.
    void chartTextsFitTheChart_data() {
        QTest::addColumn<QWidget*>("chart");
        QTest::addColumn<int>("index");
        for (QWidget* window : std::initializer_list<QWidget*>{&design_, &via_, &fusing_}) {
            for (LogChart* chart : window->findChildren<LogChart*>()) {
                const ChartLayout layout = chart->layOut();
                for (std::size_t i = 0; i < layout.texts.size(); ++i) {
                    QTest::addRow("%s %s", qPrintable(window->objectName()),
                                  qPrintable(layout.texts.at(i).text))
                        << static_cast<QWidget*>(chart) << int(i);
                }
            }
        }
    }

    void chartTextsFitTheChart() {
        QFETCH(QWidget*, chart);
        QFETCH(int, index);
        const ChartLayout layout = static_cast<LogChart*>(chart)->layOut();
        const ChartText& text = layout.texts.at(std::size_t(index));
        const QRectF drawn = WhereDrawn(*chart, {text.text, text.box, text.alignment, false});
        QVERIFY2(text.box.contains(drawn) && QRectF(chart->rect()).contains(text.box),
                 qPrintable(QStringLiteral("\"%1\" is drawn over %2, %3 in a chart of %4 × %5")
                                .arg(text.text)
                                .arg(drawn.left())
                                .arg(drawn.top())
                                .arg(chart->width())
                                .arg(chart->height())));
        for (std::size_t i = 0; i < layout.texts.size(); ++i) {
            QVERIFY2(i == std::size_t(index) || !layout.texts.at(i).box.intersects(drawn),
                     qPrintable(QStringLiteral("\"%1\" runs into \"%2\"")
                                    .arg(text.text, layout.texts.at(i).text)));
        }
        QVERIFY2(layout.legend.contains(text.box) || !layout.plot.intersects(drawn),
                 qPrintable(QStringLiteral("\"%1\" runs into the plot").arg(text.text)));
        QVERIFY(layout.plot.contains(layout.legend));
    }

    // The reference table draws every cell in one font, chosen to fit the narrowest cell;
    // a line may break between words only.
    void referenceTableTextsFitTheirCells() {
        const auto* table = FindControl<ReferenceTableView>(form2_, "Image1");
        const QFontMetricsF metrics(table->tableFont());
        for (const TableCell& cell : ReferenceTableCells()) {
            // Inside the borders each cell draws along its top and left edges.
            const QRectF inside = QRectF(table->cellRect(cell)).adjusted(1, 1, 0, 0);
            const QStringList words = QString::fromUtf8(cell.text).split(QLatin1Char(' '));
            for (const QString& word : words) {
                QVERIFY2(metrics.horizontalAdvance(word) <= inside.width(),
                         qPrintable(QStringLiteral("\"%1\" is %2 px wide; the cell is %3 px")
                                        .arg(word)
                                        .arg(metrics.horizontalAdvance(word))
                                        .arg(inside.width())));
            }
            QVERIFY2(metrics.height() * words.size() <= inside.height(),
                     qPrintable(QStringLiteral("\"%1\", a word a line, does not fit %2 px")
                                    .arg(QString::fromUtf8(cell.text))
                                    .arg(inside.height())));
        }
    }
};

int main(int argc, char* argv[]) {
    return RunWindowTest<CaptionFitTest>(argc, argv);
}

#include "CaptionFitTest.moc"
