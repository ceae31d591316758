// A wait of the window thread for something outside the process (another
// program's lock), kept responsive: from its first pass on the busy cursor
// shows, and the event loop runs on without taking input, so that the
// windows repaint and answer accessibility while keys and clicks wait until
// it ends.
#pragma once

#include <QPointer>
#include <QWidget>

namespace trelvino::platform {

class BusyWait {
public:
    // `window` stays on screen during the wait: a window already closed (at
    // the exit) is shown again until the wait ends.
    explicit BusyWait(QWidget* window);
    ~BusyWait();
    BusyWait(const BusyWait&) = delete;
    BusyWait& operator=(const BusyWait&) = delete;

    // Handles the events that came in, apart from input.
    void pass();

private:
    QPointer<QWidget> window_;
    bool started_ = false;
    bool shownAgain_ = false;
};

} // namespace trelvino::platform
