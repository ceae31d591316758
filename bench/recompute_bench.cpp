// Times one recompute of the thrust-line tool, the work done after every
// keystroke in its fields: the bare computation on texts in memory, the
// page's BerechnenSturz on the real window (labels written), and a field
// change as typing makes it (change handler, recompute, label writes).
// Then one BerechnenMenge pass of each fuel mix with its field writes, and
// the settings save that runs at exit with every section switched on.
// The window runs offscreen unless QT_QPA_PLATFORM says otherwise.
//
//   recompute_bench [RUNS]      prints median, 10th and 90th percentile
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/main_window.h"
#include "app/motorzug_page.h"
#include "app/settings_binding.h"
#include "app/spritmix_page.h"
#include "bench_window.h"
#include "calc/thrust_line.h"
#include "dialogs/options_dialog.h"
#include "platform/controls.h"
#include "settings/ini_file.h"
#include "text_array.h"

namespace {

using Clock = std::chrono::steady_clock;
using trelvino::calc::ThrustLineField;

struct Summary {
    double p10, median, p90;
};

// Runs `step` `runs` times, timing each call alone (`prepare` runs before
// each, untimed), and returns the spread in microseconds.
template <typename Prepare, typename Step> Summary measure(int runs, Prepare prepare, Step step) {
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        prepare(i);
        const auto begin = Clock::now();
        step();
        const auto end = Clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
    }
    std::sort(times.begin(), times.end());
    auto at = [&](double q) { return times[static_cast<std::size_t>(q * (times.size() - 1))]; };
    return {at(0.1), at(0.5), at(0.9)};
}

void report(const char* what, const Summary& s) {
    std::printf("| %-52s | %8.2f | %8.2f | %8.2f |\n", what, s.median, s.p10, s.p90);
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(11, std::atoi(argv[1])) : 20001;
    trelvino::bench::offscreenUnlessChosen();
    QApplication qt(argc, argv);

    // The bare computation, on texts held in memory.
    trelvino::test::TextArray<ThrustLineField> texts;
    texts.set(ThrustLineField::Spantwinkel, "3");
    texts.set(ThrustLineField::Einbaulaenge, "100");
    const Summary pure = measure(
        runs, [&](int i) { texts.set(ThrustLineField::Rumpfbreite, trelvino::bench::widthFor(i)); },
        [&] { trelvino::calc::computeThrustLine(texts, ','); });

    // The real window, started as the program starts, up to its first
    // activation (which fills in the initial values).
    trelvino::app::Application program;
    trelvino::app::TfrmMain& main = trelvino::bench::startedMainWindow(program);
    trelvino::app::MotorzugPage& page = *main.tabMotorzug;
    const std::string shownBefore = page.lblVersatzVK->textUtf8();

    // BerechnenSturz alone: the field is changed with its handler held
    // back, so the timed call is the only recompute and writes new labels.
    const Summary pass = measure(
        runs,
        [&](int i) {
            trelvino::bench::setQuietly(page.edtRumpfbreite, trelvino::bench::widthFor(i));
        },
        [&] { page.BerechnenSturz(); });

    // A field change as a keystroke makes it: the change handler runs the
    // recompute inside the setting call.
    const Summary change = measure(
        runs, [](int) {},
        [&, i = 0]() mutable { page.edtRumpfbreite->setTextUtf8(trelvino::bench::widthFor(i++)); });
    QApplication::processEvents();

    // One fuel mix pass each, the total alternating so that every pass
    // writes new quantities and prices (the gasoline quantities run the
    // nested pass as they do in the window).
    trelvino::app::SpritmixPage& mix = *main.tabSpritmix;
    trelvino::bench::priceTheMix(mix);
    auto mixPass = [&](trelvino::platform::Edit* total) {
        return measure(
            runs,
            [&](int i) { trelvino::bench::setQuietly(total, trelvino::bench::mixTotalFor(i)); },
            [&] { mix.BerechnenMenge(); });
    };
    const Summary methanol = mixPass(mix.edtMengeGesamtMethanol);
    mix.rbBenzin->setChecked(true);
    const Summary gasoline = mixPass(mix.edtMengeGesamtBenzin);
    mix.rbMethanol->setChecked(true);

    // The save at exit with every section on, into the settings file beside
    // this program (removed afterwards).
    auto* options = program.windows().frmOptionen;
    for (trelvino::platform::CheckBox* box :
         {options->cbFensterposition, options->cbAktivesTool, options->cbMotorzug,
          options->cbSpritmix, options->cbSpritverbrauch})
        box->setChecked(true);
    const Summary save = measure(
        std::min(runs, 201), [](int) {},
        [&] { trelvino::app::saveSettings(program.windows(), true); });

    // QApplication took the user's locale; the figures are printed with a
    // full stop whatever it is.
    locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    const locale_t previous = uselocale(plain);
    std::printf("recompute of the thrust-line tool, %d runs each, microseconds\n\n", runs);
    std::printf("| %-52s | %8s | %8s | %8s |\n", "what", "median", "p10", "p90");
    std::printf("|%s|%s|%s|%s|\n", std::string(54, '-').c_str(), std::string(10, '-').c_str(),
                std::string(10, '-').c_str(), std::string(10, '-').c_str());
    report("calc::computeThrustLine on a TextArray", pure);
    report("TfrmMain::tabMotorzug->BerechnenSturz() (labels new)", pass);
    report("edtRumpfbreite text change (handler + recompute)", change);
    report("BerechnenMenge, methanol mix (10 fields, label)", methanol);
    report("BerechnenMenge, gasoline mix (4 fields, label)", gasoline);
    report("settings save at exit, every section (201 runs)", save);
    std::printf("\nVK at start \"%s\", after the runs \"%s\"\n", shownBefore.c_str(),
                page.lblVersatzVK->textUtf8().c_str());
    uselocale(previous);
    freelocale(plain);
    program.finish(); // saves once more at exit
    std::remove(trelvino::settings::settingsPath().c_str());
    return shownBefore.empty() ? 1 : 0;
}
