// A long session of random user actions against the real windows: keys,
// pastes, tab switches, radio clicks, leaving fields, opening and closing
// the dialogs. After every action the program must still answer, and each
// tool's shown results must equal what the probe computes from the same
// field texts whenever that computation completes. Memory must not grow
// without bound.
//
// Usage: trelvino_long_session [--actions N] [--seconds S] [--seed N]
// It stops at whichever limit comes first and prints a summary line.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/main_window.h"
#include "app/motorzug_page.h"
#include "app/spritmix_page.h"
#include "app/spritverbrauch_page.h"
#include "dialogs/about_box.h"
#include "dialogs/help_window.h"
#include "dialogs/options_dialog.h"
#include "platform/controls.h"
#include "platform/error_box.h"
#include "probe_commands.h"
#include "recording_error_box.h"
#include "settings/ini_file.h"

using namespace trelvino;

namespace {

// Puts the application through a loop of random actions and judges the run by two results,
// mismatches and memory growth. In each round main calls Session::act, which performs one action
// and lets Qt handle its events, and then Session::check, which sends the current field texts to
// the probe and counts differing answers. The session owns the random generator, so the choices
// follow from the seed. Memory is read once after a warm-up and again before the program is shut
// down.
struct Limits {
    long actions = 10000;
    double seconds = 600;
    unsigned seed = 20261216;
};

// Reads flags and values in pairs. An unknown flag is skipped together with its value, and a last
// flag without a value is ignored: "--actions 500 --seed" sets 500 actions and keeps the default
// seed. Text that is not a number makes the std::sto functions throw, and nothing here catches
// that.
Limits parse(int argc, char** argv) {
    Limits limits;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--actions")
            limits.actions = std::stol(argv[i + 1]);
        else if (flag == "--seconds")
            limits.seconds = std::stod(argv[i + 1]);
        else if (flag == "--seed")
            limits.seed = static_cast<unsigned>(std::stoul(argv[i + 1]));
    }
    return limits;
}

// The prefix is six characters long, so substr(6) leaves the blanks, the number and "kB";
// std::stol skips the blanks and stops at the unit. The result is 0 when the file or the entry is
// absent.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

class Session {
public:
    // Collects the fields that random typing, pasting and focus changes aim at. The result fields
    // that check reads, such as edtMengeMethanol, are not among them. The pointers are not owned,
    // so the windows must outlive the session.
    Session(app::Windows& windows, unsigned seed) : w_(windows), random_(seed) {
        app::TfrmMain* m = w_.frmMain;
        auto* mz = m->tabMotorzug;
        auto* sm = m->tabSpritmix;
        auto* sv = m->tabSpritverbrauch;
        inputs_ = {mz->edtRumpfbreite,         mz->edtSpantwinkel,       mz->edtEinbaulaenge,
                   sm->edtMengeGesamtMethanol, sm->edtProzentOel,        sm->edtProzentNitro,
                   sm->edtProzentZusatz,       sm->edtPreisMethanol,     sm->edtPreisOel,
                   sm->edtPreisNitro,          sm->edtPreisZusatz,       sm->edtZusatz,
                   sm->edtMengeGesamtBenzin,   sm->edtMischung,          sm->edtPreisLiterBenzin,
                   sm->edtPreisLiterOel,       sv->gbMotor1->edtHubraum, sv->gbMotor1->edtDrehzahl,
                   sv->gbMotor2->edtHubraum,   sv->gbMotor2->edtDrehzahl};
    }

    void act() {
        // pick(9) gives 0 to 8, so typing has three chances in nine and every other action one,
        // with 8 falling to the default.
        switch (pick(9)) {
        case 0:
        case 1:
        case 2:
            typeKey();
            break;
        case 3:
            paste();
            break;
        case 4:
            switchTab();
            break;
        case 5:
            clickRadio();
            break;
        case 6:
            leaveField();
            break;
        case 7:
            dialog();
            break;
        default:
            pressTab();
            break;
        }
        // Lets the events queued by the action run, so that check sees the windows after they have
        // reacted.
        QApplication::processEvents();
    }

    // Compares every tool whose computation completes; returns the number
    // of mismatches (each printed).
    long compared = 0;

    int check() {
        int mismatches = 0;
        auto* m = w_.frmMain;
        auto* mz = m->tabMotorzug;
        // The order in both lists matters: the fields become the command's arguments, and the
        // shown texts are joined in the order of the probe's answer.
        mismatches +=
            compare("sturz", {mz->edtRumpfbreite, mz->edtSpantwinkel, mz->edtEinbaulaenge},
                    {mz->lblVersatzVK->text(), mz->lblVersatzVM->text()});
        auto* sm = m->tabSpritmix;
        // lblGesamtpreis is shared by both fuels, so only the half of the chosen fuel can be
        // compared.
        if (sm->rbMethanol->isChecked())
            mismatches += compare("methanol",
                                  {sm->edtMengeGesamtMethanol, sm->edtProzentOel,
                                   sm->edtProzentNitro, sm->edtProzentZusatz, sm->edtPreisMethanol,
                                   sm->edtPreisOel, sm->edtPreisNitro, sm->edtPreisZusatz},
                                  {sm->edtProzentMethanol->text(), sm->edtMengeMethanol->text(),
                                   sm->edtMengeOel->text(), sm->edtMengeNitro->text(),
                                   sm->edtMengeZusatz->text(), sm->edtPreisMengeMethanol->text(),
                                   sm->edtPreisMengeOel->text(), sm->edtPreisMengeNitro->text(),
                                   sm->edtPreisMengeZusatz->text(), sm->lblGesamtpreis->text()});
        else
            mismatches += compare("benzin",
                                  {sm->edtMengeGesamtBenzin, sm->edtMischung,
                                   sm->edtPreisLiterBenzin, sm->edtPreisLiterOel},
                                  {sm->edtMengeBenzin->text(), sm->edtMengeOelBenzin->text(),
                                   sm->edtPreisBenzin->text(), sm->edtPreisOelBenzin->text(),
                                   sm->lblGesamtpreis->text()});
        for (app::EnginePanel* engine :
             {m->tabSpritverbrauch->gbMotor1, m->tabSpritverbrauch->gbMotor2}) {
            // Builds the fixed head of the command. Index 1 in both groups gives verbrauch, Benzin
            // and 4 with tabs between them; any other index gives Methanol or 2.
            const QString kind =
                QStringLiteral("verbrauch\t%1\t%2")
                    .arg(engine->rgKraftstoffart->itemIndex() == 1 ? QStringLiteral("Benzin")
                                                                   : QStringLiteral("Methanol"))
                    .arg(engine->rgArbeitsprinzip->itemIndex() == 1 ? 4 : 2);
            mismatches += compare(kind, {engine->edtHubraum, engine->edtDrehzahl},
                                  {engine->lblVerbrauch->text()});
        }
        return mismatches;
    }

private:
    // Gives 0 to n - 1, so n must be at least 1. All randomness passes through here: adding,
    // removing or reordering a call changes the later choices for the same seed.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    platform::Edit* anyInput() {
        return inputs_[static_cast<std::size_t>(pick(int(inputs_.size())))];
    }

    void typeKey() {
        // The comma stands three times among 18 characters, so it comes up once in six character
        // keys. sizeof also counts the closing zero, hence the - 1 where a key is picked.
        static const char keys[] = "0123456789,,,.a -e";
        QWidget* target = QApplication::focusWidget();
        // Staying in the focused field three times out of four lets successive keys build up a
        // longer text.
        if (!qobject_cast<QLineEdit*>(target) || pick(4) == 0) {
            target = anyInput();
            showPageOf(target);
            target->setFocus();
        }
        switch (pick(12)) {
        case 0:
            QTest::keyClick(target, Qt::Key_Backspace);
            break;
        case 1:
            QTest::keyClick(target, Qt::Key_Return);
            break;
        case 2:
            QTest::keyClick(target, Qt::Key_Return, Qt::ShiftModifier);
            break;
        case 3:
            // Pastes what an earlier action left on the clipboard.
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            break;
        default:
            QTest::keyClick(target, keys[pick(int(sizeof keys) - 1)]);
            break;
        }
    }

    void paste() {
        // Mixes plain values with signs, blanks, an empty text, both separators and exponents.
        // 1e39 is beyond the range of a float and 1E400 beyond that of a double.
        static const char* const texts[] = {"1.000", "-3", "1e3", "",      "  7 ", "1e39", ",",
                                            "12,5",  "0",  "90",  "2,675", "-1",   "x",    "1E400"};
        platform::Edit* field = anyInput();
        QApplication::clipboard()->setText(QString::fromUtf8(texts[pick(int(std::size(texts)))]));
        showPageOf(field);
        field->setFocus();
        // With everything selected the paste replaces the text; otherwise it goes in at the cursor
        // or over an existing selection.
        if (pick(2) == 0)
            field->selectAll();
        field->paste();
    }

    // Callers do this before setFocus, because a field on a hidden page cannot take the focus at
    // once. isAncestorOf also finds fields nested deeper, such as those inside gbMotor1.
    void showPageOf(QWidget* field) {
        auto* tabs = w_.frmMain->PageControl;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(field))
                tabs->setCurrentIndex(i);
    }

    void switchTab() {
        if (pick(2) == 0)
            w_.frmMain->PageControl->setCurrentIndex(pick(3));
        else if (QWidget* focus = QApplication::focusWidget())
            QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
    }

    void clickRadio() {
        auto* m = w_.frmMain;
        switch (pick(3)) {
        case 0:
            (pick(2) ? m->tabSpritmix->rbMethanol : m->tabSpritmix->rbBenzin)->click();
            break;
        default: {
            app::EnginePanel* engine =
                pick(2) ? m->tabSpritverbrauch->gbMotor1 : m->tabSpritverbrauch->gbMotor2;
            platform::RadioGroup* group =
                pick(2) ? engine->rgKraftstoffart : engine->rgArbeitsprinzip;
            group->item(pick(2))->click();
        }
        }
    }

    void leaveField() {
        platform::Edit* field = anyInput();
        showPageOf(field);
        field->setFocus();
        // Lets the first field handle gaining the focus before it is taken away. The next field
        // may be the same one, and then nothing is left.
        QApplication::processEvents();
        QWidget* next = anyInput();
        showPageOf(next);
        next->setFocus();
    }

    void pressTab() {
        if (QWidget* focus = QApplication::focusWidget())
            QTest::keyClick(focus, Qt::Key_Tab, pick(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
    }

    void dialog() {
        auto* m = w_.frmMain;
        switch (pick(4)) {
        case 0:
            // Must be queued before the trigger: if the dialog runs its own event loop, trigger
            // returns only after closing, and the timer fires inside that loop.
            QTimer::singleShot(0, w_.frmOptionen, [this] {
                if (pick(2))
                    w_.frmOptionen->cbOnTop->click();
                w_.frmOptionen->close();
            });
            m->mnuProgrammOptionen->trigger();
            break;
        case 1:
            QTimer::singleShot(0, w_.frmInfo, [this] { w_.frmInfo->close(); });
            m->mnuHilfeInfo->trigger();
            break;
        // The help window stays open over later actions until the default branch closes it.
        case 2:
            m->mnuHilfeReiter->trigger();
            break;
        default:
            w_.frmHilfe->close();
            break;
        }
        m->activateWindow();
    }

    // Joins the command and the field texts with tabs and gives 1 for a mismatch. A match gives 0,
    // and so does anything that cannot be compared, but only real comparisons raise compared.
    int compare(const QString& command, std::initializer_list<platform::Edit*> fields,
                const QStringList& shown) {
        QString line = command;
        for (platform::Edit* field : fields)
            line += QLatin1Char('\t') + field->text();
        // The command is a single line, so a text containing a line break cannot be passed on.
        if (line.contains(QLatin1Char('\n')))
            return 0;
        const QString answer =
            QString::fromStdString(probe::runProbeCommand(probe_, line.toStdString()));
        if (!answer.startsWith(QStringLiteral("OK\t")) || answer == QStringLiteral("OK\tSKIP"))
            return 0; // the window keeps older texts then
        ++compared;
        const QString expected = shown.join(QLatin1Char('\t'));
        // mid(3) cuts off "OK" and the tab, leaving the results alone.
        if (answer.mid(3) == expected)
            return 0;
        std::fprintf(stderr, "mismatch for %s\n  probe:  %s\n  window: %s\n",
                     line.toUtf8().constData(), answer.mid(3).toUtf8().constData(),
                     expected.toUtf8().constData());
        return 1;
    }

    app::Windows& w_;
    std::mt19937 random_;
    std::vector<platform::Edit*> inputs_;
    // Must use the same character as the Application in main, or the probe would read and write
    // numbers differently from the windows.
    probe::ProbeState probe_{','};
};

} // namespace

// The offscreen platform says so whenever a window is brought to the front.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("does not support raise")))
        return;
    qt_message_output(type, context, message);
}

int main(int argc, char** argv) {
    qInstallMessageHandler(quietHandler);
    // Has to come before QApplication is constructed, which is when Qt chooses its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const Limits limits = parse(argc, argv);
    // Declared before the program, so it outlives it, and installed before start so that errors
    // during start reach it too.
    test::RecordingErrorBox box;
    platform::ErrorBox::install(&box);
    // Keeps options saved by an earlier run from influencing this one. A file that does not exist
    // is no error.
    std::filesystem::remove(settings::settingsPath());

    app::Application program(',');
    program.start();
    if (!QTest::qWaitForWindowActive(program.windows().frmMain))
        std::fprintf(stderr, "the main window did not become active\n");
    Session session(program.windows(), limits.seed);

    const auto start = std::chrono::steady_clock::now();
    long actions = 0, failures = 0, warmKilobytes = 0;
    // The time is looked at between actions, so the last action can run past the limit.
    while (actions < limits.actions &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
               limits.seconds) {
        session.act();
        ++actions;
        failures += session.check();
        // A run of fewer than 1000 actions leaves this at 0; growth then counts as 0 and the
        // memory check passes.
        if (actions == 1000)
            warmKilobytes = residentKilobytes();
        // Keeps the recorded texts themselves from showing up as memory growth.
        if (box.texts.size() > 1000)
            box.texts.clear();
    }
    const long endKilobytes = residentKilobytes();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    program.finish();
    std::filesystem::remove(settings::settingsPath());

    // Growth after warming up stays within a few megabytes.
    const long growth = warmKilobytes ? endKilobytes - warmKilobytes : 0;
    // The limit is 16384 kB and excluded: from 100000 kB, an end at 116383 passes and 116384
    // fails.
    const bool memoryOk = growth < 16 * 1024;
    std::printf("session: %ld actions in %ld ms, seed %u, %ld results compared, %ld mismatches, "
                "resident %ld kB (+%ld kB after warm-up)\n",
                actions, static_cast<long>(seconds * 1000), limits.seed, session.compared, failures,
                endKilobytes, growth);
    // However many mismatches there are, they count as one failure: five of them with memory in
    // bounds print "1 passed, 1 failed" and exit with 1.
    const int failed = (failures != 0) + !memoryOk;
    std::printf("%d passed, %d failed\n", 2 - failed, failed);
    return failed == 0 ? 0 : 1;
}
