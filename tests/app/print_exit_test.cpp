// The program ends while a printout hangs: the exit saves and ends within
// seconds, and the printing thread, still waiting for its server, never
// touches the toolkit again once the application object is gone (no
// fonts, no PDF writer, no message), however late the server answers. Its
// own program: the test ends the application object, which the other
// window tests share.
#include <QApplication>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/main_window.h"
#include "platform/error_box.h"
#include "recording_error_box.h"
#include "settings/ini_file.h"
#include "test_print_server.h"

using namespace std::chrono_literals;
using trelvino::test::TestPrintServer;

namespace {

// Qt's messages from any thread, kept from the moment it is installed.
std::mutex messagesMutex;
std::vector<std::string> messages;

void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    const std::lock_guard lock(messagesMutex);
    messages.push_back(text.toStdString());
}

} // namespace

TEST(PrintAtExit, AHungPrintoutNeverTouchesTheToolkitOnceTheApplicationIsGone) {
    TestPrintServer server(TestPrintServer::Answer::SlowDescription);
    qputenv("CUPS_SERVER", QByteArray::fromStdString(server.address()));
    static int argc = 1;
    static char name[] = "trelvino_print_exit_tests";
    static char* argv[] = {name, nullptr};
    auto application = std::make_unique<QApplication>(argc, argv);
    trelvino::test::RecordingErrorBox box;
    trelvino::platform::ErrorBox::install(&box);
    const auto settings = trelvino::settings::settingsPath();
    std::filesystem::remove(settings);

    auto program = std::make_unique<trelvino::app::Application>(',');
    trelvino::app::TfrmMain* main = program->windows().frmMain;
    program->start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    main->PageControl->setCurrentIndex(1);
    main->mnuProgrammDrucken->trigger();
    // The printer named, its settings read; its description comes a byte
    // at a time, which keeps the printout in the middle of a request.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.waitForDescription(0ms); }, 10000));

    const auto began = std::chrono::steady_clock::now();
    program->finish();
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_LT(took, 5s) << "the exit took "
                        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count()
                        << " ms";
    EXPECT_TRUE(std::filesystem::exists(settings)) << "the exit saved nothing";
    program.reset();
    trelvino::platform::ErrorBox::install(nullptr);
    application.reset();

    // Now the description arrives in full: the printout goes on after the
    // application object, and must end without the toolkit.
    qInstallMessageHandler(keepMessage);
    server.release();
    EXPECT_TRUE(server.waitForClientsGone(10s)) << "the printout did not end";
    EXPECT_EQ(server.requests().back(), "GET /printers/Langsam.ppd") << "it went on printing";
    qInstallMessageHandler(nullptr);
    const std::lock_guard lock(messagesMutex);
    EXPECT_EQ(messages, std::vector<std::string>());
    EXPECT_EQ(box.texts, std::vector<std::string>());
    std::filesystem::remove(settings);
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
