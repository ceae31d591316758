// The printing thread and the window's side of it. The thread owns the
// run's state together with the window (a shared pointer) and touches no
// widget; it tells the window of its end by a queued call, through the
// run's gate into the toolkit, which the window closes when it goes.
#include "app/background_print.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "numbers/errors.h"
#include "numbers/translation.h"
#include "platform/error_box.h"
#include "platform/frame.h"
#include "platform/wayland_frame.h"
#include "platform/window.h"
#include "platform/wiring.h"
#include "print/default_printer.h"
#include "print/printer_error.h"

namespace trelvino::app {

namespace {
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
    std::string error;         // written by the thread before it ends
    bool cancelFailed = false; // cancelled, but its job may still print
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

    // The thread's last step.
    void markEnded() {
        const std::lock_guard lock(mutex_);
        ended_ = true;
        endedChanged_.notify_all();
    }
    void waitForEnd(const std::chrono::steady_clock::time_point until) {
        std::unique_lock lock(mutex_);
        endedChanged_.wait_until(lock, until, [this] { return ended_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable endedChanged_;
    bool ended_ = false;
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

bool overdue(const std::chrono::steady_clock::time_point started) {
    return std::chrono::steady_clock::now() - started >= std::chrono::milliseconds(windowBoundMs);
}
} // namespace

BackgroundPrint::BackgroundPrint(QWidget* window)
    : QObject(window), window_(window),
      // Closed by its button, Escape or the close box; never minimised or
      // maximised.
      progress_(new QDialog(window, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                        Qt::CustomizeWindowHint)),
      progressDelay_(new QTimer(this)), bound_(new QTimer(this)) {
    progress_->setObjectName(QStringLiteral("frmDrucken"));
    progress_->setWindowTitle(platform::applicationTitle());
    progress_->setModal(false);
    auto* layout = new QVBoxLayout(progress_);
    auto* label = new QLabel(QCoreApplication::translate("BackgroundPrint", "Drucke …"), progress_);
    label->setObjectName(QStringLiteral("lblDrucken"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    progress_->setMinimumWidth(progressWidth);
    btnAbbrechen =
        new QPushButton(QCoreApplication::translate("BackgroundPrint", "Abbrechen"), progress_);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    layout->addWidget(btnAbbrechen, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    platform::frameForWayland(progress_);
    platform::onClick(btnAbbrechen, this, [this] { cancel(); });
    // Escape and the window's close button cancel as well.
    platform::onSignal(progress_, &QDialog::rejected, this, [this] { cancel(); });
    progressDelay_->setSingleShot(true);
    progressDelay_->setInterval(progressDelayMs);
    platform::onTimeout(progressDelay_, this, [this] { showProgress(); });
    bound_->setSingleShot(true);
    bound_->setInterval(windowBoundMs);
    platform::onTimeout(bound_, this, [this] { giveUp(); });
}

BackgroundPrint::~BackgroundPrint() {
    if (run_) {
        run_->control.cancelled = true;
        cancelled_.push_back(run_);
    }
    const auto until = std::chrono::steady_clock::now() + exitWait;
    for (const auto& run : cancelled_)
        run->waitForEnd(until);
    // A page being drawn is finished first; a thread that still waits for
    // its server after that is refused the toolkit and never wakes the
    // window, which is gone.
    for (const auto& run : cancelled_)
        run->control.toolkit.close();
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
    printThreads().run([run = run_, texts, separator, window = this] {
        try {
            print::printOnDefaultPrinter(texts, separator, run->control);
        } catch (const print::PrintCancelled&) {
        } catch (const print::CancelFailed& e) {
            run->error = e.what();
            run->cancelFailed = true;
        } catch (const std::exception& e) {
            run->error = e.what();
        } catch (...) {
            run->error = numbers::unknownErrorMessage();
        }
        run->control.toolkit.runIfOpen(
            [&] { platform::onQueuedCall(window, [window, run] { window->ended(run); }); });
        run->markEnded();
    });
    window_->setCursor(Qt::BusyCursor);
    progressDelay_->start();
    bound_->start();
}

void BackgroundPrint::ended(const std::shared_ptr<Run>& run) {
    if (run == run_) {
        const std::string error = run->error;
        end();
        if (!error.empty())
            platform::reportError(error);
        return;
    }
    // A cancelled printout still removes its job; the user hears of it only
    // when that fails and the job may still print, and not once the window
    // has given up on it.
    std::erase(cancelled_, run);
    if (run->cancelFailed && !overdue(run->started))
        platform::reportError(run->error);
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

void BackgroundPrint::giveUp() {
    if (!run_)
        return;
    cancel();
    platform::reportError(text::substitute(
        text::translate("BackgroundPrint",
                        "Der Druckdienst antwortet nicht: keine Antwort nach %1 s"),
        {std::to_string(windowBoundMs / 1000)}));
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
    progressDelay_->stop();
    bound_->stop();
    window_->unsetCursor();
    progress_->hide();
}

} // namespace trelvino::app
