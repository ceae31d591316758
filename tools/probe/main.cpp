// trelvino-probe: runs probe commands from standard input, one answer line
// per command line, for scripted checks of the number and tool code.
#include <cstdio>
#include <string>

#include "numbers/separator.h"
#include "probe_commands.h"

int main() {
    trelvino::probe::ProbeState state;
    state.separator = trelvino::numbers::userDecimalSeparator();
    const auto run = [&state](const std::string& line) {
        const std::string out = trelvino::probe::runProbeCommand(state, line) + '\n';
        std::fwrite(out.data(), 1, out.size(), stdout);
        std::fflush(stdout);
    };
    std::string line;
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
        if (c == '\n') {
            run(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    if (!line.empty()) // a last line without its line break
        run(line);
    return 0;
}
