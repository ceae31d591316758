// The floor of any Qt 6 Widgets program, for the start-up benchmark: a
// main window with a two-menu bar over a 433 x 281 client area, shown and
// activated the way the real program starts. Its mark is the X map event
// of the window titled "Bare Qt window", which wait_mapped watches for;
// the window itself does no timing, so nothing is added to the floor.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));

    auto* client = new QWidget(&window);
    client->setFixedSize(433, 281);
    window.setCentralWidget(client);
    QMenu* first = window.menuBar()->addMenu(QStringLiteral("&Programm"));
    first->addAction(QStringLiteral("&Beenden"), &application, &QApplication::quit);
    QMenu* second = window.menuBar()->addMenu(QStringLiteral("&Hilfe"));
    second->addAction(QStringLiteral("&Info"));
    window.setFixedSize(433, 281 + window.menuBar()->sizeHint().height());

    window.show();
    window.activateWindow();
    return QApplication::exec();
}
