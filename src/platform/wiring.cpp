// The guarded connections of buttons, menu commands and timers, and the
// guarded calls queued from other threads.
#include "platform/wiring.h"

#include <QAbstractButton>
#include <QAction>
#include <QTimer>

namespace trelvino::platform {

void onClick(QAbstractButton* button, const QObject* context, Handler handler) {
    onSignal(button, &QAbstractButton::clicked, context, std::move(handler));
}

void onTriggered(QAction* action, const QObject* context, Handler handler) {
    onSignal(action, &QAction::triggered, context, std::move(handler));
}

void onTimeout(QTimer* timer, const QObject* context, Handler handler) {
    onSignal(timer, &QTimer::timeout, context, std::move(handler));
}

void onQueuedCall(QObject* context, Handler handler) {
    QMetaObject::invokeMethod(
        context, [handler = std::move(handler)] { guarded(handler); }, Qt::QueuedConnection);
}

void onEvent(const Handler& handler) {
    guarded(handler);
}

} // namespace trelvino::platform
