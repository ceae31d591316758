// A connection to the print server whose every wait is bounded: connecting
// and each answer end at a deadline, or at once when the printout is
// cancelled, and then tell which of the two it was; however the server
// answers, byte by byte too.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "print/print_control.h"
#include "print/printer_error.h"

struct _http_s;

namespace trelvino::print {

// The print server as the user's settings name it (a socket path, a host
// name, host:port).
std::string printServerName();

class CupsConnection {
public:
    // Connects; PrinterError "Der Druckdienst „S“ ist nicht erreichbar: …"
    // when the server refuses or is unknown, "… antwortet nicht …" when the
    // deadline passes first, PrintCancelled when `cancelled` is set first
    // (none: the connection cannot be cancelled).
    CupsConnection(PrintClock::time_point deadline, const std::atomic<bool>* cancelled);
    ~CupsConnection();
    CupsConnection(const CupsConnection&) = delete;
    CupsConnection& operator=(const CupsConnection&) = delete;

    _http_s* http() const { return http_; }
    const std::string& server() const { return server_; }

    // Moves the end of the request under way and of every later one.
    void setDeadline(PrintClock::time_point deadline);
    // While set, a cancellation lets the request under way run on for this
    // long (within the deadline), so that its answer tells what it did on
    // the server; unset, a cancellation ends it at once.
    void finishAfterCancel(std::optional<PrintClock::duration> grace);

    // After a request failed: throws PrintCancelled or the server's silence
    // when a wait ended for one of them; returns otherwise. Once given up,
    // the connection is closed for every later request.
    void throwIfGivenUp() const;
    bool givenUp() const { return timedOut_ || cancelledSeen_; }
    bool timedOut() const { return timedOut_; }
    bool cancelled() const { return cancelledSeen_; }

    // "Der Druckdienst „S“ ist nicht erreichbar: <reason>", in the user's language.
    std::string unreachable(const std::string& reason) const;
    // "Der Druckdienst „S“ antwortet nicht: keine Antwort nach N s".
    std::string silence() const;
    // "keine Antwort nach N s": the bound the connection was opened with,
    // or once it gave up at its deadline, the seconds it waited.
    std::string noAnswer() const;

private:
    // The bound, or once the connection gave up, the seconds it waited.
    long waitedSeconds() const;
    static int keepWaiting(_http_s* http, void* self);
    // The watch's thread: ends the connection at the deadline or at the
    // cancellation, even while the server keeps sending.
    void watch();

    PrintClock::time_point opened_ = PrintClock::now();
    PrintClock::time_point deadline_;
    const std::atomic<bool>* cancelled_;
    std::string host_;
    std::string server_; // as the user knows it: with its port where not the usual
    _http_s* http_ = nullptr;
    long boundSeconds_;
    std::atomic<bool> timedOut_{false};
    std::atomic<bool> cancelledSeen_{false};

    mutable std::mutex mutex_; // the watch's state below
    std::condition_variable changed_;
    std::optional<PrintClock::duration> grace_;
    std::optional<PrintClock::time_point> cancelNoticed_;
    std::optional<PrintClock::time_point> givenUpAt_;
    bool closing_ = false;
    std::thread watch_;
};

} // namespace trelvino::print
