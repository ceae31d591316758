// A print server inside the test's own process, on a port of 127.0.0.1,
// answering the program's printouts as the test chooses: not at all, that
// no default printer is chosen, naming a printer and then handing out its
// printer description one byte at a time until the test releases the
// rest, or as a printer that takes jobs, prints each as soon as it has its
// document, and answers one request the test names late: held for a while
// or a byte each tenth of a second. Every wait of the server ends by
// itself, at the latest when the test releases it or the server goes.
#pragma once

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct _ipp_s ipp_t;

namespace trelvino::test {

class TestPrintServer {
public:
    enum class Answer { Silent, NoDefaultPrinter, SlowDescription, Printer };
    // How the next answer to an IPP operation goes out: the request itself
    // takes effect at once.
    enum class Pace { Held, Trickled };

    // A job of the printer's, with IPP's numbers for its state.
    struct Job {
        int id = 0;
        int state = 0;
        int documents = 0;
        std::string name;
        std::string user;
        std::time_t created = 0;
    };

    explicit TestPrintServer(Answer answer);
    ~TestPrintServer();
    TestPrintServer(const TestPrintServer&) = delete;
    TestPrintServer& operator=(const TestPrintServer&) = delete;

    // "127.0.0.1:PORT", for CUPS_SERVER.
    const std::string& address() const { return address_; }
    // Also forgets the requests and paces of the printouts before.
    void answer(Answer answer);
    // The next answer to the operation (IPP's number): held for `hold`, or
    // trickled out.
    void pace(int operation, Pace pace, std::chrono::milliseconds hold = {});
    // Waits until the operation has been asked since answer() and has
    // taken effect.
    bool waitForRequest(int operation, std::chrono::milliseconds bound);
    // A job of someone else's, or of an earlier printout, in the queue;
    // returns its number.
    int addJob(Job job);
    // The job by its number (id 0: none); the newest by 0.
    Job job(int id);
    Job newestJob() { return job(0); }
    // Waits until the job is in the state.
    bool waitForJobState(int id, int state, std::chrono::milliseconds bound);

    // What the clients asked, in order: "IPP 0x400b" for an IPP operation,
    // "GET /printers/NAME.ppd" for a file.
    std::vector<std::string> requests();
    // Waits until the printer description is being handed out.
    bool waitForDescription(std::chrono::milliseconds bound);
    // Hands out the rest of the description, and of every answer held or
    // trickled.
    void release();
    // Waits until every client has closed its connection.
    bool waitForClientsGone(std::chrono::milliseconds bound);

private:
    void listen();
    void serve(int connection);
    bool handle(int connection, const std::string& head, const std::string& body);
    void trickle(int connection);
    // The printer's answer to an IPP request, its effect on the jobs made.
    void answerAsPrinter(ipp_t* request, ipp_t* response);
    bool deliver(int connection, const std::string& answer, int operation);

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
    struct Paced {
        Pace pace;
        std::chrono::milliseconds hold;
    };
    std::map<int, Paced> paces_;
    std::vector<Job> jobs_;
    std::vector<int> connections_;
    std::vector<std::thread> threads_;
    std::thread listening_;
};

// One server for every printout of the test process, named by CUPS_SERVER
// from its first use on: a printing thread keeps asking the server it
// asked first.
TestPrintServer& printServer();

} // namespace trelvino::test
