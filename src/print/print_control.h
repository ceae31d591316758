// What bounds a printout that runs off the window thread: the time the
// print server has to answer, the user's Abbrechen, and the end of the
// window that started it.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>

#include "print/toolkit_gate.h"

namespace trelvino::print {

using PrintClock = std::chrono::steady_clock;

// The time a printout may take, from the first request to the server's
// confirmation of the document, whatever the server sends meanwhile; a
// server that has not answered by then is given up.
inline constexpr std::chrono::seconds printBound{15};
// The time a job's check or cancellation may take after a failure; once a
// job may exist, it is the last part of the printout's own time.
inline constexpr std::chrono::seconds jobCheckBound{3};

struct PrintControl {
    // Set by another thread: every wait of the printout ends within a
    // quarter of a second, and a job already created is cancelled.
    std::atomic<bool> cancelled{false};
    PrintClock::time_point deadline = PrintClock::now() + printBound;
    // Kept back from the deadline, once a job may exist, to check the job
    // (or find and cancel it) before a failure is reported; and the time
    // the cancellation of a job may take after Abbrechen.
    PrintClock::duration checkTime = jobCheckBound;
    // Runs on the printing thread once the server has created the job.
    std::function<void(int job)> jobCreated;
    // The printout's way into the toolkit; a printout that finds it closed
    // ends as cancelled. Never closed for a printout on the program's own
    // thread.
    ToolkitGate toolkit;
};

} // namespace trelvino::print
