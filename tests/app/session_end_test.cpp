// A termination signal ends the program as Programm > Beenden does: the
// main window closes and the windows go in their order, the options dialog
// saving the settings on the way out; before the first activation the
// settings file is left alone.
#include <QElapsedTimer>
#include <QLineEdit>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/application.h"
#include "app/main_window.h"
#include "app/motorzug_page.h"
#include "app/session_end.h"
#include "platform/error_box.h"
#include "platform/termination_signals.h"
#include "settings/ini_file.h"
#include <QTest>
#include <gtest/gtest.h>

using namespace trelvino;

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the event loop until the condition holds (at most 2 s).
template <typename Condition> bool processUntil(Condition condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

class SessionEnd : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ErrorBox::install(&box);
        std::filesystem::remove(settings::settingsPath());
    }
    void TearDown() override {
        std::filesystem::remove(settings::settingsPath());
        platform::ErrorBox::install(nullptr);
    }
    platform::RecordingErrorBox box;
};

} // namespace

// Starts with the thrust-line values saved, types a width, ends the way
// given and returns the settings file the exit left.
template <typename End> std::string settingsAfter(End end) {
    std::ofstream(settings::settingsPath(), std::ios::binary)
        << "[Motorzug]\r\nSpeichern=1\r\nRumpfbreite=50\r\n";
    app::Application program(',');
    const auto handling = app::endSessionLikeTheUser(program.windows());
    app::TfrmMain* main = program.windows().frmMain;
    program.start();
    EXPECT_TRUE(QTest::qWaitForWindowActive(main));
    QApplication::processEvents();
    platform::Edit* width = main->tabMotorzug->edtRumpfbreite;
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("64"));
    end(main);
    EXPECT_TRUE(processUntil([&] { return !main->isVisible(); }));
    program.finish(); // what the program's end runs once the loop has ended
    return readFile(settings::settingsPath());
}

TEST_F(SessionEnd, EachTerminationSignalLeavesTheFileThatBeendenLeaves) {
    const std::string beenden =
        settingsAfter([](app::TfrmMain* main) { main->mnuProgrammBeendenClick(); });
    ASSERT_NE(beenden.find("Rumpfbreite=64\r\n"), std::string::npos) << beenden;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        EXPECT_EQ(settingsAfter([signal](app::TfrmMain*) { std::raise(signal); }), beenden)
            << "signal " << signal;
    EXPECT_TRUE(box.texts.empty());
}

TEST_F(SessionEnd, ASignalBeforeTheFirstActivationLeavesTheSettingsFileAlone) {
    const std::string before = "[Motorzug]\r\nRumpfbreite=77\r\n";
    std::ofstream(settings::settingsPath(), std::ios::binary) << before;
    app::Application program(',');
    const auto handling = app::endSessionLikeTheUser(program.windows());
    std::raise(SIGTERM);
    QApplication::processEvents();
    program.finish();
    EXPECT_EQ(readFile(settings::settingsPath()), before);
}
