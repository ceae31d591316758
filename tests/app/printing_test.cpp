// Printing from the window, through the printer module beside the tests,
// to a print server inside the test process: the printout's end reaches
// the window by itself, and while a printout waits nothing but its two
// one-shot timers wakes the window. Against a printer that answers late:
// Abbrechen leaves no job of the program's queued and tells the truth
// about a job already printed, and a printout ends by its deadline however
// the server sends its answers, never reporting a printed job as failed.
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <ctime>
#include <cups/cups.h>
#include <future>
#include <thread>

#include "app_fixture.h"
#include "case_name.h"
#include "print/default_printer.h"
#include "print/module_place.h"
#include "print/printer_error.h"
#include "test_print_server.h"

using namespace std::chrono_literals;
using trelvino::test::printServer;
using trelvino::test::TestPrintServer;

namespace {

// Counts the ticks of every timer of the window.
class TimerTicks : public QObject {
public:
    explicit TimerTicks(QWidget* window) {
        for (QTimer* timer : window->findChildren<QTimer*>())
            timer->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer)
            ++count;
        return false;
    }
};

} // namespace

class Printing : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        main->PageControl->setCurrentIndex(1);
        QApplication::processEvents();
    }
    QDialog* progress() const { return main->findChild<QDialog*>("frmDrucken"); }
};

TEST_F(Printing, ThePrintoutsEndReachesTheWindowWithItsError) {
    printServer().answer(TestPrintServer::Answer::NoDefaultPrinter);
    main->mnuProgrammDrucken->trigger();
    EXPECT_EQ(main->cursor().shape(), Qt::BusyCursor);
    // The first printout of the process loads the printer module as well.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !box.texts.empty(); }, 10000));
    EXPECT_EQ(box.texts, std::vector<std::string>{"Zur Zeit ist kein Standard-Drucker gewählt."});
    EXPECT_EQ(main->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(progress()->isVisible());
    // The window is free for the next printout.
    main->mnuProgrammDrucken->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return box.texts.size() == 2; }, 10000));
    EXPECT_EQ(box.texts.back(), "Zur Zeit ist kein Standard-Drucker gewählt.");
}

// A second of waiting for a silent server: one tick, the one that shows
// the progress window; Abbrechen frees the window at once, without a word.
TEST_F(Printing, WhileAPrintoutWaitsOnlyItsOneShotTimersWakeTheWindow) {
    printServer().answer(TestPrintServer::Answer::Silent);
    const TimerTicks ticks(main);
    main->mnuProgrammDrucken->trigger();
    QTest::qWait(1000);
    EXPECT_TRUE(progress()->isVisible());
    EXPECT_EQ(ticks.count, 1);
    progress()->findChild<QPushButton*>("btnAbbrechen")->click();
    EXPECT_FALSE(progress()->isVisible());
    EXPECT_EQ(main->cursor().shape(), Qt::ArrowCursor);
    QTest::qWait(500); // the thread ends its cancelled printout meanwhile
    EXPECT_TRUE(box.texts.empty());
}

// Abbrechen while the printer holds an answer back: the program's job is
// cancelled once its number is known, found in the queue where it never is,
// and a job the printer has already printed is named in the box. Jobs in
// the queue that are not the printout's stay: another user's, one holding
// a document, one made a minute before, each under the same name.
struct LateAbbrechenCase {
    const char* name;
    ipp_op_t held;     // the operation whose answer the printer holds back
    int holdMs;        // for how long
    int abbrechenAtMs; // Escape this long after the printer has the request
    ipp_jstate_t jobEndsAs;
    const char* box; // what the error box says, %1 the job's number; "" nothing
};

void PrintTo(const LateAbbrechenCase& c, std::ostream* os) {
    *os << c.name;
}

class LateAbbrechen : public AppTest, public ::testing::WithParamInterface<LateAbbrechenCase> {
protected:
    void SetUp() override {
        AppTest::SetUp();
        main->PageControl->setCurrentIndex(1);
        QApplication::processEvents();
    }
    void TearDown() override {
        printServer().release();
        AppTest::TearDown();
    }
};

TEST_P(LateAbbrechen, LeavesNoJobQueuedAndTellsWhatPrints) {
    const LateAbbrechenCase& row = GetParam();
    TestPrintServer& server = printServer();
    server.answer(TestPrintServer::Answer::Printer);
    server.pace(row.held, TestPrintServer::Pace::Held, std::chrono::milliseconds(row.holdMs));
    main->mnuProgrammDrucken->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.waitForRequest(row.held, 0ms); }, 10000));
    const int job = server.newestJob().id;
    // Come meanwhile, so newer than the printout's own.
    const std::time_t now = std::time(nullptr);
    const std::string user = cupsUser();
    const std::vector<int> others{
        server.addJob({0, IPP_JSTATE_PENDING, 0, "Untitled", "gast", now}),
        server.addJob({0, IPP_JSTATE_PENDING, 1, "Untitled", user, now}),
        server.addJob({0, IPP_JSTATE_PENDING, 0, "Untitled", user, now - 60})};
    auto* progress = main->findChild<QDialog*>("frmDrucken");
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress->isVisible(); }, 2000));
    QTest::qWait(row.abbrechenAtMs);
    QTest::keyClick(progress, Qt::Key_Escape);
    EXPECT_FALSE(progress->isVisible()) << "the window waits for the cancellation";

    EXPECT_TRUE(server.waitForJobState(job, row.jobEndsAs, 6s))
        << "job " << job << " ended as " << server.job(job).state;
    const std::string said = *row.box ? QString::fromUtf8(row.box).arg(job).toStdString() : "";
    if (said.empty())
        QTest::qWait(500); // the printing thread ends meanwhile
    else
        EXPECT_TRUE(QTest::qWaitFor([this] { return !box.texts.empty(); }, 6000));
    EXPECT_EQ(box.texts, said.empty() ? std::vector<std::string>{} : std::vector{said});
    for (const int other : others)
        EXPECT_EQ(server.job(other).state, IPP_JSTATE_PENDING) << "job " << other << " was touched";
}

INSTANTIATE_TEST_SUITE_P(
    Printing, LateAbbrechen,
    ::testing::Values(
        LateAbbrechenCase{"while the job is made, its number late: the job is cancelled",
                          IPP_OP_CREATE_JOB, 3000, 1500, IPP_JSTATE_CANCELED, ""},
        LateAbbrechenCase{"while the job is made, its number never comes: found and cancelled",
                          IPP_OP_CREATE_JOB, 20000, 0, IPP_JSTATE_CANCELED, ""},
        LateAbbrechenCase{"once the document is printed, its answer held: the box says so",
                          IPP_OP_SEND_DOCUMENT, 20000, 0, IPP_JSTATE_COMPLETED,
                          "Der Auftrag %1 auf „Langsam“ war schon fertig und wird gedruckt."},
        LateAbbrechenCase{"during the printed job's check: the box says so",
                          IPP_OP_GET_JOB_ATTRIBUTES, 20000, 0, IPP_JSTATE_COMPLETED,
                          "Der Auftrag %1 auf „Langsam“ war schon fertig und wird gedruckt."}),
    trelvino::test::CaseName());

// A printer that sends one answer a byte each tenth of a second: the
// printout ends by its deadline all the same, a job left without its
// number is found and cancelled, and a job the printer has printed is not
// reported as failed. The printout runs as the window's printing thread
// runs it, with a short deadline.
struct TrickledAnswerCase {
    const char* name;
    ipp_op_t trickled;
    const char* error; // %1 the server's address; "" none
    bool makesJob;
    ipp_jstate_t jobEndsAs;
};

void PrintTo(const TrickledAnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class TrickledAnswer : public ::testing::TestWithParam<TrickledAnswerCase> {
protected:
    // Loaded beforehand, so that the seconds the message names are the
    // server's alone.
    static void SetUpTestSuite() {
        trelvino::print::loadPrinterModule(trelvino::print::printerModulePath().toStdString());
    }
};

TEST_P(TrickledAnswer, EndsByTheDeadlineWithTheJobsTruth) {
    const TrickledAnswerCase& row = GetParam();
    TestPrintServer& server = printServer();
    server.answer(TestPrintServer::Answer::Printer);
    server.pace(row.trickled, TestPrintServer::Pace::Trickled);
    const int before = server.newestJob().id;
    constexpr auto bound = 3s;
    trelvino::print::MixTableTexts texts;
    texts.fuel = trelvino::engine::Fuel::Benzin;
    auto control = std::make_shared<trelvino::print::PrintControl>();
    control->deadline = trelvino::print::PrintClock::now() + bound;
    control->checkTime = 1s;
    const auto began = std::chrono::steady_clock::now();
    auto printout = std::async(std::launch::async, [&texts, control] {
        try {
            trelvino::print::printOnDefaultPrinter(texts, ',', *control);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string();
    });
    const bool ended = printout.wait_for(bound + 700ms) == std::future_status::ready;
    const auto took = std::chrono::steady_clock::now() - began;
    server.release(); // an old printout still waiting ends now
    const std::string error = printout.get();
    EXPECT_TRUE(ended) << "the printout took "
                       << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                       << " ms";
    const QString address = QString::fromStdString(server.address());
    EXPECT_EQ(error, *row.error ? QString::fromUtf8(row.error).arg(address).toStdString() : "");
    const TestPrintServer::Job job = server.newestJob();
    if (row.makesJob) {
        ASSERT_GT(job.id, before);
        EXPECT_EQ(job.state, row.jobEndsAs);
    } else {
        EXPECT_EQ(job.id, before) << "a job was made";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Printing, TrickledAnswer,
    ::testing::Values(
        TrickledAnswerCase{"the printer's settings: given up by the deadline",
                           IPP_OP_GET_PRINTER_ATTRIBUTES,
                           "Der Druckdienst „%1“ antwortet nicht: keine Antwort nach 3 s", false,
                           IPP_JSTATE_PENDING},
        // Given up a second early: the last second is the job's check.
        TrickledAnswerCase{"the job's number: given up, the job found and cancelled",
                           IPP_OP_CREATE_JOB,
                           "Der Druckdienst „%1“ antwortet nicht: keine Antwort nach 2 s", true,
                           IPP_JSTATE_CANCELED},
        TrickledAnswerCase{"the document's answer, the job printed: no failure",
                           IPP_OP_SEND_DOCUMENT, "", true, IPP_JSTATE_COMPLETED}),
    trelvino::test::CaseName());
