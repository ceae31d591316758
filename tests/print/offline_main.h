// The main() of the Qt print tests: a QGuiApplication on the offscreen
// platform that can never reach a real printer (no CUPS server, no
// destination from the user's environment or options file).
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTemporaryDir>

namespace trelvino::test {

inline int runOffline(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("CUPS_SERVER", (home.path() + "/no-cups.sock").toLocal8Bit());
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace trelvino::test
