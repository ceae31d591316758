// Program start and exit: the application title, the four windows created
// in order, the message loop, and the windows destroyed in reverse order
// (the options dialog first, while the main window still exists).
#include <QApplication>

#include "app/application.h"

int main(int argc, char* argv[]) {
    trelvino::app::choosePlatform();
    QApplication application(argc, argv);
    trelvino::app::Application program;
    program.start();
    const int result = QApplication::exec();
    program.finish();
    return result;
}
