// The self-pipe between the signal handler and the event loop.
#include "platform/termination_signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/guard.h"

namespace trelvino::platform {

namespace {

constexpr int handledSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Written by the handler, which may do nothing but this write: a write is
// async-signal-safe, and errno is kept for the code it interrupted.
volatile std::sig_atomic_t writeEnd = -1;

extern "C" void onTerminationSignal(int signal) {
    const int saved = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &number, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
    // Non-blocking on both ends: a handler never waits on a full pipe, and
    // the reader takes what is there.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds_) != 0)
        return; // no pipe: the signals keep their default actions
    writeEnd = fds_[0];
    notifier_ = new QSocketNotifier(fds_[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignals);

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : handledSignals)
        ::sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    if (fds_[0] < 0)
        return;
    for (int signal : handledSignals)
        ::signal(signal, SIG_DFL);
    writeEnd = -1;
    ::close(fds_[0]);
    ::close(fds_[1]);
}

void TerminationSignals::readSignals() {
    unsigned char numbers[16];
    ssize_t count = 0;
    while ((count = ::read(fds_[1], numbers, sizeof numbers)) > 0)
        for (ssize_t i = 0; i < count; ++i)
            guarded([&] { onSignal_(numbers[i]); });
}

} // namespace trelvino::platform
