// Termination signals and the session manager's save request.
#include "app/session_end.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/main_window.h"
#include "dialogs/options_dialog.h"
#include "platform/display_lost.h"
#include "platform/error_box.h"
#include "platform/termination_signals.h"
#include "platform/wiring.h"

namespace trelvino::app {

namespace {

// Where the errors of an exit that a signal started are reported: on
// standard error only. A box would hold the exit up until someone presses
// OK, and whoever sent the signal (a logout, a shutdown, `kill`, Ctrl+C in
// a terminal) is not looking at the windows. Installed at the first signal,
// until the signal handling ends.
class SignalExitReport : public platform::ErrorBox {
public:
    ~SignalExitReport() override {
        if (previous_ && &platform::ErrorBox::current() == this)
            platform::ErrorBox::install(previous_);
    }

    bool started() const { return previous_ != nullptr; }

    void start() {
        if (started())
            return;
        previous_ = &platform::ErrorBox::current();
        platform::ErrorBox::install(this);
    }

    void show(const std::string& boxText) override {
        std::fprintf(stderr, "trelvino: %s\n", boxText.c_str());
        std::fflush(stderr);
    }

private:
    platform::ErrorBox* previous_ = nullptr;
};

// When the first signal came, for the saves that follow.
std::optional<std::chrono::steady_clock::time_point> signalled;
constexpr std::chrono::milliseconds lockWaitAfterSignal{250};

} // namespace

bool signalEndsWaits() {
    return signalled && std::chrono::steady_clock::now() - *signalled >= lockWaitAfterSignal;
}

void closeOnSignal(Windows& windows) {
    if (!windows.frmMain || !windows.frmOptionen)
        return; // already on the way out
    // Decided when the message loop has ended: an activation that a signal
    // met inside one of its error boxes still finishes applying the values.
    platform::onSignal(
        qApp, &QCoreApplication::aboutToQuit, windows.frmOptionen,
        [&windows] {
            if (!windows.frmMain->initialValuesApplied())
                windows.frmOptionen->setSaveHandler({});
        },
        Qt::SingleShotConnection);
    windows.frmMain->mnuProgrammBeendenClick();
}

std::unique_ptr<platform::TerminationSignals> endSessionLikeTheUser(Windows& windows) {
    auto report = std::make_shared<SignalExitReport>();
    // Whether the message loop has ended: the exit's save, and any box it
    // shows, run after it.
    auto exiting = std::make_shared<bool>(false);
    signalled.reset();
    auto signals = std::make_unique<platform::TerminationSignals>([&windows, report, exiting](int) {
        if (!signalled)
            signalled = std::chrono::steady_clock::now();
        if (report->started() || *exiting) {
            // While the exit is under way (a box of the exit open, its save
            // waiting): every loop ends now, that box's too.
            report->start();
            QCoreApplication::exit(0);
            return;
        }
        report->start();
        closeOnSignal(windows);
    });
    platform::onSignal(qApp, &QCoreApplication::aboutToQuit, signals.get(),
                       [exiting] { *exiting = true; });
    // The display is gone (the compositor ended, or closed the connection):
    // the toolkit ends the program right after, so the exit's save runs
    // now, its errors on standard error, no box.
    platform::onDisplayLost([&windows, report] {
        if (!windows.frmMain || !windows.frmOptionen || !windows.frmMain->initialValuesApplied())
            return;
        if (!report->started())
            report->start();
        windows.frmOptionen->SpeichernOptionen(dialogs::TfrmOptionen::SaveSender::Dialog);
    });
#ifndef QT_NO_SESSIONMANAGER
    // The session may still be cancelled: save now and keep running; the
    // session manager ends the program afterwards if the session ends.
    platform::onSignal(qApp, &QGuiApplication::commitDataRequest, signals.get(), [&windows] {
        if (windows.frmMain && windows.frmMain->initialValuesApplied())
            windows.frmOptionen->SpeichernOptionen(dialogs::TfrmOptionen::SaveSender::Dialog);
    });
#endif
    return signals;
}

} // namespace trelvino::app
