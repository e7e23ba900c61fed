/*
 * Drives the main window as a user would, with clicks, keys, pastes and input-method text, and
 * checks what the window then shows and stores. A typical test picks options, types a thickness
 * and a width, presses the button and reads the outcome from three places: the result field, its
 * tooltip and the messages gathered in told_. The figures rest on I = k · ΔT^0.44 · (W × T)^0.75
 * with W and T in mil, so most calculations start from the defaults, 1.44 mil by 10 mil at 10℃.
 * Options and typing must leave an existing figure alone, and pressing the button is what replaces
 * it. Each test counts on a window in its starting state, with no layer chosen and an empty
 * result.
 */
#include "Form1.h"
#include "MainWindowFixture.h"
#include "QuotedPart.h"
#include "SizeText.h"
#include "WindowTesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace tracecurrent;

namespace {

// Gives the caption of whichever kind of control is passed, so that one layout test can compare
// labels, buttons, fields and frames alike. The four classes don't derive from one another, so the
// order of the casts doesn't matter.
QString TextOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
        return field->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        return frame->title();
    }
    // Any other widget counts as having no text. This null string still equals the "" of a layout
    // row, as QString compares contents and doesn't tell null from empty.
    return {};
}

} // namespace

// QTest runs the private slots as tests and pairs each slot with the one of the same name ending
// in _data. The helpers above the slots are plain private methods, so they are not run as tests
// themselves.
class Form1Test : public MainWindowFixture {
    Q_OBJECT

private:
    QString result() const { return control<QLineEdit>("Text3")->text(); }

    // Chooses an option by clicking it and makes sure the click took effect. By default a failing
    // QVERIFY returns from this helper only: the test is marked as failed, but its remaining lines
    // still run.
    void pick(const char* option) {
        auto* button = control<QRadioButton>(option);
        ClickOption(button);
        QVERIFY(button->isChecked());
    }

    // The click is delivered before mouseClick returns, so the result, the state and told_ can be
    // read on the next line without waiting.
    void press() { QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton); }

    // Replaces a field's content by key presses, so that the window sees the same edits as from a
    // user; setText would not emit textEdited. An empty text just clears the field, which is how
    // the rows with an empty width work. The keys are meant for plain characters: full-width and
    // Chinese text goes through QInputMethodEvent instead.
    void typeInto(const char* field, const QString& text) {
        auto* edit = control<QLineEdit>(field);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

private slots:
    // The row names are object names, which layout() looks up through the current data tag, so
    // renaming a row makes it test another control. Geometry is relative to the container named in
    // the row. The text column must stay a QString for the "" and Chinese literals to be converted
    // from UTF-8.
    void layout_data() {
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");

        QTest::newRow("Frame4") << "client" << QRect(8, 8, 473, 49) << "";
        QTest::newRow("Label5") << "Frame4" << QRect(24, 16, 401, 25)
                                << "          PCB走线通流能力计算";
        QTest::newRow("Frame1") << "client" << QRect(8, 64, 217, 73) << "铜箔选择";
        QTest::newRow("Option1") << "Frame1" << QRect(32, 24, 121, 33) << "内层铜箔";
        QTest::newRow("Option2") << "Frame1" << QRect(120, 24, 81, 33) << "外层铜箔";
        QTest::newRow("Frame2") << "client" << QRect(8, 144, 217, 73) << "温升选择";
        QTest::newRow("Option4") << "Frame2" << QRect(32, 24, 49, 33) << "10℃";
        QTest::newRow("Option3") << "Frame2" << QRect(88, 24, 97, 33) << "20℃";
        QTest::newRow("Option5") << "Frame2" << QRect(144, 32, 57, 17) << "30℃";
        QTest::newRow("Frame3") << "client" << QRect(8, 224, 217, 105) << "走线设置";
        QTest::newRow("Label1") << "Frame3" << QRect(16, 32, 49, 25) << "铜厚：";
        QTest::newRow("Text1") << "Frame3" << QRect(56, 24, 65, 25) << "1.44";
        QTest::newRow("Label6") << "Frame3" << QRect(136, 32, 41, 17) << "Mil";
        QTest::newRow("Label2") << "Frame3" << QRect(16, 72, 57, 25) << "线宽：";
        // This field belongs to the client area although it appears inside Frame3. With the frame
        // at (8, 224), its position (64, 296) is (56, 72) within the frame: directly under Text1,
        // which starts at x = 56, and level with Label2 at y = 72.
        QTest::newRow("Text2") << "client" << QRect(64, 296, 65, 25) << "10";
        QTest::newRow("Label3") << "Frame3" << QRect(136, 72, 65, 25) << "Mil";
        QTest::newRow("Command1") << "client" << QRect(8, 344, 81, 25) << "计算通流量";
        QTest::newRow("Text3") << "client" << QRect(112, 344, 89, 25) << "";
        QTest::newRow("Label4") << "client" << QRect(208, 352, 17, 25) << "A";
        QTest::newRow("Image1") << "client" << QRect(240, 64, 239, 151) << "";
        QTest::newRow("Image2") << "client" << QRect(240, 224, 237, 153) << "";
    }

    void layout() {
        QFETCH(QString, container);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        const QWidget* widget = control(QTest::currentDataTag());
        // The parent is checked before the geometry because the same numbers under another parent
        // would be another place on the screen.
        QCOMPARE(widget->parentWidget()->objectName(), container);
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(TextOf(widget), text);
    }

    // The controls have fixed coordinates, so the client area has to keep its size and start right
    // below the menu bar, whatever height the style gives that bar. Equal minimum and maximum
    // sizes are what hold the window to one size.
    void clientAreaSitsBelowTheMenuBarAndNothingMoves() {
        const QWidget* client = control("client");
        QCOMPARE(client->size(), QSize(486, 388));
        QCOMPARE(client->y(), window_->menuBar()->height());
        QCOMPARE(window_->minimumSize(), window_->maximumSize());

        window_->resize(900, 700);
        window_->showMaximized();
        // Lets any pending resize and layout events run first; otherwise the checks below could
        // pass merely because nothing had been applied yet.
        QCoreApplication::processEvents();
        QCOMPARE(client->size(), QSize(486, 388));
        QCOMPARE(control("Text2")->geometry(), QRect(64, 296, 65, 25));
    }

    void windowShowsNoCaption() { QVERIFY(window_->windowTitle().trimmed().isEmpty()); }

    // The option that appears checked at the start is not yet in the state: 10℃ is selected while
    // TempRise is still 0. Tests that pick only a layer still get the 10℃ figure, so the rise has
    // to be taken over by the time a calculation runs.
    void startsWith10DegreesAndNoLayer() {
        QVERIFY(control<QRadioButton>("Option4")->isChecked());
        QVERIFY(!control<QRadioButton>("Option1")->isChecked());
        QVERIFY(!control<QRadioButton>("Option2")->isChecked());
        QCOMPARE(window_->state().Coefficient, 0.0);
        QCOMPARE(window_->state().TempRise, 0.0);
        // QWidget::focusWidget names the child that has or would get the focus within this window,
        // so this check doesn't need the window to be active.
        QCOMPARE(window_->focusWidget(), control("Option1"));
    }

    // Order of the focus chain. Within a radio group Qt, like other desktops, stops Tab only
    // at the checked option and moves between options with the arrow keys.
    void focusOrder() {
        // The chain goes through the temperatures as Option3, Option4, Option5, that is 20℃, 10℃,
        // 30℃, which is not their order from left to right.
        const QStringList expected = {"Option1", "Option2", "Option3",  "Option4", "Option5",
                                      "Text1",   "Text2",   "Command1", "Text3"};
        QStringList chain;
        // nextInFocusChain forms a ring, so the walk starts at Option1 and ends on reaching it
        // again. The body runs before the condition is tested, as the start already equals the
        // end. Widgets that take no focus, such as labels, are also in the ring and are filtered
        // out.
        QWidget* widget = control("Option1");
        do {
            if (widget->focusPolicy() != Qt::NoFocus) {
                chain << widget->objectName();
            }
            widget = widget->nextInFocusChain();
        } while (widget != control("Option1"));
        QCOMPARE(chain, expected);
    }

    // From a fresh start, Tab enters each option group on its choice, and the arrow keys
    // choose as they move, so Tab then Space never computes with an option not meant.
    void keyboardEntersOptionGroupsOnTheirChoice() {
        window_->activateWindow();
        // QApplication::focusWidget is null while no window of the program is active, so the focus
        // checks below would fail if they ran before activation.
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QCOMPARE(QApplication::focusWidget(), control("Option1"));
        QTest::keyClick(control("Option1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control("Option4")); // 10℃, the checked one
        // The right arrow goes by position on the screen, from 10℃ at x = 32 to 20℃ at x = 88. By
        // the focus chain, the one after Option4 would be Option5.
        QTest::keyClick(control("Option4"), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), control("Option3"));
        QVERIFY(control<QRadioButton>("Option3")->isChecked());
        QCOMPARE(window_->state().TempRise, 20.0);

        // With no layer chosen, Tab back enters the layer group on its first option, and an
        // arrow from there chooses the one it moves to.
        QTest::keyClick(control("Option3"), Qt::Key_Backtab);
        // Arriving by Tab gives focus without choosing, so the layer stays unset until an arrow
        // key or a click chooses one.
        QCOMPARE(QApplication::focusWidget(), control("Option1"));
        QVERIFY(!control<QRadioButton>("Option1")->isChecked());
        QTest::keyClick(control("Option1"), Qt::Key_Right);
        QVERIFY(control<QRadioButton>("Option2")->isChecked());
        QCOMPARE(window_->state().Coefficient, 0.048);
        QTest::keyClick(control("Option2"), Qt::Key_Tab);
        // Tab now lands on 20℃ and not on 10℃ as before, because the group is entered at its
        // checked option and the right arrow has changed that.
        QCOMPARE(QApplication::focusWidget(), control("Option3"));
    }

    void titleUsesKaiFaceWithEveryGlyph() {
        const auto* title = control<QLabel>("Label5");
        // The label asks for one family and is drawn with another: font() returns the name
        // requested, QFontInfo the face actually found. Checking both shows that the substitution
        // is in place, where the first alone would also pass with some fallback face.
        QCOMPARE(title->font().family(), QStringLiteral("楷体"));
        const QFontInfo info(title->font());
        QCOMPARE(info.family(), QStringLiteral("UKai Title"));
        QCOMPARE(info.pointSize(), 15);
        QVERIFY(title->font().bold()); // drawn emboldened: the face has no bold of its own
        const QFontMetrics metrics(title->font());
        for (const QChar c : title->text()) {
            QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
        }
    }

    void uiFontRendersChinese() {
        const QFontInfo info(control("Option1")->font());
        // Compares only the start of the family name, so that whatever follows it, such as a
        // regional suffix, doesn't matter.
        QVERIFY2(info.family().startsWith(QStringLiteral("Noto Sans CJK")),
                 qPrintable(info.family()));
    }

    void picturesShowAtNaturalSize_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("Image1") << QSize(239, 151);
        QTest::newRow("Image2") << QSize(237, 153);
    }

    void picturesShowAtNaturalSize() {
        QFETCH(QSize, size);
        const auto* picture = control<QLabel>(QTest::currentDataTag());
        const QPixmap pixmap = picture->pixmap();
        QVERIFY(!pixmap.isNull());
        // The suite also runs with QT_SCALE_FACTOR=2, where the @2x renderings must be used.
        const qreal scale = qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2.0 : 1.0;
        // At a scale of 2, Image1 must hold 478 × 302 pixels and still measure 239 × 151 in
        // device-independent units. A low-resolution picture stretched to fit would fail the pixel
        // size check below. An unset variable reads as 0 and so counts as scale 1.
        QCOMPARE(picture->devicePixelRatioF(), scale);
        QCOMPARE(pixmap.size(), size * scale);
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), size);
        QCOMPARE(picture->size(), size);
    }

    void fieldsCarryAccessibleNames_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Text1") << "铜厚（mil）";
        QTest::newRow("Text2") << "线宽（mil）";
        QTest::newRow("Text3") << "通流量（A）";
    }

    void fieldsCarryAccessibleNames() {
        QFETCH(QString, name);
        QCOMPARE(control(QTest::currentDataTag())->accessibleName(), name);
    }

    void picturesAreDescribed() {
        QVERIFY(control("Image1")->accessibleDescription().contains(QStringLiteral("外层")));
        QVERIFY(control("Image2")->accessibleDescription().contains(QStringLiteral("内层")));
    }

    // The tip restates the size in the other units and leaves out the one typed: 0.25mm gives only
    // mil, and 1oz gives mil and mm. Ounces appear for the thickness alone. Rounding shows in the
    // figures: 1.44 mil is 0.036576 mm, given as 0.0366, and 0.25 mm is 9.8425 mil, given as
    // 9.843. The typed text is also put in standard form, so "H oz" reads 0.5oz and "10 MIL" reads
    // 10 mil.
    void tooltipsFollowTheTypedSize_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tip");
        // One ounce of copper is 35 µm, 1.3779… mil.
        QTest::newRow("default thickness") << "Text1"
                                           << "1.44"
                                           << "1.44 mil ≈ 0.0366 mm ≈ 1.05 oz";
        QTest::newRow("one ounce") << "Text1"
                                   << "1.378"
                                   << "1.378 mil ≈ 0.035 mm ≈ 1 oz";
        QTest::newRow("width") << "Text2"
                               << "10"
                               << "10 mil ≈ 0.254 mm";
        QTest::newRow("ounce typed") << "Text1"
                                     << "1oz"
                                     << "1oz = 1.378 mil ≈ 0.035 mm";
        QTest::newRow("half ounce shorthand") << "Text1"
                                              << "H oz"
                                              << "0.5oz = 0.689 mil ≈ 0.0175 mm";
        QTest::newRow("micrometres") << "Text1"
                                     << "35 um"
                                     << "35µm = 1.378 mil ≈ 0.035 mm ≈ 1 oz";
        QTest::newRow("width in mm") << "Text2"
                                     << "0.25mm"
                                     << "0.25mm = 9.843 mil";
        QTest::newRow("width in inches") << "Text2"
                                         << "0.01in"
                                         << "0.01in = 10 mil ≈ 0.254 mm";
        QTest::newRow("width in mil") << "Text2"
                                      << "10 MIL"
                                      << "10 mil ≈ 0.254 mm";
    }

    void tooltipsFollowTheTypedSize() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, tip);
        typeInto(qPrintable(field), typed);
        QCOMPARE(control(qPrintable(field))->toolTip(), tip);
        // Typing refreshes the tooltip at once but must not compute anything.
        QCOMPARE(result(), QString());
    }

    // Over a text that cannot be read: the field, the part not understood, what the field takes.
    void unreadableTextTooltipSaysWhy_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("not a number") << "Text2"
                                      << "abc"
                                      << "线宽"
                                      << "abc";
        // Only the part that isn't understood is quoted. The number 10 can be read, so the
        // complaint is about "oz" alone, while "abc" is quoted whole.
        QTest::newRow("ounces for a width") << "Text2"
                                            << "10oz"
                                            << "线宽"
                                            << "oz";
        QTest::newRow("unknown unit") << "Text1"
                                      << "10 cm"
                                      << "铜厚"
                                      << "cm";
    }

    void unreadableTextTooltipSaysWhy() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, fieldName);
        QFETCH(QString, quoted);
        typeInto(qPrintable(field), typed);
        // The tooltip has exactly two lines, the reason and then the accepted units. "mm" stands
        // for that list here, since both fields take it.
        const QStringList lines = control(qPrintable(field))->toolTip().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.first().startsWith(fieldName));
        QCOMPARE(QuotedPart(lines.first()), quoted);
        QVERIFY(lines.last().contains(QStringLiteral("mm")));
    }

    // Before any calculation the tooltip already gives the formula, so its fixed exponent can be
    // looked for without choosing a layer.
    void resultTooltipGivesTheFormula() {
        QVERIFY(control("Text3")->toolTip().contains(QStringLiteral("ΔT^0.44")));
    }

    // Each click writes one value to the state: the factor k for a layer, 0.024 inner or 0.048
    // outer, or the rise in degrees. Current stays at 0 and the field stays empty, as nothing has
    // been pressed.
    void optionsStoreTheirChoiceWithoutComputing() {
        pick("Option1");
        QCOMPARE(window_->state().Coefficient, 0.024);
        pick("Option2");
        QCOMPARE(window_->state().Coefficient, 0.048);
        pick("Option5");
        QCOMPARE(window_->state().TempRise, 30.0);
        pick("Option3");
        QCOMPARE(window_->state().TempRise, 20.0);
        pick("Option4");
        QCOMPARE(window_->state().TempRise, 10.0);
        QCOMPARE(window_->state().Current, 0.0);
        QCOMPARE(result(), QString());
    }

    void computesTheFigures_data() {
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QString>("rise");
        QTest::addColumn<QString>("shown");
        // With the default sizes, 0.048 × 10^0.44 × (10 × 1.44)^0.75 = 0.048 × 2.7542 × 7.3922 ≈
        // 0.9773. The inner layer has half the factor and so half the current. A rise of 20℃
        // multiplies the outer figure by 2^0.44 ≈ 1.3566, and 30℃ by 3^0.44 ≈ 1.6215.
        QTest::newRow("outer 10") << "Option2"
                                  << "Option4"
                                  << "0.97726671315907";
        QTest::newRow("inner 10") << "Option1"
                                  << "Option4"
                                  << "0.488633356579535";
        QTest::newRow("outer 20") << "Option2"
                                  << "Option3"
                                  << "1.32576425214216";
        QTest::newRow("outer 30") << "Option2"
                                  << "Option5"
                                  << "1.58469781284127";
    }

    void computesTheFigures() {
        QFETCH(QString, layer);
        QFETCH(QString, rise);
        QFETCH(QString, shown);
        pick(qPrintable(rise));
        pick(qPrintable(layer));
        press();
        QCOMPARE(result(), shown);
        QVERIFY(told_.isEmpty());
    }

    // Most results are wider than the field; the reader needs their leading digits.
    void wideResultShowsItsLeadingDigits() {
        pick("Option2");
        press();
        const auto* field = control<QLineEdit>("Text3");
        QVERIFY(field->fontMetrics().horizontalAdvance(result()) > field->width());
        // A line edit scrolls to keep its cursor in view. With the cursor left at the end, a
        // figure this wide would show its last digits and hide "0.977", so the cursor has to go
        // back to the start.
        QCOMPARE(field->cursorPosition(), 0);
    }

    void fullWidthTextFromAnInputMethodComputes() {
        pick("Option2");
        auto* edit = control<QLineEdit>("Text1");
        // The field is emptied first because the commit string is inserted at the cursor and would
        // otherwise join the default text. The field keeps the full-width characters as entered;
        // they are understood only when the text is read.
        edit->clear();
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("１．４４"));
        QApplication::sendEvent(edit, &commit);
        QCOMPARE(edit->text(), QStringLiteral("１．４４"));
        press();
        QCOMPARE(result(), QStringLiteral("0.97726671315907"));
    }

    void unitTextsCompute_data() {
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QString>("rise");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("shown");
        // The first two rows are the default sizes in other units, 36.576 / 25.4 = 1.44 mil and
        // 0.254 / 0.0254 = 10 mil. They must give the very same digits as the defaults, so a
        // conversion that loses precision shows up here.
        QTest::newRow("the defaults in um and mm") << "Option2"
                                                   << "Option4"
                                                   << "36.576um"
                                                   << "0.254mm"
                                                   << "0.97726671315907";
        QTest::newRow("the defaults in inches") << "Option2"
                                                << "Option4"
                                                << "0.00144 in"
                                                << "0.01\""
                                                << "0.97726671315907";
        QTest::newRow("one ounce, 10 mil") << "Option2"
                                           << "Option4"
                                           << "1oz"
                                           << "10mil"
                                           << "0.945511865221065";
        // Half an ounce is 0.689 mil and 0.25 mm is 9.8425 mil, so the area is about 6.781 square
        // mil and the current 0.048 × 2.7542 × 6.781^0.75 ≈ 0.5556.
        QTest::newRow("half ounce, 0.25 mm") << "Option2"
                                             << "Option4"
                                             << "1/2 oz."
                                             << "0.25 MM"
                                             << "0.555551347683882";
        QTest::newRow("HOZ inner 20") << "Option1"
                                      << "Option3"
                                      << "HOZ"
                                      << "10"
                                      << "0.381344677163657";
        QTest::newRow("one and a half ounces") << "Option2"
                                               << "Option4"
                                               << "1 1/2oz"
                                               << "10"
                                               << "1.28154962377595";
    }

    // Typed key by key, then the button pressed: CalcState keeps mil.
    void unitTextsCompute() {
        QFETCH(QString, layer);
        QFETCH(QString, rise);
        QFETCH(QString, thickness);
        QFETCH(QString, width);
        QFETCH(QString, shown);
        // The options are picked first and the sizes typed afterwards, so the test also shows that
        // the order in which inputs are given doesn't matter to the result.
        pick(qPrintable(rise));
        pick(qPrintable(layer));
        typeInto("Text1", thickness);
        typeInto("Text2", width);
        press();
        QCOMPARE(result(), shown);
        QVERIFY(told_.isEmpty());
        QCOMPARE(control<QLineEdit>("Text1")->text(), thickness); // the field keeps the typing
        QCOMPARE(control<QLineEdit>("Text2")->text(), width);
    }

    // Chinese units and full-width forms come from an input method, not from keys.
    void chineseUnitsFromAnInputMethodCompute() {
        pick("Option2");
        const struct {
            const char* field;
            QString committed;
        } commits[] = {{"Text1", QStringLiteral("１盎司")}, {"Text2", QStringLiteral("10 密耳")}};
        for (const auto& [field, committed] : commits) {
            auto* edit = control<QLineEdit>(field);
            edit->clear();
            QInputMethodEvent commit;
            commit.setCommitString(committed);
            QApplication::sendEvent(edit, &commit);
            QCOMPARE(edit->text(), committed);
        }
        QCOMPARE(control("Text1")->toolTip(), QStringLiteral("1oz = 1.378 mil ≈ 0.035 mm"));
        press();
        QCOMPARE(result(), QStringLiteral("0.945511865221065"));
        // The state holds the width as a plain number of mil, whatever unit was typed.
        QCOMPARE(window_->state().TraceWidth, 10.0);
    }

    // The last column is a part of the message, not the whole of it. The rows cover failures at
    // different steps: no layer chosen, a text that can't be read, a negative size, and a number
    // too large.
    void failuresKeepTheResultAndSayWhy_data() {
        QTest::addColumn<bool>("chooseLayer");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("no layer") << false << "1.44"
                                  << "10"
                                  << "铜箔选择";
        QTest::newRow("empty width") << true << "1.44"
                                     << ""
                                     << "线宽不是有效的数字";
        QTest::newRow("letters thickness") << true << "abc"
                                           << "10"
                                           << "铜厚不是有效的数字";
        QTest::newRow("negative thickness") << true << "-1.44"
                                            << "10"
                                            << "铜厚不能为负数";
        QTest::newRow("negative width") << true << "1.44"
                                        << "-10"
                                        << "线宽不能为负数";
        // Both sizes are wrong, but only the thickness is reported, as one failure gives one
        // message and the thickness comes first.
        QTest::newRow("both negative") << true << "-1.44"
                                       << "-10"
                                       << "铜厚不能为负数";
        // Each size fits in a double, but their product, 1e400, is beyond the largest one, about
        // 1.8e308. The failure therefore names the cross-section and neither of the fields.
        QTest::newRow("overflow") << true << "1e200"
                                  << "1e200"
                                  << "截面积";
        QTest::newRow("ounces for a width") << true << "1oz"
                                            << "10oz"
                                            << "线宽不能用“oz”作单位：盎司只用于铜厚。";
        QTest::newRow("unknown unit") << true << "35 kg"
                                      << "10"
                                      << "铜厚的单位“kg”无法识别。";
        QTest::newRow("unit without a number") << true << "1.44"
                                               << "mm"
                                               << "线宽只有单位“mm”，缺少数值。";
        QTest::newRow("two units") << true << "1oz 35um"
                                   << "10"
                                   << "铜厚只能带一个单位，多出了“35um”。";
        QTest::newRow("fraction without ounces") << true << "1/2"
                                                 << "10"
                                                 << "铜厚的分数“1/2”无法识别";
        // Here the conversion itself overflows, 1e308 in being 1e311 mil, so the message names the
        // width and quotes what was typed.
        QTest::newRow("beyond doubles") << true << "1.44"
                                        << "1e308in"
                                        << "线宽的数值“1e308in”超出了可计算的范围。";
        // The text is read correctly as minus one ounce and refused afterwards for its sign, so
        // the message is the one for negative sizes, not one about the unit.
        QTest::newRow("negative ounces") << true << "-1oz"
                                         << "10"
                                         << "铜厚不能为负数";
        QTest::newRow("decimal comma") << true << "1,44"
                                       << "10"
                                       << "小数点请用“.”";
        QTest::newRow("micrometres without m") << true << "35u"
                                               << "10"
                                               << "微米请写 um 或 µm";
        QTest::newRow("HOZ for a width") << true << "1oz"
                                         << "HOZ"
                                         << "线宽不能用“HOZ”作单位";
    }

    void failuresKeepTheResultAndSayWhy() {
        QFETCH(bool, chooseLayer);
        QFETCH(QString, thickness);
        QFETCH(QString, width);
        QFETCH(QString, mentions);
        // A marker put in place of an earlier result. If the field were empty, a failure that
        // cleared it would go unnoticed.
        control<QLineEdit>("Text3")->setText(QStringLiteral("earlier"));
        if (chooseLayer) {
            pick("Option2");
        }
        typeInto("Text1", thickness);
        typeInto("Text2", width);
        press();
        QCOMPARE(result(), QStringLiteral("earlier"));
        QCOMPARE(told_.size(), 1);
        QVERIFY2(told_.first().text.contains(mentions), qPrintable(told_.first().text));
        QCOMPARE(told_.first().icon, QMessageBox::Warning);

        // The window stays usable: a good input computes again.
        pick("Option2");
        // Both sizes are typed again, as a row may have spoiled either one. Picking the layer
        // again matters for the row that started without one.
        typeInto("Text1", QStringLiteral("1.44"));
        typeInto("Text2", QStringLiteral("10"));
        press();
        QCOMPARE(result(), QStringLiteral("0.97726671315907"));
    }

    // The message says what was not understood and lists what the field takes.
    void conversionFailureListsTheAcceptedUnits_data() {
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("width");
        QTest::addColumn<Dimension>("dimension");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("thickness") << "10 cm"
                                   << "10" << Dimension::Thickness << "cm";
        QTest::newRow("width") << "1.44"
                               << "1,44" << Dimension::TraceWidth << "1,44";
        QTest::newRow("empty width") << "1.44"
                                     << "" << Dimension::TraceWidth << ""; // nothing to quote
    }

    void conversionFailureListsTheAcceptedUnits() {
        QFETCH(QString, thickness);
        QFETCH(QString, width);
        QFETCH(Dimension, dimension);
        QFETCH(QString, quoted);
        pick("Option2");
        typeInto("Text1", thickness);
        typeInto("Text2", width);
        press();
        QCOMPARE(told_.size(), 1);
        const QStringList lines = told_.first().text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        const bool inThickness = dimension == Dimension::Thickness;
        QVERIFY(lines.first().startsWith(inThickness ? QStringLiteral("铜厚")
                                                     : QStringLiteral("线宽")));
        QCOMPARE(QuotedPart(lines.first()), quoted);
        // Goes through the table of unit names itself, so a unit added there must also turn up in
        // the message. The name is converted with its explicit length, without relying on a
        // terminating zero.
        for (const UnitName& name : NamedUnits(dimension)) {
            QVERIFY2(lines.last().contains(
                         QString::fromUtf8(name.text.data(), qsizetype(name.text.size()))),
                     qPrintable(lines.last()));
        }
        // Checks both directions at once: ounces must be offered for the thickness and must not be
        // offered for the width.
        QCOMPARE(lines.last().contains(QStringLiteral("oz")), inThickness);
        QCOMPARE(result(), QString());
    }

    // A number copied from a spreadsheet or an editor brings a line break with it.
    void pastedLineBreakIsABlank() {
        pick("Option2");
        auto* width = control<QLineEdit>("Text2");
        // Pastes with the keyboard shortcut, over the selected old text, so that the clipboard's
        // line breaks reach the field as they would for a user.
        const auto paste = [width](const QString& text) {
            QGuiApplication::clipboard()->setText(text);
            width->selectAll();
            QTest::keyClick(width, Qt::Key_V, Qt::ControlModifier);
        };
        paste(QStringLiteral("10\r\n"));
        // The field keeps the line break rather than stripping it, so it has to be ignored when
        // the number is read.
        QCOMPARE(width->text(), QStringLiteral("10\r\n"));
        press();
        QCOMPARE(result(), QStringLiteral("0.97726671315907"));
        QVERIFY(told_.isEmpty());

        // Inside the number it is no blank; the message shows it rather than breaking a line.
        paste(QStringLiteral("1\n0"));
        press();
        QCOMPARE(told_.size(), 1);
        QCOMPARE(QuotedPart(told_.first().text), QStringLiteral("1⏎0"));
        QCOMPARE(told_.first().text.count(QLatin1Char('\n')), 1); // between its two lines
    }

    // Zero is a valid size, unlike a negative one: 0^0.75 is 0, so the result is a plain "0" and
    // there is no message.
    void zeroWidthShowsZero() {
        pick("Option1");
        typeInto("Text2", QStringLiteral("0"));
        press();
        QCOMPARE(result(), QStringLiteral("0"));
    }

    void enterAndEscapeInFieldsPressNothing_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::newRow("Text1 Enter") << "Text1" << int(Qt::Key_Return);
        QTest::newRow("Text2 Enter") << "Text2" << int(Qt::Key_Enter);
        QTest::newRow("Text2 Escape") << "Text2" << int(Qt::Key_Escape);
        QTest::newRow("Text3 Enter") << "Text3" << int(Qt::Key_Return);
    }

    // A layer is chosen beforehand so that an unwanted press would produce a figure. The spy
    // counts clicks of the button directly, and the last two checks catch a calculation started in
    // some other way.
    void enterAndEscapeInFieldsPressNothing() {
        QFETCH(QString, field);
        QFETCH(int, key);
        pick("Option2");
        QSignalSpy clicks(control<QPushButton>("Command1"), &QPushButton::clicked);
        auto* edit = control<QLineEdit>(qPrintable(field));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(result(), QString());
        QVERIFY(told_.isEmpty());
    }

    void spaceOnTheButtonComputes() {
        pick("Option2");
        QTest::keyClick(control("Command1"), Qt::Key_Space);
        QCOMPARE(result(), QStringLiteral("0.97726671315907"));
    }

    void enterOnTheFocusedButtonComputes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        // The keypad key is sent with the keypad modifier, as a real keyboard does, so a handler
        // that compares modifiers strictly is tested too.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    void enterOnTheFocusedButtonComputes() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        pick("Option2");
        auto* button = control<QPushButton>("Command1");
        button->setFocus();
        QVERIFY(button->hasFocus());
        QTest::keyClick(button, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(result(), QStringLiteral("0.97726671315907"));
        // Enter works because the button has the focus, not because it is the default button. A
        // default button could also react to Enter in a field, which must press nothing.
        QVERIFY(!button->isDefault());
    }

    void resultTooltipGivesTheWholeFigure() {
        pick("Option2");
        press();
        const QString tip = control("Text3")->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("(W × T)^0.75 = 0.97726671315907 A")),
                 qPrintable(tip));
    }

    // The field is narrower than the figure; selecting all of it and copying takes all of it.
    void copyingTheResultTakesTheWholeFigure() {
        pick("Option2");
        press();
        auto* field = control<QLineEdit>("Text3");
        field->setFocus();
        // Empties the clipboard so that text left by an earlier copy can't make the check pass.
        QApplication::clipboard()->clear();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0.97726671315907"));
    }

    // A changed input or a failed calculation keeps the figure but greys it and says so, until
    // the next calculation.
    void resultGoesStaleUntilTheNextCalculation_data() {
        // When the changed control is an option, it is clicked and the typed text goes unused,
        // hence the "". The last column tells whether the button is pressed after the change; the
        // text "abc" makes that press fail.
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("layer") << "Option1"
                               << "" << false;
        QTest::newRow("rise") << "Option5"
                              << "" << false;
        QTest::newRow("thickness") << "Text1"
                                   << "2" << false;
        QTest::newRow("width") << "Text2"
                               << "0.3mm" << false;
        QTest::newRow("failed calculation") << "Text2"
                                            << "abc" << true;
    }

    void resultGoesStaleUntilTheNextCalculation() {
        QFETCH(QString, changed);
        QFETCH(QString, typed);
        QFETCH(bool, pressed);
        const QString staleNote = QStringLiteral("输入已更改");
        auto* field = control<QLineEdit>("Text3");
        const QColor current = field->palette().color(QPalette::Active, QPalette::Text);
        const QColor grey = field->palette().color(QPalette::Disabled, QPalette::Text);
        // If the palette used one colour for both, the colour checks below could not tell a stale
        // figure from a current one.
        QVERIFY(current != grey);
        pick("Option2");
        press();
        QCOMPARE(field->palette().color(QPalette::Active, QPalette::Text), current);
        QVERIFY(!field->toolTip().contains(staleNote));

        if (changed.startsWith(QLatin1String("Option"))) {
            pick(qPrintable(changed));
        } else {
            typeInto(qPrintable(changed), typed);
        }
        if (pressed) {
            press();
            QCOMPARE(told_.size(), 1);
        }
        QCOMPARE(result(), QStringLiteral("0.97726671315907"));
        // The field stays enabled, so that its text can be selected and copied, and is only
        // painted in the disabled text colour. Both colour groups are checked, as the field would
        // otherwise change its look when the window loses the focus.
        QCOMPARE(field->palette().color(QPalette::Active, QPalette::Text), grey);
        QCOMPARE(field->palette().color(QPalette::Inactive, QPalette::Text), grey);
        QVERIFY2(field->toolTip().startsWith(staleNote), qPrintable(field->toolTip()));
        QVERIFY(field->toolTip().contains(QStringLiteral("= 0.97726671315907 A")));

        // Puts the width right again, which the "abc" row needs for the calculation to succeed.
        // The other changes stay, such as a thickness of 2, so only the colour and the note are
        // checked here, not the figure.
        typeInto("Text2", QStringLiteral("10"));
        press();
        QCOMPARE(field->palette().color(QPalette::Active, QPalette::Text), current);
        QVERIFY(!field->toolTip().contains(staleNote));
    }

    // Sizes beyond any real board compute as the formula says, and the tooltip points them out.
    void resultTooltipFlagsSizesBeyondRealBoards_data() {
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QStringList>("flagged");
        QTest::newRow("the defaults") << "1.44"
                                      << "10" << QStringList{};
        // Both sizes lie exactly on their limits, 20 oz and 10 in = 10000 mil, and are not
        // flagged: the note is for sizes above the limit.
        QTest::newRow("20 oz, 10 inches") << "20oz"
                                          << "10in" << QStringList{};
        // One ounce is about 1.378 mil, so 21 oz is 28.937 mil and the limit of 20 oz about 27.559
        // mil. The note gives the size in mil, whatever unit was typed.
        QTest::newRow("21 oz") << "21oz"
                               << "10"
                               << QStringList{"铜厚 28.9370078740157 mil 超过 20 oz，"
                                              "超出实际电路板的范围，请检查输入。"};
        QTest::newRow("11 inches") << "1.44"
                                   << "11in"
                                   << QStringList{"线宽 11000 mil 超过 10 英寸，"
                                                  "超出实际电路板的范围，请检查输入。"};
        QTest::newRow("1e300 mil") << "1e300"
                                   << "10"
                                   << QStringList{"铜厚 1e+300 mil 超过 20 oz，"
                                                  "超出实际电路板的范围，请检查输入。"};
        // 1 mm is 39.37 mil, well above 27.559, so both sizes are flagged, each on a line of its
        // own with the thickness first.
        QTest::newRow("both") << "1 mm"
                              << "1e10"
                              << QStringList{"铜厚 39.3700787401575 mil 超过 20 oz，"
                                             "超出实际电路板的范围，请检查输入。",
                                             "线宽 10000000000 mil 超过 10 英寸，"
                                             "超出实际电路板的范围，请检查输入。"};
    }

    void resultTooltipFlagsSizesBeyondRealBoards() {
        QFETCH(QString, thickness);
        QFETCH(QString, width);
        QFETCH(QStringList, flagged);
        pick("Option2");
        typeInto("Text1", thickness);
        typeInto("Text2", width);
        press();
        QVERIFY(told_.isEmpty());
        QVERIFY(!result().isEmpty());
        QStringList lines = control("Text3")->toolTip().split(QLatin1Char('\n'));
        // Keeps only the lines with the wording for oversized values, in their order, so the
        // formula and the other lines of the tooltip don't matter. An empty list is what the rows
        // within the limits expect.
        lines.removeIf([](const QString& line) { return !line.contains(QStringLiteral("超出")); });
        QCOMPARE(lines, flagged);
    }

    // Worked by hand from the published fits, for 1.44 mil copper and a 10 mil trace:
    // IPC-2221 I = k·ΔT^0.44·(W·T)^0.725; IPC-2152 I = (ΔT / (K·W^b·T^c))^(1/a), outer
    // K = 215.3, a = 2, b = −1.15, c = −1; inner, 1.44 mil lying s = ln(1.44 / 1.37795) / ln 2
    // = 0.06354 of the way from the 1 oz fit (K = 200, a = 1.9, b = −1.10, c = −1.52) to the
    // 2 oz one (300, 2, −1.15, −1.52): ln K = 5.32408, a = 1.906354, b = −1.103177.
    void resultTooltipComparesTheOtherModels_data() {
        QTest::addColumn<QString>("layer");
        QTest::addColumn<QString>("rise");
        QTest::addColumn<QString>("compared");
        QTest::newRow("outer, 10 ℃")
            << "Option2"
            << "Option4"
            << "同样输入下，IPC-2221：0.9142 A；IPC-2152：0.9720 A（外层）";
        QTest::newRow("inner, 10 ℃") << "Option1"
                                     << "Option4"
                                     << "同样输入下，IPC-2221：0.4571 A；IPC-2152：1.039 A（内层）";
        // Doubling the rise scales the two models differently: IPC-2221 by 2^0.44 ≈ 1.3566, from
        // 0.9142 to 1.240, and the outer IPC-2152 fit by 2^(1/2) ≈ 1.4142, from 0.9720 to 1.375.
        QTest::newRow("outer, 20 ℃") << "Option2"
                                     << "Option3"
                                     << "同样输入下，IPC-2221：1.240 A；IPC-2152：1.375 A（外层）";
    }

    void resultTooltipComparesTheOtherModels() {
        QFETCH(QString, layer);
        QFETCH(QString, rise);
        QFETCH(QString, compared);
        pick(qPrintable(layer));
        pick(qPrintable(rise));
        press();
        // Looks for the comparison as a complete line, so wrong digits or a wrong layer name can't
        // hide in a longer text.
        const QStringList lines = control("Text3")->toolTip().split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(compared), qPrintable(lines.join(QLatin1Char('\n'))));
    }

    // A zero width computes 0 A, but the fits, being power laws in ln W, have no answer.
    void resultTooltipComparesNothingForAZeroWidth() {
        pick("Option2");
        typeInto("Text2", QStringLiteral("0"));
        press();
        QCOMPARE(result(), QStringLiteral("0"));
        const QStringList lines = control("Text3")->toolTip().split(QLatin1Char('\n'));
        // Both models show a dash in place of a number, and the line itself stays, still naming
        // the layer.
        QVERIFY2(lines.contains(QStringLiteral("同样输入下，IPC-2221：—；IPC-2152：—（外层）")),
                 qPrintable(lines.join(QLatin1Char('\n'))));
    }

    // By the end the rise, the layer and the thickness all differ from those the figure was
    // computed with, and the figure is still the first one, digit for digit.
    void editingOrChangingOptionsNeverRecomputes() {
        pick("Option2");
        press();
        pick("Option3");
        pick("Option1");
        typeInto("Text1", QStringLiteral("5"));
        QCOMPARE(result(), QStringLiteral("0.97726671315907"));
    }

    void realFailureBoxIsModalChineseAndLeavesTheWindowUsable() {
        // Replaces the presenter that fills told_, so from here on the message appears in a real
        // box and is checked through what AnswerMessageBox reports.
        window_->setMessagePresenter(ShowModalMessage);
        // The press is handed over as a function because a modal box holds up its caller until it
        // is closed, so it has to be answered while the press is still under way.
        const SeenMessageBox seen = AnswerMessageBox(this, [this] { press(); }); // no layer yet
        QCOMPARE(seen.title, QStringLiteral("无法计算"));
        QVERIFY(seen.applicationModal);
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("确定")});
        QCOMPARE(result(), QString());
        QVERIFY(control("Command1")->isEnabled());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its meta-object code has to be included at
// the end, after the class is complete.
int main(int argc, char* argv[]) {
    return RunWindowTest<Form1Test>(argc, argv);
}

#include "Form1Test.moc"
