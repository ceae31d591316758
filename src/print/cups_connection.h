// A connection to the print server whose every wait is bounded: connecting
// and each answer end at a deadline, or at once when the printout is
// cancelled, and then tell which of the two it was.
#pragma once

#include <atomic>
#include <string>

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

    // After a request failed: throws PrintCancelled or the server's silence
    // when a wait ended for one of them; returns otherwise.
    void throwIfGivenUp() const;
    bool timedOut() const { return timedOut_; }
    bool cancelled() const { return cancelledSeen_; }

    // "Der Druckdienst „S“ ist nicht erreichbar: <reason>", in the user's language.
    std::string unreachable(const std::string& reason) const;
    // "Der Druckdienst „S“ antwortet nicht: keine Antwort nach N s".
    std::string silence() const;

private:
    static int keepWaiting(_http_s* http, void* self);

    PrintClock::time_point deadline_;
    const std::atomic<bool>* cancelled_;
    std::string host_;
    std::string server_; // as the user knows it: with its port where not the usual
    _http_s* http_ = nullptr;
    long boundSeconds_;
    bool timedOut_ = false;
    bool cancelledSeen_ = false;
};

} // namespace trelvino::print
