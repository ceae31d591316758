// The program under the pseudo-language (TRELVINO_CATALOGUE names the
// pseudo catalogue the build makes from the real one): every text of every
// window, menu, tooltip, accessible name, error box, the progress window
// and the printed page must carry its marks. A text without them bypasses
// the catalogue and would stay German in every other language. Numbers,
// the name the user gave the additive, the program's title and the
// author's addresses are values, recognised as such.
#include <QDialog>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <set>

#include "app/motorzug_page.h"
#include "app/spritmix_page.h"
#include "app_fixture.h"
#include "case_name.h"
#include "dialogs/about_box.h"
#include "dialogs/author.h"
#include "dialogs/help_window.h"
#include "dialogs/options_dialog.h"
#include "platform/controls.h"
#include "print/mix_table.h"
#include "program_title.h"
#include "recording_canvas.h"
#include "shown_texts.h"
#include "test_print_server.h"

using namespace trelvino;
using test::unmarkedRest;

namespace {

// The additive's name as a user types it: a value, shown as it is.
const QString additiveName = QStringLiteral("Rizinus-X");

QStringList values() {
    QStringList list{QString::fromStdString(test::programTitle()), additiveName};
    for (const char* text :
         {dialogs::author::name, dialogs::author::mailAddress, dialogs::author::webAddress,
          dialogs::author::nickname, dialogs::author::rightsNotice})
        list << QString::fromUtf8(text);
    return list;
}

// One server for every printout of the test process: a printing thread
// keeps asking the server it asked first.
test::TestPrintServer& printServer() {
    static test::TestPrintServer* const server = [] {
        auto* started = new test::TestPrintServer(test::TestPrintServer::Answer::Silent);
        qputenv("CUPS_SERVER", QByteArray::fromStdString(started->address()));
        return started;
    }();
    return *server;
}

// Failures named by where the text is and what of it is unmarked; each
// text once, however often it is met.
class UnmarkedTexts {
public:
    void check(const std::string& where, const QString& text) {
        const QString rest = unmarkedRest(text, values_);
        // The widget (up to "): ") and the text: once, whichever way it shows.
        const std::string widget = where.substr(0, where.find("): "));
        if (!rest.isEmpty() && reported_.insert(widget + '\n' + text.toStdString()).second)
            ADD_FAILURE() << where << " \"" << text.toStdString() << "\": \"" << rest.toStdString()
                          << "\" is not marked";
    }
    // A window shows marked texts (else nothing was looked at, or the
    // catalogue is not loaded), and no unmarked one.
    void checkWindow(QWidget* window) {
        const std::vector<test::ShownText> texts = test::shownTexts(window);
        EXPECT_TRUE(std::any_of(
            texts.begin(), texts.end(),
            [](const test::ShownText& t) { return t.text.contains(QLatin1String("~]")); }))
            << window->objectName().toStdString() << " shows no marked text";
        for (const test::ShownText& shown : texts)
            check(shown.where, shown.text);
    }

private:
    QStringList values_ = values();
    std::set<std::string> reported_;
};

} // namespace

// The mark test itself: what it takes as marked and as a value, and what
// it reports.
struct MarkCase {
    std::string name;
    QString text;
    QString rest; // empty: all of it is marked or a value
};

void PrintTo(const MarkCase& c, std::ostream* out) {
    *out << c.name;
}

class MarkCheck : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkCheck, FindsWhatIsUnmarked) {
    EXPECT_EQ(unmarkedRest(GetParam().text, values()).toStdString(), GetParam().rest.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MarkCheck,
    ::testing::Values(
        MarkCase{"a marked caption", QStringLiteral("[Ŕüḿƥƒƀŕéíţé:~~~~]"), {}},
        MarkCase{"an unmarked caption", QStringLiteral("Rumpfbreite:"),
                 QStringLiteral("Rumpfbreite:")},
        MarkCase{"marks without the tilde", QStringLiteral("[Rumpfbreite]"),
                 QStringLiteral("[Rumpfbreite]")},
        MarkCase{"a number after a marked prefix", QStringLiteral("[Ĝéšåḿţƥŕéíš: ~~~~~]41,55"), {}},
        MarkCase{"a unit left outside", QStringLiteral("2,6 mm"), QStringLiteral("mm")},
        MarkCase{"a marked text holding its own brackets",
                 QStringLiteral("[Ŵéŕţé íḿ Ţööļ [Ḿöţöŕžüĝ / -šţüŕž] šƥéíçĥéŕñ~~~~~~~~~~~]"),
                 {}},
        MarkCase{"a marked text inside another's placeholder",
                 QStringLiteral("[Ĥíļƒé žü [Ḿöţöŕžüĝ~~]~~~~]"),
                 {}},
        MarkCase{"an unmarked word beside a marked one", QStringLiteral("[Ĥíļƒé žü~~~] Motorzug"),
                 QStringLiteral("Motorzug")},
        MarkCase{"a marked text cut short", QStringLiteral("[Ñíţŕöḿéţĥåñ…"), {}},
        MarkCase{"an unmarked text cut short", QStringLiteral("Nitrometh…"),
                 QStringLiteral("Nitrometh…")},
        MarkCase{"the user's additive and a number", QStringLiteral("Rizinus-X 2 %"), {}},
        MarkCase{"an exponent is a number", QStringLiteral("2E308"), {}},
        MarkCase{"the program's title in a marked text",
                 QStringLiteral("[Íñƒö üƀéŕ~~~] ") + QString::fromStdString(test::programTitle()),
                 {}}),
    test::CaseName());

class PseudoLanguage : public AppTest {
protected:
    void checkAllWindows() {
        const app::Windows& w = program.windows();
        for (QWidget* window :
             {static_cast<QWidget*>(w.frmMain), static_cast<QWidget*>(w.frmInfo),
              static_cast<QWidget*>(w.frmHilfe), static_cast<QWidget*>(w.frmOptionen)})
            unmarked.checkWindow(window);
    }
    void checkBoxes() {
        for (const std::string& text : box.texts)
            unmarked.check("error box", QString::fromStdString(text));
    }
    UnmarkedTexts unmarked;
};

// Every page and panel, each help page, the options dialog and the about
// box as shown: their texts change with the page (the help menu's entry,
// the help window's page).
TEST_F(PseudoLanguage, EveryWindowShowsOnlyMarkedTexts) {
    main->tabSpritmix->edtZusatz->setText(additiveName);
    const app::Windows& w = program.windows();
    for (int page = 0; page < main->PageControl->count(); ++page) {
        main->PageControl->setCurrentIndex(page);
        QApplication::processEvents();
        checkAllWindows();
    }
    main->PageControl->setCurrentIndex(1);
    main->tabSpritmix->rbBenzin->setChecked(true);
    QApplication::processEvents();
    checkAllWindows();
    for (const calc::Tool tool :
         {calc::Tool::Motorzug, calc::Tool::Spritmix, calc::Tool::Spritverbrauch}) {
        w.frmHilfe->showPage(tool);
        QApplication::processEvents();
        checkAllWindows();
    }
    w.frmHilfe->hide();
    w.frmOptionen->show();
    QApplication::processEvents();
    checkAllWindows();
    w.frmOptionen->hide();
    w.frmInfo->show();
    QApplication::processEvents();
    checkAllWindows();
    w.frmInfo->hide();
    EXPECT_TRUE(box.texts.empty());
    checkBoxes();
}

// The printed page of both mixes, drawn as the window hands it over.
TEST_F(PseudoLanguage, ThePrintedPageShowsOnlyMarkedTexts) {
    main->tabSpritmix->edtZusatz->setText(additiveName);
    replace(main->tabSpritmix->edtProzentNitro, QStringLiteral("10"));
    replace(main->tabSpritmix->edtProzentZusatz, QStringLiteral("2"));
    for (const bool gasoline : {false, true}) {
        if (gasoline)
            main->tabSpritmix->rbBenzin->setChecked(true);
        QApplication::processEvents();
        test::RecordingCanvas canvas;
        print::drawMixTable(canvas, main->tabSpritmix->printTexts(), ',');
        ASSERT_FALSE(canvas.draws.empty());
        for (const std::string& draw : canvas.draws) {
            // text X,Y "TEXT" FONT...
            const auto from = draw.find('"');
            const auto to = draw.rfind('"');
            if (draw.rfind("text ", 0) == 0 && from != to)
                unmarked.check(gasoline ? "the gasoline page" : "the methanol page",
                               QString::fromStdString(draw.substr(from + 1, to - from - 1)));
        }
    }
}

// The error boxes: each case brings one about.
struct BoxCase {
    std::string name;
    std::optional<std::string> settingsFile;
    std::function<void(app::Application&, test::RecordingErrorBox&)> cause;
};

void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << c.name;
}

class PseudoErrorBoxes : public PseudoLanguage, public ::testing::WithParamInterface<BoxCase> {
    std::optional<std::string> settingsFile() const override { return GetParam().settingsFile; }
};

TEST_P(PseudoErrorBoxes, SayOnlyMarkedTexts) {
    box.texts.clear();
    GetParam().cause(program, box);
    ASSERT_FALSE(box.texts.empty());
    checkBoxes();
}

namespace {

void printWithNoDefaultPrinter(app::Application& program, test::RecordingErrorBox& box) {
    printServer().answer(test::TestPrintServer::Answer::NoDefaultPrinter);
    program.windows().frmMain->PageControl->setCurrentIndex(1);
    program.windows().frmMain->mnuProgrammDrucken->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&box] { return !box.texts.empty(); }, 10000));
}

void pasteBadNumber(app::Application& program, test::RecordingErrorBox&) {
    auto* field = program.windows().frmMain->tabMotorzug->edtRumpfbreite;
    field->setText(QStringLiteral("1.000"));
}

void saveOverflowingPrice(app::Application& program, test::RecordingErrorBox&) {
    program.windows().frmOptionen->btnSpeichern->click();
}

void saveIntoAFolder(app::Application& program, test::RecordingErrorBox&) {
    // A folder where the settings file should be: it can be neither read
    // nor replaced.
    const auto path = settings::settingsPath();
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    program.windows().frmOptionen->btnSpeichern->click();
    std::filesystem::remove(path);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Causes, PseudoErrorBoxes,
    ::testing::Values(
        BoxCase{"a number that is none", std::nullopt, pasteBadNumber},
        BoxCase{"a price that overflows",
                "[Spritmix]\r\nSpeichern=1\r\nPreisZusatz=2E308\r\nProzentZusatz=0\r\n",
                saveOverflowingPrice},
        BoxCase{"a settings file that cannot be written", std::nullopt, saveIntoAFolder},
        BoxCase{"no default printer", std::nullopt, printWithNoDefaultPrinter}),
    test::CaseName());

// The progress window of a printout that waits for a silent server.
TEST_F(PseudoLanguage, TheProgressWindowShowsOnlyMarkedTexts) {
    printServer().answer(test::TestPrintServer::Answer::Silent);
    main->PageControl->setCurrentIndex(1);
    main->mnuProgrammDrucken->trigger();
    auto* progress = main->findChild<QDialog*>(QStringLiteral("frmDrucken"));
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([progress] { return progress->isVisible(); }, 5000));
    unmarked.checkWindow(progress);
    progress->findChild<QPushButton*>(QStringLiteral("btnAbbrechen"))->click();
    QTest::qWait(500); // the thread ends its cancelled printout meanwhile
    EXPECT_TRUE(box.texts.empty());
}
