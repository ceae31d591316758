// The test print server: one thread takes the connections, one thread per
// connection reads its HTTP requests (with a length or in chunks) and
// answers them; the IPP messages are read and written with libcups' own
// functions.
#include "test_print_server.h"

#include <cups/cups.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace trelvino::test {

namespace {

// Plays a print server on the loopback interface, so that tests can hold a client in chosen
// situations: no answer, a slow printer description, or a working printer with jobs. The listening
// thread accepts connections and starts a thread for each, which cuts requests out of the byte
// stream, has them handled and sends the answers. Tests set the behaviour and wait for events from
// their own threads. One mutex guards the shared jobs, request log, paces and flags, and one
// condition variable announces changes to them. It is released around socket traffic, so a stalled
// client does not block the others.
constexpr const char* printerName = "Langsam";
// The gap between two bytes of a slow answer, and also the timeout of the waits that a release
// cuts short.
constexpr auto tricklePause = std::chrono::milliseconds(100);
// Ids rise from here. Zero is never given out, which lets job(0) mean the newest job.
constexpr int firstJob = 41;

// Appends what has arrived, blocking until there is something. False covers both a closed
// connection and an error; callers treat the two alike.
bool receive(int connection, std::string& into) {
    char buffer[4096];
    const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0)
        return false;
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
}

// send may take only part of the data, so the loop goes on with the rest. MSG_NOSIGNAL turns a
// vanished client into a false result, where SIGPIPE would end the test program.
bool sendAll(int connection, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = send(connection, data.data(), data.size(), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A header's value, or "" ("Name: value" on a line of its own).
std::string field(const std::string& head, const std::string& name) {
    // Starting at the first line end skips the request line.
    for (std::size_t at = head.find("\r\n"); at != std::string::npos;
         at = head.find("\r\n", at + 2)) {
        const std::size_t line = at + 2;
        // The colon must follow the name directly, so "Content" does not match "Content-Length".
        // The length check comes first and keeps the index within the head.
        if (head.size() > line + name.size() && head[line + name.size()] == ':' &&
            strncasecmp(head.c_str() + line, name.c_str(), name.size()) == 0) {
            std::size_t value = line + name.size() + 1;
            while (value < head.size() && head[value] == ' ')
                ++value;
            return head.substr(value, head.find("\r\n", value) - value);
        }
    }
    return "";
}

// Refers to the body without copying it, so the body must outlive the reading.
struct IppSource {
    const std::string& data;
    std::size_t at = 0;
};

// Read callback for ippReadIO. The position never passes the end, so the subtraction cannot wrap,
// and at the end of the data the result is 0.
ssize_t readIpp(void* context, ipp_uchar_t* buffer, std::size_t bytes) {
    auto* source = static_cast<IppSource*>(context);
    const std::size_t n = std::min(bytes, source->data.size() - source->at);
    source->data.copy(reinterpret_cast<char*>(buffer), n, source->at);
    source->at += n;
    return static_cast<ssize_t>(n);
}

// Write callback for ippWriteIO; the context is the string that collects the encoded message.
ssize_t writeIpp(void* context, ipp_uchar_t* buffer, std::size_t bytes) {
    static_cast<std::string*>(context)->append(reinterpret_cast<const char*>(buffer), bytes);
    return static_cast<ssize_t>(bytes);
}

// A body sent in chunks, up to its last (empty) one; false when the client
// went first.
bool receiveChunked(int connection, std::string& buffer, std::string& body) {
    for (;;) {
        std::size_t line;
        // The buffer may already hold part of the body, or all of it, from reading the head; more
        // is received only when it runs short.
        while ((line = buffer.find("\r\n")) == std::string::npos)
            if (!receive(connection, buffer))
                return false;
        // The size is hexadecimal and the conversion stops at the line end: "1a" means 26 bytes.
        const std::size_t size = std::strtoul(buffer.c_str(), nullptr, 16);
        buffer.erase(0, line + 2);
        // The two extra bytes are the line end that follows a chunk's data. It is removed below
        // but not added to the body.
        while (buffer.size() < size + 2)
            if (!receive(connection, buffer))
                return false;
        body.append(buffer, 0, size);
        buffer.erase(0, size + 2);
        // Tested after the erase, so the empty chunk's closing line end is gone too and the buffer
        // starts at the next request.
        if (size == 0)
            return true;
    }
}

// The connection stays open after an answer, so the client needs the exact length to know where
// the body ends.
std::string reply(const char* status, const char* type, const std::string& body) {
    return std::string("HTTP/1.1 ") + status + "\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// A printer description that names A4, long enough to be handed out for
// minutes one byte at a time.
std::string description() {
    std::string ppd = "*PPD-Adobe: \"4.3\"\n*DefaultPageSize: A4\n";
    // At one byte per tenth of a second, 4096 bytes take about 410 seconds, nearly seven minutes.
    while (ppd.size() < 4096)
        ppd += "*% Seite\n";
    return ppd;
}

} // namespace

TestPrintServer::TestPrintServer(Answer answer) : answer_(answer) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Loopback only, and the port is left at zero so that the system picks a free one. getsockname
    // then writes the chosen port back into address, which is why address_ is built after it.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("the test print server cannot listen");
    address_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    // Started last, when the socket listens and the address is known; a failure above throws
    // before there is a thread to join.
    listening_ = std::thread([this] { listen(); });
}

TestPrintServer::~TestPrintServer() {
    {
        // Shutting the connections down wakes threads blocked in recv, and the notification wakes
        // those pacing an answer. The descriptors are left for serve to close. The lock must be
        // gone before the joins, since the threads need it to finish.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        for (const int connection : connections_)
            shutdown(connection, SHUT_RDWR);
        changed_.notify_all();
    }
    // The listening thread goes first: after that no thread is added to threads_, so the loop
    // below can walk it without the lock.
    listening_.join();
    for (std::thread& thread : threads_)
        thread.join();
    // Closed last because the listening thread polls it until it ends.
    close(listener_);
}

// Starts a new situation: the request log, the paces and an earlier release are forgotten, while
// the jobs and open connections stay. A connection picks up the new answer with its next request.
void TestPrintServer::answer(Answer answer) {
    const std::lock_guard lock(mutex_);
    answer_ = answer;
    describing_ = false;
    released_ = false;
    requests_.clear();
    paces_.clear();
}

// Applies to one answer, as deliver removes the entry when it uses it. A second call for the same
// operation before that replaces the first.
void TestPrintServer::pace(int operation, Pace pace, std::chrono::milliseconds hold) {
    const std::lock_guard lock(mutex_);
    paces_[operation] = Paced{pace, hold};
}

bool TestPrintServer::waitForRequest(int operation, std::chrono::milliseconds bound) {
    char name[16];
    // Must match the form in which handle logs a request, for example "IPP 0x0005" for operation
    // 5. A request already in the log satisfies the wait at once.
    std::snprintf(name, sizeof name, "IPP 0x%04x", static_cast<unsigned>(operation));
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, bound, [&] {
        return std::find(requests_.begin(), requests_.end(), name) != requests_.end();
    });
}

int TestPrintServer::addJob(Job job) {
    const std::lock_guard lock(mutex_);
    // The id passed in is overwritten. New ids follow the last job's, so the list stays in
    // ascending order and its last entry is the newest.
    job.id = jobs_.empty() ? firstJob : jobs_.back().id + 1;
    jobs_.push_back(job);
    return job.id;
}

TestPrintServer::Job TestPrintServer::job(int id) {
    const std::lock_guard lock(mutex_);
    // Returns a copy, so the caller can read it without the lock. An unknown id, or an empty list,
    // gives a default Job.
    if (id == 0)
        return jobs_.empty() ? Job{} : jobs_.back();
    const auto found =
        std::find_if(jobs_.begin(), jobs_.end(), [id](const Job& job) { return job.id == id; });
    return found == jobs_.end() ? Job{} : *found;
}

// Waits for exactly this state; a job that has already moved on to a later one does not count.
bool TestPrintServer::waitForJobState(int id, int state, std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, bound, [&] {
        return std::any_of(jobs_.begin(), jobs_.end(),
                           [&](const Job& job) { return job.id == id && job.state == state; });
    });
}

std::vector<std::string> TestPrintServer::requests() {
    const std::lock_guard lock(mutex_);
    return requests_;
}

// True once trickle has sent the description's head, so the client is then in the middle of
// reading the body.
bool TestPrintServer::waitForDescription(std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, bound, [this] { return describing_; });
}

// Lets slow and held answers go out in full. The flag stays set until answer() resets it, so later
// ones are not slowed either.
void TestPrintServer::release() {
    const std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
}

// Returns at once when no client is connected. A client counts from its acceptance until serve has
// closed the connection.
bool TestPrintServer::waitForClientsGone(std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, bound, [this] { return clients_ == 0; });
}

void TestPrintServer::listen() {
    for (;;) {
        pollfd wait{listener_, POLLIN, 0};
        // The timeout makes the thread look at stopping_ ten times a second even when no client
        // comes.
        poll(&wait, 1, 100);
        // Held from the check through to the new thread. The destructor therefore either finds the
        // connection in connections_ and shuts it down, or has set stopping_ before it is
        // accepted.
        const std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        if (!(wait.revents & POLLIN))
            continue;
        const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        connections_.push_back(connection);
        ++clients_;
        threads_.emplace_back([this, connection] { serve(connection); });
    }
}

void TestPrintServer::serve(int connection) {
    // Outlives a single request, because one receive can bring the end of a request together with
    // the start of the next.
    std::string buffer;
    bool open = true;
    while (open) {
        std::size_t end;
        while (open && (end = buffer.find("\r\n\r\n")) == std::string::npos)
            open = receive(connection, buffer);
        if (!open)
            break;
        const std::string head = buffer.substr(0, end + 4);
        buffer.erase(0, end + 4);
        Answer answer;
        {
            const std::lock_guard lock(mutex_);
            // Copied so that the lock is not held while the body is received.
            answer = answer_;
        }
        if (answer == Answer::Silent) {
            // Reads and discards until the client gives up or the destructor shuts the connection
            // down; nothing is sent back.
            while (receive(connection, buffer)) {
            }
            break;
        }
        // Such a client holds its body back until it gets this interim answer, so it has to go out
        // before the body is read.
        if (strcasecmp(field(head, "Expect").c_str(), "100-continue") == 0)
            sendAll(connection, "HTTP/1.1 100 Continue\r\n\r\n");
        std::string body;
        if (strcasecmp(field(head, "Transfer-Encoding").c_str(), "chunked") == 0) {
            open = receiveChunked(connection, buffer, body);
        } else {
            // Without the header the text is empty and the length 0, which gives an empty body.
            const std::size_t length =
                std::strtoul(field(head, "Content-Length").c_str(), nullptr, 10);
            while (open && buffer.size() < length)
                open = receive(connection, buffer);
            body = buffer.substr(0, length);
            buffer.erase(0, std::min(length, buffer.size()));
        }
        // A request whose body broke off is not handled, and so not logged either.
        open = open && handle(connection, head, body);
    }
    // Erasing and closing under one lock keeps the destructor from shutting down a descriptor that
    // is closed and perhaps already in use again. The notification serves waitForClientsGone.
    const std::lock_guard lock(mutex_);
    std::erase(connections_, connection);
    close(connection);
    --clients_;
    changed_.notify_all();
}

// Returns whether the connection may go on. The path lies between the first space and " HTTP/":
// "GET /printers/Langsam.ppd HTTP/1.1" gives "/printers/Langsam.ppd".
bool TestPrintServer::handle(int connection, const std::string& head, const std::string& body) {
    const std::string path =
        head.substr(head.find(' ') + 1, head.find(" HTTP/") - head.find(' ') - 1);
    Answer answer;
    {
        const std::lock_guard lock(mutex_);
        answer = answer_;
    }
    if (head.starts_with("GET ")) {
        {
            const std::lock_guard lock(mutex_);
            requests_.push_back("GET " + path);
        }
        // True is returned even when the trickle broke off; the next receive in serve then finds
        // the connection closed.
        if (answer == Answer::SlowDescription && path.ends_with(".ppd")) {
            trickle(connection);
            return true;
        }
        if (answer == Answer::Printer && path.ends_with(".ppd"))
            return sendAll(connection, reply("200 OK", "text/plain", description()));
        return sendAll(connection, reply("404 Not Found", "text/plain", ""));
    }
    ipp_t* request = ippNew();
    IppSource source{body};
    // IPP_STATE_DATA means the attributes were read to their end; document data behind them stays
    // unread in the body. With anything else the connection is dropped without an answer.
    if (ippReadIO(&source, readIpp, 1, nullptr, request) != IPP_STATE_DATA) {
        ippDelete(request);
        return false;
    }
    const ipp_op_t operation = ippGetOperation(request);
    const bool printer = answer == Answer::Printer;
    // These two queries get the same answer in both modes. Other operations start out as "not
    // found", and answerAsPrinter replaces that status when the server acts as a full printer.
    const bool knowsPrinter =
        (answer == Answer::SlowDescription || printer) &&
        (operation == IPP_OP_CUPS_GET_DEFAULT || operation == IPP_OP_GET_PRINTER_ATTRIBUTES);
    ipp_t* response = ippNew();
    int minor = 0;
    const int major = ippGetVersion(request, &minor);
    // The client matches an answer to its request by the id, so it is echoed along with the
    // version.
    ippSetVersion(response, major, minor);
    ippSetRequestId(response, ippGetRequestId(request));
    ippSetStatusCode(response, knowsPrinter ? IPP_STATUS_OK : IPP_STATUS_ERROR_NOT_FOUND);
    // IPP wants the charset and then the language as the first attributes of a message, so these
    // two stay ahead of the others.
    ippAddString(response, IPP_TAG_OPERATION, IPP_TAG_CHARSET, "attributes-charset", nullptr,
                 "utf-8");
    ippAddString(response, IPP_TAG_OPERATION, IPP_TAG_LANGUAGE, "attributes-natural-language",
                 nullptr, "de");
    if (knowsPrinter) {
        const std::string uri = "ipp://" + address_ + "/printers/" + printerName;
        ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, printerName);
        ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr,
                     uri.c_str());
        ippAddInteger(response, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
        ippAddBoolean(response, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
    } else if (printer) {
        answerAsPrinter(request, response);
    }
    // Counted once it has taken effect: a job asked for is there.
    {
        char name[16];
        std::snprintf(name, sizeof name, "IPP 0x%04x", static_cast<unsigned>(operation));
        // Logged before the answer goes out, so waitForRequest can succeed while deliver still
        // holds that answer back.
        const std::lock_guard lock(mutex_);
        requests_.emplace_back(name);
        changed_.notify_all();
    }
    std::string encoded;
    // ippWriteIO goes by the message's state, and IDLE makes it begin with the header.
    ippSetState(response, IPP_STATE_IDLE);
    ippWriteIO(&encoded, writeIpp, 1, nullptr, response);
    ippDelete(response);
    ippDelete(request);
    // The HTTP status is 200 even for a refused operation; the refusal is in the IPP status inside
    // the body.
    return deliver(connection, reply("200 OK", "application/ipp", encoded), operation);
}

void TestPrintServer::answerAsPrinter(ipp_t* request, ipp_t* response) {
    // Finds the attribute whatever its type; a missing one reads as an empty string.
    const auto text = [&](const char* name) {
        ipp_attribute_t* attr = ippFindAttribute(request, name, IPP_TAG_ZERO);
        return std::string(attr ? ippGetString(attr, 0, nullptr) : "");
    };
    ipp_attribute_t* id = ippFindAttribute(request, "job-id", IPP_TAG_INTEGER);
    // Held to the end of the method, since job points into jobs_ and describe reads from it.
    const std::lock_guard lock(mutex_);
    // A request without a job id matches no job and is treated like one with an unknown id.
    const auto job = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& known) {
        return id && known.id == ippGetInteger(id, 0);
    });
    // In IPP's numbering canceled, aborted and completed are the highest states, so one comparison
    // covers every finished job.
    const bool ended = job != jobs_.end() && job->state >= IPP_JSTATE_CANCELED;
    const auto describe = [&](const Job& which) {
        ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", which.id);
        ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state", which.state);
        ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "number-of-documents",
                      which.documents);
        ippAddString(response, IPP_TAG_JOB, IPP_TAG_NAME, "job-name", nullptr, which.name.c_str());
        ippAddString(response, IPP_TAG_JOB, IPP_TAG_NAME, "job-originating-user-name", nullptr,
                     which.user.c_str());
        ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "time-at-creation",
                      static_cast<int>(which.created));
    };
    // Replaces the "not found" set by handle; the branches below put an error in its place where
    // needed.
    ippSetStatusCode(response, IPP_STATUS_OK);
    switch (ippGetOperation(request)) {
    case IPP_OP_CREATE_JOB: {
        const std::string name = text("job-name");
        // Numbered the same way as in addJob. The job waits as pending with no document until
        // Send-Document arrives. Adding it can invalidate the iterator job, so the new entry is
        // reached through back().
        jobs_.push_back(Job{jobs_.empty() ? firstJob : jobs_.back().id + 1, IPP_JSTATE_PENDING, 0,
                            name.empty() ? "Untitled" : name, text("requesting-user-name"),
                            std::time(nullptr)});
        describe(jobs_.back());
        break;
    }
    case IPP_OP_SEND_DOCUMENT:
        // A document is taken just once per job: the first one completes it, and a later one is
        // refused like one for a canceled job.
        if (job == jobs_.end() || ended) {
            ippSetStatusCode(response, IPP_STATUS_ERROR_NOT_POSSIBLE);
            break;
        }
        // Printed as soon as it is there.
        job->documents = 1;
        job->state = IPP_JSTATE_COMPLETED;
        describe(*job);
        break;
    case IPP_OP_GET_JOB_ATTRIBUTES:
        if (job == jobs_.end())
            ippSetStatusCode(response, IPP_STATUS_ERROR_NOT_FOUND);
        else
            describe(*job);
        break;
    case IPP_OP_CANCEL_JOB:
        if (job == jobs_.end())
            ippSetStatusCode(response, IPP_STATUS_ERROR_NOT_FOUND);
        else if (ended)
            ippSetStatusCode(response, IPP_STATUS_ERROR_NOT_POSSIBLE);
        else
            job->state = IPP_JSTATE_CANCELED;
        break;
    case IPP_OP_GET_JOBS:
        // Finished jobs are left out, so the list can be empty with the status still OK.
        for (const Job& queued : jobs_)
            if (queued.state < IPP_JSTATE_CANCELED) {
                describe(queued);
                // Closes the job's group; without it the attributes of several jobs would run
                // together into one.
                ippAddSeparator(response);
            }
        break;
    default:
        // Sending a job and its document in a single operation ends here too, so a client has to
        // create the job first and then send the document.
        ippSetStatusCode(response, IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED);
    }
    // Wakes waitForJobState; the waiters look at the jobs once this method gives up the lock.
    changed_.notify_all();
}

// The answer at once, or as the test paced the operation's next one.
bool TestPrintServer::deliver(int connection, const std::string& answer, int operation) {
    std::unique_lock lock(mutex_);
    const auto paced = paces_.find(operation);
    if (paced == paces_.end()) {
        // Sending can block, so it happens without the lock, here and in the loop below.
        lock.unlock();
        return sendAll(connection, answer);
    }
    // Copied before the entry is erased. Erasing it now lets the next answer to this operation go
    // out at once.
    const Paced how = paced->second;
    paces_.erase(paced);
    const auto stop = [this] { return released_ || stopping_; };
    std::size_t sent = 0;
    // A held answer sends nothing until its time is up or the test releases it, and then goes out
    // whole. The other pace sends a byte after each timeout until a release ends the wait.
    if (how.pace == Pace::Held)
        changed_.wait_for(lock, how.hold, stop);
    else
        while (sent < answer.size() && !changed_.wait_for(lock, tricklePause, stop)) {
            lock.unlock();
            const bool ok = sendAll(connection, std::string_view(answer).substr(sent, 1));
            lock.lock();
            if (!ok)
                return false;
            ++sent;
        }
    // False makes serve close the connection with the answer unfinished.
    if (stopping_)
        return false;
    lock.unlock();
    // Sends what the loop left over: the whole answer after a hold, nothing when it was already
    // trickled to the end.
    return sendAll(connection, std::string_view(answer).substr(sent));
}

// The description's head at once, then a byte every tenth of a second
// until the test releases the rest.
void TestPrintServer::trickle(int connection) {
    const std::string ppd = description();
    const std::string full = reply("200 OK", "text/plain", ppd);
    // The head is what reply put in front of the body, so its size is the difference of the two.
    const std::size_t headSize = full.size() - ppd.size();
    if (!sendAll(connection, std::string_view(full).substr(0, headSize)))
        return;
    std::size_t sent = headSize;
    std::unique_lock lock(mutex_);
    // Set after the head has been sent, so a test woken by waitForDescription knows the client
    // already has it.
    describing_ = true;
    changed_.notify_all();
    while (!changed_.wait_for(lock, tricklePause, [this] { return released_ || stopping_; })) {
        // With a byte missing the client cannot finish reading, however long the test takes, until
        // release() is called.
        if (sent + 1 == full.size())
            continue; // the last byte waits for the release
        lock.unlock();
        const bool ok = sendAll(connection, std::string_view(full).substr(sent, 1));
        lock.lock();
        if (!ok)
            return;
        ++sent;
    }
    if (stopping_)
        return;
    lock.unlock();
    // At least the last byte is still to come here, so the description is completed by the
    // release.
    sendAll(connection, std::string_view(full).substr(sent));
}

// Started at the first call and shared by later ones. It is never deleted, so its destructor does
// not run at program exit. CUPS_SERVER points libcups to this address, so the first call must come
// before libcups picks its server.
TestPrintServer& printServer() {
    static TestPrintServer* const server = [] {
        auto* started = new TestPrintServer(TestPrintServer::Answer::Silent);
        setenv("CUPS_SERVER", started->address().c_str(), 1);
        return started;
    }();
    return *server;
}

} // namespace trelvino::test
