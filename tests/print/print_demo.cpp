// print_demo: prints the mix table through the program's printer back end,
// with the field texts given on the command line, for end-to-end checks.
//
//   print_demo [--pdf FILE] [--report FILE] [--separator C] [--benzin]
//              [--hold FILE [--cancel]] [--bound SECONDS] [FIELD=TEXT]...
//
// FIELD is a field's name (edtProzentNitro, lblGesamtpreis, title, ...).
// Without --pdf the page goes to the default printer. On an error the
// message, as the error box words it, goes to the standard error and the
// exit status is 1. With --hold, the printout stops once the server has
// created the job: it writes the job's number into FILE.job and goes on
// when FILE exists (at most 30 s), so that a test can take the server away
// in between; with --cancel as well, the printout is then cancelled, as
// Abbrechen does (exit status 2 when it ends cancelled without a word).
// --bound gives the printout that many seconds instead of the program's
// own bound (the job's check keeps its time within them).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

#include <QFileInfo>
#include <QGuiApplication>

#include "numbers/errors.h"
#include "page_check.h"
#include "print/mix_table_printer.h"
#include "print/printer_error.h"
#include "program_title.h"

namespace {

using trelvino::print::MixTableTexts;

// A field's text by its name: the title or a printed control's.
std::string* fieldText(MixTableTexts& texts, std::string_view name) {
    if (name == "title")
        return &texts.title;
    for (const auto& field : trelvino::print::mixTableFields)
        if (field.name == name)
            return &(texts.*field.text);
    return nullptr;
}

int usage(const char* why) {
    std::fprintf(stderr,
                 "print_demo: %s\nusage: print_demo [--pdf FILE] [--report FILE] "
                 "[--separator C] [--benzin] [--hold FILE [--cancel]] [--bound SECONDS] "
                 "[FIELD=TEXT]...\n",
                 why);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    MixTableTexts texts;
    texts.title = trelvino::test::programTitle();
    std::string pdf, reportPath, hold;
    char separator = ',';
    bool cancel = false;
    int bound = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--pdf" && hasValue) {
            pdf = argv[++i];
        } else if (arg == "--report" && hasValue) {
            reportPath = argv[++i];
        } else if (arg == "--separator" && hasValue && std::strlen(argv[i + 1]) == 1) {
            separator = argv[++i][0];
        } else if (arg == "--hold" && hasValue) {
            hold = argv[++i];
        } else if (arg == "--bound" && hasValue && std::atoi(argv[i + 1]) > 0) {
            bound = std::atoi(argv[++i]);
        } else if (arg == "--cancel") {
            cancel = true;
        } else if (arg == "--benzin") {
            texts.fuel = trelvino::engine::Fuel::Benzin;
        } else if (const auto eq = arg.find('='); eq != std::string::npos) {
            std::string* text = fieldText(texts, std::string_view(arg).substr(0, eq));
            if (!text)
                return usage(("unknown field " + arg.substr(0, eq)).c_str());
            *text = arg.substr(eq + 1);
        } else {
            return usage(("unexpected argument " + arg).c_str());
        }
    }

    trelvino::test::PrintReport report;
    trelvino::print::PrintControl control;
    if (bound > 0)
        control.deadline = trelvino::print::PrintClock::now() + std::chrono::seconds(bound);
    if (!hold.empty())
        control.jobCreated = [&hold, &control, cancel](int job) {
            std::ofstream(hold + ".job") << job << '\n';
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!QFileInfo::exists(QString::fromStdString(hold)) &&
                   std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (cancel)
                control.cancelled = true;
        };
    int status = 0;
    try {
        if (pdf.empty())
            trelvino::test::printMixTable(texts, separator, report, control);
        else
            trelvino::test::printMixTableToPdf(texts, separator, pdf, &report);
    } catch (const trelvino::numbers::Error& e) {
        std::fprintf(stderr, "%s\n", trelvino::numbers::boxText(e.what()).c_str());
        status = 1;
    } catch (const trelvino::print::PrintCancelled&) {
        status = 2;
    }
    if (!reportPath.empty())
        trelvino::test::writeReport(report, reportPath);
    return status;
}
