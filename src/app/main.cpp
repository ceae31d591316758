// Program start and exit: the application title, the four windows created
// in order, the message loop, then the exit's save (while every window
// still exists) and the windows destroyed in reverse order, the options
// dialog first. A termination signal or the end of the session ends it the
// same way.
#include <QApplication>

#include "app/application.h"
#include "app/session_end.h"
#include "platform/session_bus.h"
#include "platform/termination_signals.h"

int main(int argc, char* argv[]) {
    trelvino::app::choosePlatform();
    trelvino::platform::declareMissingSessionBus();
    QApplication application(argc, argv);
    trelvino::app::Application program;
    const auto sessionEnd = trelvino::app::endSessionLikeTheUser(program.windows());
    program.start();
    const int result = QApplication::exec();
    program.finish();
    return result;
}
