#pragma once

#include "ApplicationSetup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace tracecurrent {

// The offscreen platform cannot raise windows or pass a fixed size on, and says so every
// time. Call from initTestCase, after the test library has put its own handler in place.
inline void SilenceOffscreenLimits() {
    static const QtMessageHandler testHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith(QLatin1String("This plugin does not support"))) {
                testHandler(type, context, text);
            }
        });
}

// The control of `window` called `name`. A missing one stops the test run with the name, not
// with a crash on a null pointer further on.
template <typename Widget = QWidget>
Widget* FindControl(const QWidget& window, const QString& name) {
    auto* widget = window.findChild<Widget*>(name);
    if (!widget) {
        qFatal("%s has no %s named %s", qPrintable(window.objectName()),
               Widget::staticMetaObject.className(), qPrintable(name));
    }
    return widget;
}

template <typename Widget = QWidget> Widget* FindControl(const QWidget& window, const char* name) {
    return FindControl<Widget>(window, QString::fromUtf8(name));
}

// Clicks the option's radio or check indicator, where a user aims: the middle of the
// rectangle can lie beyond the caption, where a click selects nothing.
inline void ClickOption(QAbstractButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

// What a real modal message box showed before it was answered with OK.
struct SeenMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool applicationModal = false;
};

// Runs `action`, which is expected to open a modal message box, reads the box and accepts it.
inline SeenMessageBox AnswerMessageBox(QObject* context, const std::function<void()>& action) {
    SeenMessageBox seen;
    QTimer::singleShot(0, context, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (const QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
        }
        seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
        box->accept();
    });
    action();
    return seen;
}

// Runs a window test in an application set up exactly as the program sets itself up.
// Replaces a field's text as a user types it, with the focus in it; what a plain keyboard
// cannot type comes from the input method, as a Chinese one commits it.
inline void ReplaceText(QLineEdit& field, const QString& text) {
    field.setFocus();
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Delete);
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        QTest::keyClicks(&field, text);
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(&field, &commit);
    }
}

// Pixels of a picture within a small distance of `colour`: the lines drawn in it.
inline int PixelsOf(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += std::abs(qRed(pixel) - colour.red()) +
                                 std::abs(qGreen(pixel) - colour.green()) +
                                 std::abs(qBlue(pixel) - colour.blue()) <
                             40
                         ? 1
                         : 0;
        }
    }
    return count;
}

template <typename Test> int RunWindowTest(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetUpApplication(app);
    // What windows remember goes to a folder of the run's own, never the user's settings.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace tracecurrent
