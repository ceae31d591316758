// Printing from the window, through the printer module beside the tests,
// to a print server inside the test process: the printout's end reaches
// the window by itself, and while a printout waits nothing but its two
// one-shot timers wakes the window.
#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include "app_fixture.h"
#include "test_print_server.h"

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
