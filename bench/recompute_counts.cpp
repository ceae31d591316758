// The instructions of one recompute of each tool with its field writes, on
// the real window, for bench/instruction_counts.sh. Run under callgrind
// with --collect-atstart=no: each recompute is collected alone (the input
// change before it is not) over CALLS calls after two uncounted ones, and
// the sum is dumped under the recompute's name. Outside valgrind it runs
// the same calls and counts nothing.
//
//   valgrind --tool=callgrind --collect-atstart=no recompute_counts [CALLS]
#include <valgrind/callgrind.h>

#include <QApplication>
#include <algorithm>
#include <cstdlib>

#include "app/application.h"
#include "app/main_window.h"
#include "app/motorzug_page.h"
#include "app/spritmix_page.h"
#include "app/spritverbrauch_page.h"
#include "bench_window.h"
#include "settings/ini_file.h"

namespace {

using namespace trelvino;

// `prepare(i)` changes the input of call i, `step` is the counted call.
template <typename Prepare, typename Step>
void count(const char* name, int calls, Prepare prepare, Step step) {
    for (int i = 0; i < 2; ++i) { // both inputs once, uncounted
        prepare(i);
        step();
    }
    for (int i = 0; i < calls; ++i) {
        prepare(i);
        CALLGRIND_TOGGLE_COLLECT;
        step();
        CALLGRIND_TOGGLE_COLLECT;
    }
    CALLGRIND_DUMP_STATS_AT(name);
}

} // namespace

int main(int argc, char* argv[]) {
    const int calls = argc > 1 ? std::max(2, std::atoi(argv[1])) : 10;
    trelvino::bench::offscreenUnlessChosen();
    QApplication qt(argc, argv);
    app::Application program;
    app::TfrmMain& main = bench::startedMainWindow(program);

    app::MotorzugPage& thrust = *main.tabMotorzug;
    count(
        "thrust_line", calls,
        [&](int i) { bench::setQuietly(thrust.edtRumpfbreite, bench::widthFor(i)); },
        [&] { thrust.BerechnenSturz(); });
    // As a keystroke makes it: the change handler runs the recompute.
    int typed = 0;
    count(
        "thrust_line_field_change", calls, [&](int i) { typed = i; },
        [&] { thrust.edtRumpfbreite->setTextUtf8(bench::widthFor(typed)); });

    app::SpritmixPage& mix = *main.tabSpritmix;
    bench::priceTheMix(mix);
    count(
        "fuel_mix_methanol", calls,
        [&](int i) { bench::setQuietly(mix.edtMengeGesamtMethanol, bench::mixTotalFor(i)); },
        [&] { mix.BerechnenMenge(); });
    mix.rbBenzin->setChecked(true);
    // The gasoline quantities run the nested pass, as in the window.
    count(
        "fuel_mix_gasoline", calls,
        [&](int i) { bench::setQuietly(mix.edtMengeGesamtBenzin, bench::mixTotalFor(i)); },
        [&] { mix.BerechnenMenge(); });
    mix.rbMethanol->setChecked(true);

    app::EnginePanel& engine = *main.tabSpritverbrauch->gbMotor1;
    count(
        "consumption", calls,
        [&](int i) { bench::setQuietly(engine.edtDrehzahl, bench::speedFor(i)); },
        [&] { engine.Berechnen(); });

    program.finish();
    std::remove(settings::settingsPath().c_str());
    return 0;
}
