/*
 * Gives windows their common keys, placement and command buttons. SetUpWindowKeys() has to run
 * after the fields and buttons are in the window, because the copy key and Enter are set up only
 * for the children found at that moment.
 */
#include "window/WindowCommands.h"

#include "window/CentreOnFirstShow.h"
#include "window/CopyKeys.h"
#include "window/EnterClicks.h"
#include "window/KeepOnScreen.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QShortcut>

namespace tracecurrent {

void SetUpWindowKeys(QWidget& window, std::function<void()> copy) {
    new QShortcut(QKeySequence::Cancel, &window, &window, &QWidget::close);
    // The window is the parent of this object and deletes it.
    new CopyKeys(window, std::move(copy));
    ClickFocusedButtonOnEnter(window);
    CentreOnFirstShow(window);
    KeepOnScreen(window);
}

CommandButtons AddCommandButtons(QBoxLayout& layout, const QString& copied,
                                 const std::function<void()>& compute,
                                 const std::function<void()>& copy, Qt::Alignment alignment) {
    // Made without a parent; the layout hands the buttons to its widget, which then owns them.
    auto* computeButton = new QPushButton(QStringLiteral("计算"));
    computeButton->setObjectName(QStringLiteral("compute"));
    computeButton->setToolTip(QStringLiteral("按当前输入计算（在输入框中按 Enter 也可）"));
    // With the button as context, the connection ends when the button is deleted. The callback is
    // copied, so the caller's need not outlive this call.
    QObject::connect(computeButton, &QPushButton::clicked, computeButton, compute);
    auto* copyButton = new QPushButton(QStringLiteral("复制结果"));
    copyButton->setObjectName(QStringLiteral("copyResults"));
    copyButton->setToolTip(
        QStringLiteral("把%1以制表符分隔复制到剪贴板，可粘贴到电子表格（Ctrl+C）").arg(copied));
    QObject::connect(copyButton, &QPushButton::clicked, copyButton, copy);
    layout.addWidget(computeButton, 0, alignment);
    layout.addWidget(copyButton, 0, alignment);
    return {computeButton, copyButton};
}

} // namespace tracecurrent
