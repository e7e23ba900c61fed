// A user of an earlier version finds the inputs they left in each laid-out window after the
// update, although the settings file keeps them under other keys (and the choices under
// other values).

#include "FusingWindow.h"
#include "TraceDesignWindow.h"
#include "ViaWindow.h"
#include "WindowTesting.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include <memory>
#include <utility>

namespace tracecurrent {

namespace {

// Such a settings file: inputs that read and compute together, choices away from the
// defaults, and a check box cleared.
const std::pair<const char*, const char*> kEarlierSettings[] = {
    {"TraceDesignWindow/current", "2.5A"},
    {"TraceDesignWindow/thickness", "2oz"},
    {"TraceDesignWindow/width", "30"},
    {"TraceDesignWindow/rise", "20"},
    {"TraceDesignWindow/length", "50mm"},
    {"TraceDesignWindow/ambient", "40"},
    {"TraceDesignWindow/boardThickness", "1.6mm"},
    {"TraceDesignWindow/planeDistance", "0.2mm"},
    {"TraceDesignWindow/conductivity", "0.3"},
    {"TraceDesignWindow/solveFor", "current"},
    {"TraceDesignWindow/row", "IPC-2221"},
    {"TraceDesignWindow/showChart", "false"},
    {"via/0", "0.5mm"},
    {"via/1", "1mil"},
    {"via/2", "2mm"},
    {"via/3", "20"},
    {"via/4", "30"},
    {"via/5", "3A"},
    {"fusing/0", "0.2mm"},
    {"fusing/1", "2oz"},
    {"fusing/2", "5ms"},
    {"fusing/3", "40A"},
    {"fusing/4", "35"},
    {"fusing/layer", "1"},
    {"fusing/solveFor", "1"},
    {"fusing/showChart", "false"},
};

std::unique_ptr<QWidget> OpenWindow(const QString& which) {
    std::unique_ptr<QWidget> window;
    if (which == QLatin1String("design")) {
        window = std::make_unique<TraceDesignWindow>();
    } else if (which == QLatin1String("via")) {
        window = std::make_unique<ViaWindow>();
    } else {
        window = std::make_unique<FusingWindow>();
    }
    window->show();
    return window;
}

} // namespace

class OldSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SilenceOffscreenLimits(); }

    void init() {
        QSettings settings;
        settings.clear();
        for (const auto& [key, value] : kEarlierSettings) {
            settings.setValue(QLatin1String(key), QString::fromUtf8(value));
        }
    }

    // Each control shows what the earlier version kept for it, which now lives under the new
    // key in the new form, the old key gone.
    void earlierInputsComeBack_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown"); // a field's text, or "checked" / "clear"
        QTest::addColumn<QString>("oldKey");
        QTest::addColumn<QString>("newKey");
        QTest::addColumn<QString>("newValue");

        const auto row = [](const char* name, const char* window, const char* control,
                            const char* shown, const char* oldKey, const char* newKey,
                            const char* newValue) {
            QTest::newRow(name) << QString::fromUtf8(window) << QString::fromUtf8(control)
                                << QString::fromUtf8(shown) << QString::fromUtf8(oldKey)
                                << QString::fromUtf8(newKey) << QString::fromUtf8(newValue);
        };
        // The design window solves for the current, so its current field shows a figure; the
        // typed current stays kept.
        row("design thickness", "design", "thickness", "2oz", "TraceDesignWindow/thickness",
            "design/thickness", "2oz");
        row("design width", "design", "width", "30", "TraceDesignWindow/width", "design/width",
            "30");
        row("design rise", "design", "rise", "20", "TraceDesignWindow/rise", "design/rise", "20");
        row("design length", "design", "length", "50mm", "TraceDesignWindow/length",
            "design/length", "50mm");
        row("design ambient", "design", "ambient", "40", "TraceDesignWindow/ambient",
            "design/ambient", "40");
        row("design board", "design", "boardThickness", "1.6mm", "TraceDesignWindow/boardThickness",
            "design/boardThickness", "1.6mm");
        row("design plane", "design", "planeDistance", "0.2mm", "TraceDesignWindow/planeDistance",
            "design/planeDistance", "0.2mm");
        row("design conductivity", "design", "conductivity", "0.3",
            "TraceDesignWindow/conductivity", "design/conductivity", "0.3");
        row("design held current", "design", "求电流", "checked", "TraceDesignWindow/current",
            "design/current", "2.5A");
        row("design solve for", "design", "求电流", "checked", "TraceDesignWindow/solveFor",
            "design/solveFor", "current");
        row("design row", "design", "IPC-2221", "checked", "TraceDesignWindow/row", "design/row",
            "ipc2221");
        row("design chart", "design", "showChart", "clear", "TraceDesignWindow/showChart",
            "design/showChart", "false");
        row("via hole", "via", "孔径", "0.5mm", "via/0", "via/hole", "0.5mm");
        row("via plating", "via", "孔铜厚度", "1mil", "via/1", "via/plating", "1mil");
        row("via length", "via", "板厚", "2mm", "via/2", "via/length", "2mm");
        row("via rise", "via", "温升", "20", "via/3", "via/rise", "20");
        row("via ambient", "via", "环境温度", "30", "via/4", "via/ambient", "30");
        row("via current", "via", "电流", "3A", "via/5", "via/current", "3A");
        // The fusing window solves for the time, so its time field shows a figure.
        row("fusing width", "fusing", "线宽", "0.2mm", "fusing/0", "fusing/width", "0.2mm");
        row("fusing thickness", "fusing", "铜厚", "2oz", "fusing/1", "fusing/thickness", "2oz");
        row("fusing held time", "fusing", "求时间", "checked", "fusing/2", "fusing/time", "5ms");
        row("fusing current", "fusing", "电流", "40A", "fusing/3", "fusing/current", "40A");
        row("fusing ambient", "fusing", "环境温度", "35", "fusing/4", "fusing/ambient", "35");
        row("fusing layer", "fusing", "内层", "checked", "fusing/layer", "fusing/layer", "inner");
        row("fusing solve for", "fusing", "求时间", "checked", "fusing/solveFor", "fusing/solveFor",
            "time");
        row("fusing chart", "fusing", "showChart", "clear", "fusing/showChart", "fusing/showChart",
            "false");
    }

    void earlierInputsComeBack() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        QFETCH(QString, oldKey);
        QFETCH(QString, newKey);
        QFETCH(QString, newValue);

        const std::unique_ptr<QWidget> opened = OpenWindow(window);
        auto* widget = opened->findChild<QWidget*>(control);
        QVERIFY2(widget, qPrintable(control));
        if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            QCOMPARE(field->text(), shown);
        } else {
            auto* option = qobject_cast<QAbstractButton*>(widget);
            QVERIFY(option);
            QCOMPARE(option->isChecked(), shown == QLatin1String("checked"));
        }
        QSettings settings;
        QCOMPARE(settings.value(newKey).toString(), newValue);
        if (oldKey != newKey) {
            QVERIFY(!settings.contains(oldKey));
        }
    }

    // Nothing was set aside as unreadable or reset: the windows open computed, without a note.
    void earlierInputsComputeWithoutANote_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("design") << QStringLiteral("design");
        QTest::newRow("via") << QStringLiteral("via");
        QTest::newRow("fusing") << QStringLiteral("fusing");
    }

    void earlierInputsComputeWithoutANote() {
        QFETCH(QString, window);
        const std::unique_ptr<QWidget> opened = OpenWindow(window);
        const auto* note = opened->findChild<QLabel*>(QStringLiteral("note"));
        QVERIFY(note);
        QCOMPARE(note->text(), QString());
    }

    // The keys move once: what the user changes after the update is not overwritten by the
    // earlier version's value at the next start.
    void keysMoveOnce() {
        {
            const std::unique_ptr<QWidget> opened = OpenWindow(QStringLiteral("via"));
            auto* hole = opened->findChild<QLineEdit*>(QStringLiteral("孔径"));
            QVERIFY(hole);
            hole->selectAll();
            QTest::keyClicks(hole, QStringLiteral("12mil"));
        }
        const std::unique_ptr<QWidget> reopened = OpenWindow(QStringLiteral("via"));
        QCOMPARE(reopened->findChild<QLineEdit*>(QStringLiteral("孔径"))->text(),
                 QStringLiteral("12mil"));
    }
};

} // namespace tracecurrent

int main(int argc, char* argv[]) {
    return tracecurrent::RunWindowTest<tracecurrent::OldSettingsTest>(argc, argv);
}

#include "OldSettingsTest.moc"
