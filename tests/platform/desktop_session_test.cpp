// What the program does about the desktop session around it: a missing
// session bus is declared absent (so that nothing launches one that would
// outlive the program), and a lost display connection runs the handler on
// the window thread, once, whichever thread met it.
#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "case_name.h"
#include "platform/display_lost.h"
#include "platform/session_bus.h"

using namespace trelvino;

namespace {

// Sets or unsets an environment variable for one test, and puts it back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedVariable() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct BusCase {
    const char* name;
    const char* address;  // DBUS_SESSION_BUS_ADDRESS, nullptr: unset
    bool runtimeDir;      // XDG_RUNTIME_DIR set
    bool busSocket;       // a socket "bus" listens in it
    const char* expected; // the address afterwards, nullptr: unset
};

class MissingBus : public testing::TestWithParam<BusCase> {};

TEST_P(MissingBus, IsDeclaredOnlyWhenNoneIsNamedOrListening) {
    const BusCase& c = GetParam();
    char folder[] = "/tmp/trelvino-bus.XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string socketPath = std::string(folder) + "/bus";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (c.busSocket) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    {
        const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", c.address);
        const ScopedVariable runtime("XDG_RUNTIME_DIR", c.runtimeDir ? folder : nullptr);
        EXPECT_EQ(platform::declareMissingSessionBus(), c.expected && !c.address);
        const char* now = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        if (c.expected) {
            ASSERT_NE(now, nullptr);
            EXPECT_STREQ(now, c.expected);
        } else {
            EXPECT_EQ(now, nullptr);
        }
    }
    ::close(listener);
    ::unlink(socketPath.c_str());
    ::rmdir(folder);
}

INSTANTIATE_TEST_SUITE_P(
    SessionBus, MissingBus,
    testing::Values(BusCase{"a named bus stands", "unix:path=/run/bus", true, false,
                            "unix:path=/run/bus"},
                    BusCase{"a bus in the runtime folder is found", nullptr, true, true, nullptr},
                    BusCase{"no bus in the runtime folder", nullptr, true, false, "disabled:"},
                    BusCase{"no runtime folder", nullptr, false, false, "disabled:"}),
    test::CaseName());

TEST(DisplayLost, TheToolkitsWordsForALostConnection) {
    EXPECT_TRUE(
        platform::saysDisplayLost("The Wayland connection broke. Did the Wayland compositor die?"));
    EXPECT_TRUE(platform::saysDisplayLost(
        "The Wayland connection experienced a fatal error: Protokollfehler"));
    EXPECT_TRUE(
        platform::saysDisplayLost("The X11 connection broke (error 1). Did the X11 server die?"));
    EXPECT_FALSE(platform::saysDisplayLost("QXcbConnection: XCB error: 3 (BadWindow)"));
    EXPECT_FALSE(platform::saysDisplayLost("Wayland does not support QWindow::requestActivate()"));
}

TEST(DisplayLost, TheHandlerRunsOnceOnTheWindowThreadWhicheverThreadMetIt) {
    std::atomic<int> runs = 0;
    std::atomic<bool> onWindowThread = false;
    platform::onDisplayLost([&] {
        ++runs;
        onWindowThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    });
    qWarning("An ordinary warning");
    EXPECT_EQ(runs, 0);
    // The reading thread meets it first and waits until the window thread
    // has run the handler; the window thread then meets it too.
    std::atomic<bool> reported = false;
    std::thread reader([&reported] {
        qWarning("The Wayland connection broke. Did the Wayland compositor die?");
        reported = true;
    });
    while (!reported)
        QCoreApplication::processEvents();
    reader.join();
    qWarning("The Wayland connection broke. Did the Wayland compositor die?");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(onWindowThread);
    platform::onDisplayLost(nullptr);
}

} // namespace
