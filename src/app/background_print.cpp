// The printing thread and the window's side of it. The thread owns the
// run's state together with the window (a shared pointer) and touches no
// widget; the window looks at the state every few milliseconds.
#include "app/background_print.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/error_box.h"
#include "platform/wiring.h"
#include "print/default_printer.h"
#include "print/printer_error.h"

namespace trelvino::app {

namespace {
constexpr int pollMs = 20;
constexpr int progressWidth = 240;
// The window gives up on a printing thread that has not ended well after
// the print's own bound (a name lookup the thread cannot cut short).
constexpr int windowBoundMs =
    static_cast<int>((print::printBound + print::jobCheckBound).count()) * 1000 + 3000;
// At the program's end, the time a printout has to cancel its job.
constexpr auto exitWait = std::chrono::milliseconds(2500);
} // namespace

struct BackgroundPrint::Run {
    print::PrintControl control;
    std::atomic<bool> done{false};
    std::string error;         // written by the thread before done
    bool cancelFailed = false; // cancelled, but its job may still print
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

namespace {
bool overdue(const std::chrono::steady_clock::time_point started) {
    return std::chrono::steady_clock::now() - started >= std::chrono::milliseconds(windowBoundMs);
}
} // namespace

BackgroundPrint::BackgroundPrint(QWidget* window)
    : QObject(window), window_(window), progress_(new QDialog(window)), poll_(new QTimer(this)) {
    progress_->setObjectName(QStringLiteral("frmDrucken"));
    progress_->setWindowTitle(platform::applicationTitle());
    progress_->setModal(false);
    auto* layout = new QVBoxLayout(progress_);
    auto* label = new QLabel(QStringLiteral("Drucke …"), progress_);
    label->setObjectName(QStringLiteral("lblDrucken"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    progress_->setMinimumWidth(progressWidth);
    btnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), progress_);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    layout->addWidget(btnAbbrechen, 0, Qt::AlignHCenter);
    platform::onClick(btnAbbrechen, this, [this] { cancel(); });
    // Escape and the window's close button cancel as well.
    platform::onSignal(progress_, &QDialog::rejected, this, [this] { cancel(); });
    poll_->setInterval(pollMs);
    platform::onTimeout(poll_, this, [this] { poll(); });
}

BackgroundPrint::~BackgroundPrint() {
    if (run_) {
        run_->control.cancelled = true;
        cancelled_.push_back(run_);
    }
    const auto until = std::chrono::steady_clock::now() + exitWait;
    for (const auto& run : cancelled_)
        while (!run->done && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
}

void BackgroundPrint::start(const print::MixTableTexts& texts, char separator) {
    if (run_) {
        progress_->show();
        progress_->raise();
        progress_->activateWindow();
        return;
    }
    run_ = std::make_shared<Run>();
    std::thread([run = run_, texts, separator] {
        try {
            print::printOnDefaultPrinter(texts, separator, run->control);
        } catch (const print::PrintCancelled&) {
        } catch (const print::CancelFailed& e) {
            run->error = e.what();
            run->cancelFailed = true;
        } catch (const std::exception& e) {
            run->error = e.what();
        } catch (...) {
            run->error = "Unbekannter Fehler";
        }
        run->done = true;
    }).detach();
    window_->setCursor(Qt::BusyCursor);
    poll_->start();
}

void BackgroundPrint::poll() {
    pollCancelled();
    if (!run_) {
        if (cancelled_.empty())
            poll_->stop();
        return;
    }
    if (run_->done) {
        const std::string error = run_->error;
        end();
        if (!error.empty())
            platform::reportError(error);
        return;
    }
    if (overdue(run_->started)) {
        run_->control.cancelled = true;
        end();
        platform::reportError("Der Druckdienst antwortet nicht: keine Antwort nach " +
                              std::to_string(windowBoundMs / 1000) + " s");
        return;
    }
    if (std::chrono::steady_clock::now() - run_->started >=
            std::chrono::milliseconds(progressDelayMs) &&
        !progress_->isVisible())
        progress_->show();
}

// A cancelled printout still removes its job; the user hears of it only
// when that fails and the job may still print.
void BackgroundPrint::pollCancelled() {
    std::vector<std::string> errors;
    std::erase_if(cancelled_, [&errors](const std::shared_ptr<Run>& run) {
        if (run->done && run->cancelFailed)
            errors.push_back(run->error);
        return run->done || overdue(run->started);
    });
    // The box waits for the user while the timer goes on polling.
    for (const std::string& error : errors)
        platform::reportError(error);
}

void BackgroundPrint::cancel() {
    if (!run_)
        return;
    run_->control.cancelled = true;
    cancelled_.push_back(run_);
    end();
}

void BackgroundPrint::end() {
    run_.reset(); // the thread keeps its own share
    if (cancelled_.empty())
        poll_->stop();
    window_->unsetCursor();
    progress_->hide();
}

} // namespace trelvino::app
