// A print server inside the test's own process, on a port of 127.0.0.1,
// answering the program's printouts as the test chooses: not at all, that
// no default printer is chosen, or naming a printer and then handing out
// its printer description one byte at a time (a server that keeps a
// connection busy that way is never given up by the program) until the
// test releases the rest.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace trelvino::test {

class TestPrintServer {
public:
    enum class Answer { Silent, NoDefaultPrinter, SlowDescription };

    explicit TestPrintServer(Answer answer);
    ~TestPrintServer();
    TestPrintServer(const TestPrintServer&) = delete;
    TestPrintServer& operator=(const TestPrintServer&) = delete;

    // "127.0.0.1:PORT", for CUPS_SERVER.
    const std::string& address() const { return address_; }
    void answer(Answer answer);

    // What the clients asked, in order: "IPP 0x400b" for an IPP operation,
    // "GET /printers/NAME.ppd" for a file.
    std::vector<std::string> requests();
    // Waits until the printer description is being handed out.
    bool waitForDescription(std::chrono::milliseconds bound);
    // Hands out the rest of the description.
    void release();
    // Waits until every client has closed its connection.
    bool waitForClientsGone(std::chrono::milliseconds bound);

private:
    void listen();
    void serve(int connection);
    bool handle(int connection, const std::string& head, const std::string& body);
    void trickle(int connection);

    int listener_ = -1;
    std::string address_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Answer answer_;
    bool stopping_ = false;
    bool describing_ = false;
    bool released_ = false;
    int clients_ = 0;
    std::vector<std::string> requests_;
    std::vector<int> connections_;
    std::vector<std::thread> threads_;
    std::thread listening_;
};

// One server for every printout of the test process, named by CUPS_SERVER
// from its first use on: a printing thread keeps asking the server it
// asked first.
TestPrintServer& printServer();

} // namespace trelvino::test
