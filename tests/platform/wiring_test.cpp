// The wiring: a handler connected through any of its functions runs inside
// the guard; its error goes to the box and the program goes on.
#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <thread>

#include "numbers/errors.h"
#include "platform/error_box.h"
#include "platform/wiring.h"
#include "recording_error_box.h"

using namespace trelvino;

namespace {

// Connects the handler to a fresh sender owned by `owner` and returns what
// sets the sender off once.
using Wire = std::function<std::function<void()>(QWidget* owner, platform::Handler handler)>;

// One table lists the ways to wire a handler, and one loop puts each through the same test:
// connect a handler that counts and throws, set it off twice, then compare the texts the recording
// box received. Each Wire hides its sender behind a closure, so the loop need not know whether a
// signal, a timer, a thread or a direct call is at work. The box is installed before anything
// fires. A separate test covers a queued call whose object is destroyed first.
struct Case {
    const char* name;
    Wire wire;
};

const Case cases[] = {
    {"button click",
     [](QWidget* owner, platform::Handler handler) {
         auto* button = new QPushButton(owner);
         platform::onClick(button, owner, std::move(handler));
         return std::function<void()>([button] { button->click(); });
     }},
    {"menu command",
     [](QWidget* owner, platform::Handler handler) {
         auto* action = new QAction(owner);
         platform::onTriggered(action, owner, std::move(handler));
         return std::function<void()>([action] { action->trigger(); });
     }},
    {"timer tick",
     [](QWidget* owner, platform::Handler handler) {
         auto* timer = new QTimer(owner);
         timer->setSingleShot(true);
         platform::onTimeout(timer, owner, std::move(handler));
         return std::function<void()>([timer] {
             // Even a timeout of 0 fires from the event loop, not from start. A single-shot timer
             // is inactive once it has fired, which ends the wait.
             timer->start(0);
             EXPECT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }));
         });
     }},
    {"signal with arguments (page change)",
     [](QWidget* owner, platform::Handler handler) {
         auto* pages = new QTabWidget(owner);
         pages->addTab(new QWidget, QStringLiteral("eins"));
         pages->addTab(new QWidget, QStringLiteral("zwei"));
         // Connected after the pages are added: the first addTab already changes the current page,
         // from none to 0, and would count as a run.
         platform::onSignal(pages, &QTabWidget::currentChanged, owner, std::move(handler));
         // Switches between 0 and 1, because setting the page that is already current emits no
         // signal.
         return std::function<void()>(
             [pages] { pages->setCurrentIndex(1 - pages->currentIndex()); });
     }},
    {"call queued from another thread",
     [](QWidget* owner, platform::Handler handler) {
         return std::function<void()>([owner, handler] {
             bool ran = false;
             std::thread([&] {
                 platform::onQueuedCall(owner, [&ran, handler] {
                     // Set before the handler runs, since the handler throws in this test; placed
                     // after it, the flag would stay false and the wait would run out.
                     ran = true;
                     handler();
                 });
             }).join();
             EXPECT_FALSE(ran) << "runs from the event loop, not at once";
             EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran; }));
         });
     }},
    {"event override",
     [](QWidget*, platform::Handler handler) {
         // There is no sender here, so the owner goes unused and the guard is entered directly.
         return std::function<void()>([handler] { platform::onEvent(handler); });
     }},
};

} // namespace

TEST(Wiring, AnErrorInAWiredHandlerGoesToTheBoxAndTheProgramGoesOn) {
    test::RecordingErrorBox box;
    platform::ErrorBox::install(&box);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box.texts.clear();
        // A new owner for each case; its end takes the sender and the connection with it.
        QWidget owner;
        int runs = 0;
        const auto fire = c.wire(&owner, [&runs] {
            ++runs;
            throw numbers::Error("Ende.");
        });
        fire(); // returns: the error ended the handler alone
        fire();
        EXPECT_EQ(runs, 2) << "the connection outlives the error";
        EXPECT_EQ(box.texts, (std::vector<std::string>{"Ende.", "Ende."}));
    }
    // The box is a local variable, so its pointer must not stay installed after the test returns.
    platform::ErrorBox::install(nullptr);
}

TEST(Wiring, ACallQueuedForAnObjectThatIsGoneNeverRuns) {
    bool ran = false;
    {
        QObject context;
        // The join makes sure the call is queued while the context still lives; the context then
        // goes before any event has been processed.
        std::thread([&] { platform::onQueuedCall(&context, [&ran] { ran = true; }); }).join();
    }
    // Lets the event loop run; without this the flag would be false even if the call were still
    // pending.
    QTest::qWait(50);
    EXPECT_FALSE(ran);
}
