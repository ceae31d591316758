// A termination signal ends the program as Programm > Beenden does: the
// main window closes and the windows go in their order, the options dialog
// saving the settings on the way out; before the first activation the
// settings file is left alone; an error of that save is reported on
// standard error.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/application.h"
#include "app/main_window.h"
#include "app/motorzug_page.h"
#include "app/session_end.h"
#include "platform/error_box.h"
#include "platform/termination_signals.h"
#include "recording_error_box.h"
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

// An error box that, like a user's box open at that moment, has the
// process receive SIGTERM while it is shown (once), then runs a modal loop
// of its own as the message box does.
class SignalInBox : public platform::ErrorBox {
public:
    void show(const std::string& text) override {
        texts.push_back(text);
        if (texts.size() == 1)
            std::raise(SIGTERM);
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    }
    std::vector<std::string> texts;
};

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
    test::RecordingErrorBox box;
    SignalInBox signalInBox;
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

// A field that is no number at a signal: the save writes what it can, and
// its error goes to standard error, never into a box that would hold the
// exit up.
TEST_F(SessionEnd, ASaveErrorAtASignalGoesToStandardError) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        ::testing::internal::CaptureStderr();
        const std::string saved = settingsAfter([signal](app::TfrmMain* main) {
            main->tabMotorzug->edtSpantwinkel->clear();
            std::raise(signal);
        });
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "trelvino: '' ist kein g\xC3\xBCltiger Gleitkommawert.\n")
            << "signal " << signal;
        EXPECT_NE(saved.find("Rumpfbreite=64\r\n"), std::string::npos) << saved;
        EXPECT_EQ(saved.find("Spantwinkel"), std::string::npos) << saved;
    }
    EXPECT_TRUE(box.texts.empty());
}

TEST_F(SessionEnd, ASignalBeforeTheFirstActivationLeavesTheSettingsFileAlone) {
    const std::string before = "[Motorzug]\r\nRumpfbreite=77\r\n";
    std::ofstream(settings::settingsPath(), std::ios::binary) << before;
    app::Application program(',');
    const auto handling = app::endSessionLikeTheUser(program.windows());
    // The signal arrives while the message loop runs, before the window
    // has ever been shown.
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    QTimer::singleShot(2000, [] { QCoreApplication::exit(1); }); // a safety net
    EXPECT_EQ(QApplication::exec(), 0);
    program.finish();
    EXPECT_EQ(readFile(settings::settingsPath()), before);
}

// An overflow box at the first activation is open when the signal comes:
// the activation still finishes, and the exit saves what it applied.
TEST_F(SessionEnd, ASignalDuringAnErrorBoxOfTheActivationStillSaves) {
    std::ofstream(settings::settingsPath(), std::ios::binary)
        << "[Verbrauch]\r\nSpeichern=1\r\nHubraum2=2E308\r\nDrehzahl1=1234\r\n";
    platform::ErrorBox::install(&signalInBox);
    app::Application program(',');
    const auto handling = app::endSessionLikeTheUser(program.windows());
    program.start();
    QTimer::singleShot(2000, [] { QCoreApplication::exit(1); }); // a safety net
    EXPECT_EQ(QApplication::exec(), 0);
    program.finish();
    EXPECT_FALSE(signalInBox.texts.empty());
    const std::string saved = readFile(settings::settingsPath());
    EXPECT_NE(saved.find("Drehzahl1=1234\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Kraftstoff1=Methanol\r\n"), std::string::npos) << "written anew";
}
