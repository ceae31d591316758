// Termination signals and the session manager's save request.
#include "app/session_end.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <csignal>
#include <cstdio>
#include <memory>

#include "app/main_window.h"
#include "dialogs/options_dialog.h"
#include "platform/error_box.h"
#include "platform/termination_signals.h"
#include "platform/wiring.h"

namespace trelvino::app {

namespace {

// Whether the windows are on a display a user may look at.
bool displayPresent() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal") &&
           QGuiApplication::primaryScreen() != nullptr;
}

// Where the errors of an exit that a signal started are reported: on
// standard error, and in the box that was in use only when the user can
// see it and is not leaving (an interrupt, not the end of the session).
// Installed at the first signal, until the signal handling ends.
class SignalExitReport : public platform::ErrorBox {
public:
    ~SignalExitReport() override {
        if (installed_ && &platform::ErrorBox::current() == this)
            platform::ErrorBox::install(previous_);
    }

    bool started() const { return installed_; }

    void start(int signal) {
        previous_ = &platform::ErrorBox::current();
        showBox_ = signal == SIGINT && displayPresent();
        installed_ = true;
        platform::ErrorBox::install(this);
    }

    void show(const std::string& boxText) override {
        std::fprintf(stderr, "trelvino: %s\n", boxText.c_str());
        std::fflush(stderr);
        if (showBox_)
            previous_->show(boxText);
    }

private:
    platform::ErrorBox* previous_ = nullptr;
    bool showBox_ = false;
    bool installed_ = false;
};

} // namespace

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
    auto signals = std::make_unique<platform::TerminationSignals>([&windows, report](int signal) {
        if (report->started()) {
            // Once more while the exit is under way (a box of the exit still
            // open): every loop ends now, that box's too.
            QCoreApplication::exit(0);
            return;
        }
        report->start(signal);
        closeOnSignal(windows);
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
