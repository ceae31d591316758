// Time and peak memory of the settings file's two big moments, the read at
// the first activation and the save at exit, on large files: 1, 20 and 50 MB
// of empty lines, of short key lines or of long lines, each followed by the
// program's own sections. Each case runs in a child process of its own, so
// that its peak memory (ru_maxrss) is its alone; the figure given is that
// peak less the peak of a child that reads nothing. The child's CPU time
// (user and system, read and save together, file writing included) is
// given beside the wall-clock times, as it depends less on the machine's
// load.
//
//   ini_bench FOLDER [RUNS] [MB...]   median of RUNS runs (default 3);
//                                     sizes default to 1 20 50
// INI_BENCH_KINDS=02 (for example) runs only the first and third kind.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "settings/ini_file.h"
#include "settings/window_state.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;
namespace ini = trelvino::settings;

constexpr std::size_t megabyte = 1024 * 1024;

const char ownSections[] = "[Optionen]\r\nTooltips=1\r\nOnTop=0\r\n[Fenster]\r\nSpeichern=0\r\n"
                           "[Motorzug]\r\nSpeichern=1\r\nRumpfbreite=62,5\r\n";

struct Kind {
    const char* name;
    std::string line; // repeated until the file has its size
    const char* heading;
};

const Kind kinds[] = {
    {"empty lines", "\r\n", ""},
    {"short key lines", "k=1\r\n", "[Motorzug]\r\n"},
    {"long lines (64 KiB)", "; " + std::string(65536 - 4, 'x') + "\r\n", ""},
};

void makeFile(const fs::path& file, const Kind& kind, std::size_t megabytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << kind.heading;
    std::string block;
    while (block.size() + kind.line.size() <= megabyte)
        block += kind.line;
    std::size_t written = 0;
    while (written + block.size() <= megabytes * megabyte) {
        out << block;
        written += block.size();
    }
    out << ownSections;
}

struct Sample {
    double readSeconds = 0, saveSeconds = 0, cpuSeconds = 0, peakMegabytes = 0;
};

double seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// In the child: the first activation's read, then the exit's save; the two
// times go back through the pipe.
void runCase(const fs::path& file, int pipeEnd, bool work) {
    double times[2] = {0, 0};
    if (work) {
        auto start = Clock::now();
        const ini::WindowState state =
            ini::readWindowState(ini::IniDocument::load(file), ',', 100, 100);
        times[0] = seconds(start);
        start = Clock::now();
        ini::updateIniFile(file, [&state](ini::IniDocument& document) {
            ini::WindowState saved = state;
            for (const char* tool : {"Motorzug", "Spritmix", "Verbrauch"})
                saved.set(tool, "Speichern", true);
            ini::writeWindowState(document, saved, true, ',');
        });
        times[1] = seconds(start);
    }
    if (::write(pipeEnd, times, sizeof times) != sizeof times)
        std::_Exit(3);
    std::_Exit(0);
}

Sample measureOnce(const fs::path& file, bool work) {
    int ends[2];
    if (::pipe(ends) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        runCase(file, ends[1], work);
    }
    ::close(ends[1]);
    double times[2] = {0, 0};
    const bool got = ::read(ends[0], times, sizeof times) == sizeof times;
    ::close(ends[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "case on %s failed\n", file.c_str());
        std::exit(1);
    }
    const auto cpu = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
    };
    return {times[0], times[1], cpu(usage.ru_utime) + cpu(usage.ru_stime),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ini_bench FOLDER [RUNS] [MB...]\n");
        return 2;
    }
    const fs::path folder = argv[1];
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    std::vector<std::size_t> sizes;
    for (int i = 3; i < argc; ++i)
        sizes.push_back(static_cast<std::size_t>(std::atoi(argv[i])));
    if (sizes.empty())
        sizes = {1, 20, 50};
    fs::create_directories(folder);
    const fs::path file = folder / "Trelvino.ini";
    makeFile(file, kinds[0], 0);
    const double floor = measureOnce(file, false).peakMegabytes;

    std::printf("| file                       |   MB | read s | save s |  CPU s | peak MB above an "
                "idle child |\n");
    std::printf("|----------------------------|-----:|-------:|-------:|-------:|------------------"
                "----------:|\n");
    const char* only = std::getenv("INI_BENCH_KINDS");
    for (const Kind& kind : kinds) {
        if (only && !std::strchr(only, static_cast<char>('0' + (&kind - kinds))))
            continue;
        for (const std::size_t size : sizes) {
            std::vector<double> read, save, cpu, peak;
            for (int run = 0; run < runs; ++run) {
                makeFile(file, kind, size); // the save changes it
                const Sample s = measureOnce(file, true);
                read.push_back(s.readSeconds);
                save.push_back(s.saveSeconds);
                cpu.push_back(s.cpuSeconds);
                peak.push_back(s.peakMegabytes - floor);
            }
            std::printf("| %-26s | %4zu | %6.3f | %6.3f | %6.3f | %27.1f |\n", kind.name, size,
                        median(read), median(save), median(cpu), median(peak));
            std::fflush(stdout);
        }
    }
    fs::remove(file);
    return 0;
}
