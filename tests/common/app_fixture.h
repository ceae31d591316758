// A running program for window tests: the four windows created, the main
// window shown and activated (so the first activation has run), every
// error box recorded.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

#include "app/application.h"
#include "app/main_window.h"
#include "platform/error_box.h"
#include "platform/language.h"
#include "recording_error_box.h"
#include "settings/ini_file.h"

namespace trelvino::test {

class AppTest : public ::testing::Test {
protected:
    explicit AppTest(char separator = ',') : program(separator) {}

    void SetUp() override {
        trelvino::platform::ErrorBox::install(&box);
        // A first start: no settings file beside the program, unless the
        // test gives one.
        writeSettingsFile(settingsFile());
        program.start();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        QApplication::processEvents();
    }
    void TearDown() override {
        program.finish();
        std::filesystem::remove(trelvino::settings::settingsPath());
        trelvino::platform::ErrorBox::install(nullptr);
    }

    virtual std::optional<std::string> settingsFile() const { return std::nullopt; }

    static void writeSettingsFile(const std::optional<std::string>& content) {
        const auto path = trelvino::settings::settingsPath();
        std::filesystem::remove(path);
        if (content) {
            std::ofstream out(path, std::ios::binary);
            out << *content;
        }
    }
    static std::string readSettingsFile() {
        std::ifstream in(trelvino::settings::settingsPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Types into a field as a user does: focus, then real key events.
    static void type(QWidget* field, const QString& keys) {
        field->setFocus();
        QTest::keyClicks(field, keys);
        QApplication::processEvents();
    }
    static void replace(QWidget* field, const QString& keys) {
        field->setFocus();
        static_cast<QLineEdit*>(field)->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, keys);
        QApplication::processEvents();
    }

    RecordingErrorBox box;
    trelvino::app::Application program;
    trelvino::app::TfrmMain* main = program.windows().frmMain;
};

// A language in use from before the windows are made until after they are
// gone; then German again, the language of every other test.
class InLanguage {
public:
    explicit InLanguage(const char* language) {
        trelvino::platform::useLanguage(QString::fromLatin1(language));
    }
    ~InLanguage() { trelvino::platform::useLanguage(QStringLiteral("de")); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

// The running program in English (with the decimal comma the fixture gives).
class EnglishAppTest : private InLanguage, public AppTest {
protected:
    EnglishAppTest() : InLanguage("en") {}
};

} // namespace trelvino::test

// GoogleTest's TEST_F takes the fixture by its plain name.
using trelvino::test::AppTest;
using trelvino::test::EnglishAppTest;
