// Termination signals and the session manager's save request.
#include "app/session_end.h"

#include <QGuiApplication>
#include <QSessionManager>

#include "app/main_window.h"
#include "dialogs/options_dialog.h"
#include "platform/termination_signals.h"
#include "platform/wiring.h"

namespace trelvino::app {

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
    auto signals =
        std::make_unique<platform::TerminationSignals>([&windows](int) { closeOnSignal(windows); });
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
