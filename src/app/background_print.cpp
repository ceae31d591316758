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
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/error_box.h"
#include "platform/frame.h"
#include "platform/wayland_frame.h"
#include "platform/window.h"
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

// The printing threads. One that has printed waits for the next printout
// rather than ending: a thread's fonts are its own, and a fresh thread
// would load them again for every page. A printout that finds every
// thread busy (one still waits for a server) gets a new one.
class PrintThreads {
public:
    void run(std::function<void()> task) {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        if (idle_ > 0) {
            --idle_;
            wake_.notify_one();
        } else {
            std::thread([this] { serve(); }).detach();
        }
    }

private:
    void serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return !tasks_.empty(); });
            const std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task();
            lock.lock();
            ++idle_;
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    int idle_ = 0; // threads waiting that no task has been promised to
};

// Never destroyed: its threads wait on it until the program ends.
PrintThreads& printThreads() {
    static auto* threads = new PrintThreads;
    return *threads;
}

bool ranFor(const std::chrono::steady_clock::time_point started, const int ms) {
    return std::chrono::steady_clock::now() - started >= std::chrono::milliseconds(ms);
}

bool overdue(const std::chrono::steady_clock::time_point started) {
    return ranFor(started, windowBoundMs);
}
} // namespace

BackgroundPrint::BackgroundPrint(QWidget* window)
    : QObject(window), window_(window),
      // Closed by its button, Escape or the close box; never minimised or
      // maximised.
      progress_(new QDialog(window, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                        Qt::CustomizeWindowHint)),
      poll_(new QTimer(this)) {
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
    layout->setSizeConstraint(QLayout::SetFixedSize);
    platform::frameForWayland(progress_);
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
        if (!progress_->isVisible())
            showProgress();
        progress_->raise();
        progress_->activateWindow();
        return;
    }
    run_ = std::make_shared<Run>();
    printThreads().run([run = run_, texts, separator] {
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
    });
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
    if (ranFor(run_->started, progressDelayMs) && !progress_->isVisible())
        showProgress();
}

void BackgroundPrint::showProgress() {
    // Centred on the window each time it shows, by the outer sizes.
    progress_->adjustSize();
    platform::placeFrame(progress_, [this] {
        return platform::centredIn(platform::outerFrame(window_),
                                   platform::outerFrame(progress_).size());
    });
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
