// Bounded connections to the print server. Connecting is tried in short
// slices until the deadline (a server that takes the connection and never
// answers, or a stopped one whose socket still queues connections, hang
// without them); every wait for an answer asks keepWaiting each quarter of
// a second whether to go on.
#include "print/cups_connection.h"

#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

#include "numbers/translation.h"
#include "print/printer_error.h"

namespace trelvino::print {

namespace {

constexpr auto connectSlice = std::chrono::milliseconds(250);
constexpr double waitSlice = 0.25; // seconds
constexpr int usualPort = 631;

// Why the server refused a connection at once, in the system's words
// ("Connection refused", "No such file or directory" for a socket that is
// not there): libcups gives no dependable reason for it, so the first
// address is tried once more, without waiting.
std::string refusalReason(http_addrlist_t* addresses) {
    int error = 0;
    for (http_addrlist_t* address = addresses; address && !error; address = address->next) {
        const int fd =
            socket(httpAddrFamily(&address->addr), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            error = errno;
            break;
        }
        if (connect(fd, &address->addr.addr,
                    static_cast<socklen_t>(httpAddrLength(&address->addr))) < 0) {
            error = errno;
            // The answer to a connection in progress, given a moment.
            pollfd wait{fd, POLLOUT, 0};
            socklen_t size = sizeof error;
            if (error == EINPROGRESS && poll(&wait, 1, 100) == 1)
                getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
            else if (error == EINPROGRESS)
                error = 0;
        }
        close(fd);
    }
    return error ? std::strerror(error) : text::translate("Drucken", "keine Verbindung");
}

} // namespace

std::string printServerName() {
    const std::string server = cupsServer();
    if (server.starts_with('/') || ippPort() == usualPort)
        return server;
    return server + ":" + std::to_string(ippPort());
}

CupsConnection::CupsConnection(PrintClock::time_point deadline, const std::atomic<bool>* cancelled)
    : deadline_(deadline), cancelled_(cancelled), host_(cupsServer()), server_(printServerName()),
      boundSeconds_(std::max<long>(
          1, std::chrono::round<std::chrono::seconds>(deadline - PrintClock::now()).count())) {
    const std::string port = std::to_string(ippPort());
    http_addrlist_t* addresses = httpAddrGetList(host_.c_str(), AF_UNSPEC, port.c_str());
    if (!addresses)
        throw PrinterError(unreachable(cupsLastErrorString()));
    while (!http_) {
        if (cancelled_ && cancelled_->load()) {
            httpAddrFreeList(addresses);
            throw PrintCancelled();
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - PrintClock::now());
        if (left.count() <= 0) {
            httpAddrFreeList(addresses);
            throw PrinterError(silence());
        }
        const auto slice = std::min(left, connectSlice);
        const auto tried = PrintClock::now();
        http_ = httpConnect2(host_.c_str(), ippPort(), addresses, AF_UNSPEC, cupsEncryption(), 1,
                             static_cast<int>(slice.count()), nullptr);
        // A try that ends well before its slice was refused, not kept waiting.
        if (!http_ && PrintClock::now() - tried < slice / 2) {
            const std::string reason = refusalReason(addresses);
            httpAddrFreeList(addresses);
            throw PrinterError(unreachable(reason));
        }
    }
    httpAddrFreeList(addresses);
    httpSetTimeout(http_, waitSlice, &CupsConnection::keepWaiting, this);
}

CupsConnection::~CupsConnection() {
    httpClose(http_);
}

int CupsConnection::keepWaiting(http_t*, void* data) {
    auto* self = static_cast<CupsConnection*>(data);
    if (self->cancelled_ && self->cancelled_->load()) {
        self->cancelledSeen_ = true;
        return 0;
    }
    if (PrintClock::now() >= self->deadline_) {
        self->timedOut_ = true;
        return 0;
    }
    return 1;
}

void CupsConnection::throwIfGivenUp() const {
    if (cancelledSeen_)
        throw PrintCancelled();
    if (timedOut_)
        throw PrinterError(silence());
}

std::string CupsConnection::unreachable(const std::string& reason) const {
    return text::substitute(
        text::translate("Drucken", "Der Druckdienst „%1“ ist nicht erreichbar: %2"),
        {server_, reason});
}

std::string CupsConnection::silence() const {
    return text::substitute(
        text::translate("Drucken", "Der Druckdienst „%1“ antwortet nicht: keine Antwort nach %2 s"),
        {server_, std::to_string(boundSeconds_)});
}

} // namespace trelvino::print
