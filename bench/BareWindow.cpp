// The least a Qt Widgets program can show that still looks like the calculator's main
// window: the same client size and menu bar captions, with no controls, pictures, fonts or
// translations. The startup benchmark compares the calculator against it.

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

namespace {

constexpr QSize kClientSize{486, 388};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QMainWindow window;
    auto* client = new QWidget(&window);
    client->setFixedSize(kClientSize);
    window.setCentralWidget(client);

    QMenuBar* menuBar = window.menuBar();
    for (const QString& caption : {QStringLiteral("经验值"), QStringLiteral("About"),
                                   QStringLiteral("帮助"), QStringLiteral("求助请进")}) {
        menuBar->addAction(caption)->setMenuRole(QAction::NoRole);
    }
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    window.show();
    return QApplication::exec();
}
