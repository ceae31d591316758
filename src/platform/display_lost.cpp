// Watching the toolkit's messages for a lost display connection.
#include "platform/display_lost.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>
#include <mutex>
#include <utility>

namespace trelvino::platform {

namespace {

std::mutex handlerMutex;
std::function<void()> lostHandler;
// Released once the handler has run (or found nothing to run).
QSemaphore handlerRan;
QtMessageHandler previousHandler = nullptr;

// How long the thread that met the broken connection waits for the window
// thread to have run the handler before the toolkit ends the program.
constexpr int windowThreadWaitMs = 3000;

// On the window thread; once: whoever comes first (the window thread's own
// report, or the call queued by the reading thread) runs it.
void runLostHandler() {
    std::function<void()> handler;
    {
        const std::lock_guard lock(handlerMutex);
        handler = std::exchange(lostHandler, nullptr);
    }
    if (handler)
        handler();
    handlerRan.release();
}

void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (previousHandler)
        previousHandler(type, context, message);
    else
        qt_message_output(type, context, message);
    QCoreApplication* application = QCoreApplication::instance();
    if (!saysDisplayLost(message) || !application)
        return;
    if (QThread::currentThread() == application->thread()) {
        runLostHandler();
        return;
    }
    // Met by the toolkit's reading thread: the window thread runs the
    // handler, and this thread waits for it, within a bound (the window
    // thread may itself be waiting for the connection).
    QMetaObject::invokeMethod(application, &runLostHandler, Qt::QueuedConnection);
    handlerRan.tryAcquire(1, windowThreadWaitMs);
}

} // namespace

bool saysDisplayLost(const QString& message) {
    return message.startsWith(QLatin1String("The Wayland connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection experienced a fatal error")) ||
           message.startsWith(QLatin1String("The X11 connection broke"));
}

void onDisplayLost(std::function<void()> handler) {
    static bool installed = false;
    {
        const std::lock_guard lock(handlerMutex);
        lostHandler = std::move(handler);
    }
    if (!std::exchange(installed, true))
        previousHandler = qInstallMessageHandler(watchMessages);
}

} // namespace trelvino::platform
