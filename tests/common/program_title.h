// The program's version and title as the build makes them from the
// project's version (project(VERSION) in the top-level CMakeLists.txt, the
// one place that holds it), for the tests that expect the title where it
// shows: the main window, the about box and the printed page.
#pragma once

#include <string>

namespace trelvino::test {

// "1.3.6", say.
const std::string& programVersion();
// "Trelvino v" and the version.
const std::string& programTitle();

} // namespace trelvino::test
