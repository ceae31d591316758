// The version comes from the build (TRELVINO_VERSION), given to this file
// alone, so that a new version rebuilds only it.
#include "program_title.h"

namespace trelvino::test {

const std::string& programVersion() {
    static const std::string version = TRELVINO_VERSION;
    return version;
}

const std::string& programTitle() {
    static const std::string title = "Trelvino v" + programVersion();
    return title;
}

} // namespace trelvino::test
