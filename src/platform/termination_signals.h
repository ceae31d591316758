// SIGTERM, SIGHUP and SIGINT turned into an ordinary event of the window
// thread: the signal handler only writes the signal's number into a pipe,
// and a socket notifier on the other end runs the program's handler from
// the event loop, where it may close windows and save as usual.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace trelvino::platform {

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; `onSignal` runs once per signal received, in
    // the guard, on the window thread.
    TerminationSignals(std::function<void(int signal)> onSignal, QObject* parent = nullptr);
    // Gives the signals back their default actions.
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void readSignals();

    std::function<void(int)> onSignal_;
    int fds_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace trelvino::platform
