// Wiring the toolkit's signals to the program's handlers. A handler wired
// here runs inside the guard by construction: an error it throws ends that
// handler and goes to the error box; the program goes on. The forms connect
// nothing themselves and call the guard nowhere.
#pragma once

#include <QObject>
#include <utility>

#include "platform/guard.h"

class QAbstractButton;
class QAction;
class QTimer;

namespace trelvino::platform {

// Runs `handler` on every emission of `signal` while `context` lives; the
// signal's arguments are not passed on.
template <typename Sender, typename Signal>
void onSignal(Sender* sender, Signal signal, const QObject* context, Handler handler,
              Qt::ConnectionType type = Qt::AutoConnection) {
    QObject::connect(
        sender, signal, context, [handler = std::move(handler)] { guarded(handler); }, type);
}

// A click of a button (by the user, the keyboard or click()).
void onClick(QAbstractButton* button, const QObject* context, Handler handler);
// A menu command: the item chosen, its shortcut pressed or trigger() called.
void onTriggered(QAction* action, const QObject* context, Handler handler);
// A tick of a timer.
void onTimeout(QTimer* timer, const QObject* context, Handler handler);

// Runs `handler` on `context`'s thread once its event loop comes round to
// it, unless `context` is gone by then. Called from any thread, while
// `context` lives.
void onQueuedCall(QObject* context, Handler handler);

// Runs the handler of an event the toolkit hands to an overridden event
// function (activation, move, show, close), or of a window's creation or
// destruction.
void onEvent(const Handler& handler);

} // namespace trelvino::platform
