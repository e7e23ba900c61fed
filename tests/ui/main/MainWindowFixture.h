#pragma once

#include "Form1.h"
#include "WindowTesting.h"
#include "window/Message.h"

#include <QList>
#include <QObject>
#include <QTest>

#include <memory>

namespace tracecurrent {

// Base of the main window's test classes: each test function gets a fresh Form1, shown, whose
// messages are collected in told_ instead of opening boxes.
class MainWindowFixture : public QObject {
    Q_OBJECT

protected:
    template <typename Widget = QWidget> Widget* control(const char* name) const {
        return FindControl<Widget>(*window_, name);
    }

    std::unique_ptr<Form1> window_;
    QList<Message> told_;

private slots:
    void initTestCase() { SilenceOffscreenLimits(); }

    void init() {
        window_ = std::make_unique<Form1>();
        told_.clear();
        window_->setMessagePresenter([this](QWidget*, const Message& m) { told_.append(m); });
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() { window_.reset(); }
};

} // namespace tracecurrent
