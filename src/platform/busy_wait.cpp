// The busy cursor and the event loop during a wait of the window thread.
#include "platform/busy_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>

namespace trelvino::platform {

BusyWait::BusyWait(QWidget* window) : window_(window) {}

BusyWait::~BusyWait() {
    if (!started_)
        return;
    QGuiApplication::restoreOverrideCursor();
    if (shownAgain_ && window_)
        window_->hide();
}

void BusyWait::pass() {
    if (!started_) {
        started_ = true;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        if (window_ && !window_->isVisible()) {
            window_->show();
            shownAgain_ = true;
        }
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace trelvino::platform
