// The program in English: every window's captions, menus, hints and
// accessible names, the results and the error box in English, the decimal
// separator still the fixture's; and the settings file the same in either
// language, read back by the other.
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "app/engine_panel.h"
#include "app/motorzug_page.h"
#include "app/spritmix_page.h"
#include "app/spritverbrauch_page.h"
#include "app_fixture.h"
#include "dialogs/about_box.h"
#include "dialogs/help_window.h"
#include "dialogs/options_dialog.h"
#include "platform/controls.h"

using namespace trelvino;

namespace {

QStringList tabTexts(const QTabWidget* tabs) {
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

// A missing label yields a text such as "(no lblVM)", so the comparison fails and names the label
// instead of dereferencing null.
QString labelText(const QWidget* window, const char* name) {
    const auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("(no %1)").arg(QString::fromLatin1(name));
}

} // namespace

using English = EnglishAppTest;

TEST_F(English, TheMainWindowsCaptionsMenusAndHints) {
    EXPECT_EQ(tabTexts(main->PageControl),
              QStringList({"Thrust line", "Fuel mix", "Fuel consumption"}));
    QStringList menus;
    for (const QAction* menu : main->menuBar()->actions())
        menus << menu->text();
    // An action's text keeps its '&' access-key mark, so the expected strings carry it too and a
    // moved or lost key fails here.
    EXPECT_EQ(menus, QStringList({"&Program", "&Help"}));
    EXPECT_EQ(main->mnuProgrammDrucken->text(), "&Print");
    EXPECT_EQ(main->mnuProgrammBeenden->text(), "E&xit");
    EXPECT_EQ(main->mnuHilfeReiter->text(), "Help on Thrust line");
    EXPECT_EQ(main->mnuHilfeInfo->text(), "&About");

    const auto* motorzug = main->tabMotorzug;
    EXPECT_EQ(labelText(motorzug, "lblMotorzug"), "Side thrust:");
    EXPECT_EQ(labelText(motorzug, "lblVersatzVKText"), "Firewall offset (FO):");
    EXPECT_EQ(labelText(motorzug, "lblVM"), "EO");
    EXPECT_EQ(motorzug->edtSpantwinkel->toolTip(), "Wanted side thrust in degrees");
    EXPECT_EQ(motorzug->edtRumpfbreite->accessibleName(), "Fuselage width");
    // The result label shows only a number, so its description has to say what the number is: the
    // caption checked above, without the colon.
    EXPECT_EQ(motorzug->lblVersatzVK->accessibleDescription(), "Firewall offset (FO)");

    const auto* mix = main->tabSpritmix;
    EXPECT_EQ(mix->rbBenzin->text(), "Gasoline");
    EXPECT_EQ(mix->btnDrucken->toolTip(), "Print on the default printer");
    EXPECT_EQ(mix->edtPreisNitro->accessibleName(), "Nitro price/liter");
    // The words are English but the number keeps the comma, because the separator does not follow
    // the language.
    EXPECT_EQ(mix->lblGesamtpreis->text(), "Total price: 0,00");
    const auto* engine = main->tabSpritverbrauch->gbMotor2;
    EXPECT_EQ(engine->title(), " Engine 2 ");
    EXPECT_EQ(engine->edtHubraum->accessibleName(), "Capacity engine 2");
    // Only the words around the consumption are checked, so this test does not depend on the
    // computed number between them.
    EXPECT_TRUE(engine->lblVerbrauch->text().startsWith("Consumption: "))
        << engine->lblVerbrauch->text().toStdString();
    EXPECT_TRUE(engine->lblVerbrauch->text().endsWith(" cc / minute"));
    EXPECT_TRUE(box.texts.empty());
}

TEST_F(English, TheDialogsAndTheHelpPages) {
    const app::Windows& w = program.windows();
    EXPECT_EQ(w.frmOptionen->windowTitle(), "Options");
    EXPECT_EQ(w.frmOptionen->cbOnTop->text(), "Always on top");
    EXPECT_EQ(w.frmOptionen->btnSpeichern->text(), "Save now");
    EXPECT_EQ(w.frmInfo->windowTitle(), "About Trelvino");
    EXPECT_EQ(labelText(w.frmInfo, "lblHilfe2"),
              "The latest version can be downloaded at any time from the web site given above.");
    EXPECT_EQ(w.frmHilfe->windowTitle(), "Help on Trelvino");
    // Called before the help window's tabs and pages are read, as a user would open the help from
    // the main window.
    main->HilfeClick();
    EXPECT_EQ(tabTexts(w.frmHilfe->PageControl),
              QStringList({"Thrust line", "Fuel mix", "Fuel consumption"}));
    // One search string spans three lines, so the tabs, the line breaks and the order of the rows
    // must match as well. The help's prose uses decimal points, unlike the fields.
    EXPECT_TRUE(w.frmHilfe->MemoSpritverbrauch->toPlainText().contains(
        "Air:\t1.225 kg / m³\nGasoline:\t0.745 g / cm³\nMethanol:\t0.79 g / cm³"));
    // A German word left on the page would show that its text had not been switched.
    EXPECT_FALSE(w.frmHilfe->MemoMotorsturz->toPlainText().contains("Rumpf"));
}

TEST_F(English, AnErrorBoxAndTheResultsKeepTheDecimalComma) {
    // With a comma as the separator, a point does not make a valid number. Comparing the whole
    // vector also proves that exactly one box appeared.
    main->tabMotorzug->edtRumpfbreite->setText("1.000");
    EXPECT_EQ(box.texts, std::vector<std::string>{"'1.000' is not a valid floating point value."});
    // Emptied so that the last comparison sees only the overflow's message.
    box.texts.clear();
    main->tabMotorzug->edtRumpfbreite->setText("72,5");
    main->tabMotorzug->edtSpantwinkel->setText("2");
    // 72.5 times the tangent of 2 degrees is about 2.53, which agrees with the expected 2,5.
    EXPECT_EQ(main->tabMotorzug->lblVersatzVK->text(), "2,5 mm");
    // 1e39 is well formed but larger than single precision can hold (about 3.4e38), so the message
    // is the overflow one and not the one for a malformed number.
    main->tabMotorzug->edtRumpfbreite->setText("1e39");
    EXPECT_EQ(box.texts, std::vector<std::string>{"Floating point overflow."});
}

namespace {

// Every tool's values kept, a few changed from their defaults.
void keepValues(app::Application& program) {
    // All four boxes are ticked so that the round trip covers the active tool as well as the
    // values of each page.
    auto* options = program.windows().frmOptionen;
    for (platform::CheckBox* box : {options->cbAktivesTool, options->cbMotorzug,
                                    options->cbSpritmix, options->cbSpritverbrauch})
        box->setChecked(true);
    auto* main = program.windows().frmMain;
    main->tabMotorzug->edtRumpfbreite->setText("72,5");
    main->tabSpritmix->edtZusatz->setText("Rizinus");
    main->tabSpritmix->rbBenzin->setChecked(true);
    main->tabSpritverbrauch->gbMotor2->rgArbeitsprinzip->setItemIndex(1);
    // Page 1, counted from 0, is the fuel mix; the German run expects it back as
    // calc::Tool::Spritmix.
    main->PageControl->setCurrentIndex(1);
}

} // namespace

// Saved in English, read in German and saved again, then read in English:
// the file keeps every byte, and German reads the English program's values.
TEST_F(English, TheSettingsFileIsTheSameInEitherLanguage) {
    keepValues(program);
    // The program is finished before the file is read, so `english` holds what a completed run
    // leaves behind.
    program.finish();
    const std::string english = readSettingsFile();
    // The file says "Benzin" although the button reads "Gasoline" in this run: keys and values are
    // stored independently of the captions. The lines end in CRLF.
    EXPECT_NE(english.find("Kraftstoff=Benzin\r\n"), std::string::npos) << english;
    EXPECT_NE(english.find("Rumpfbreite=72,5\r\n"), std::string::npos) << english;

    // Declared outside the block so that the text outlives the German program and can be compared
    // after it.
    std::string german;
    {
        // The language is set before the program is built, and being declared first it is also
        // destroyed last, after `next`.
        test::InLanguage inGerman("de");
        app::Application next(',');
        next.start();
        ASSERT_TRUE(QTest::qWaitForWindowActive(next.windows().frmMain));
        auto* shown = next.windows().frmMain;
        EXPECT_EQ(shown->activeTool(), calc::Tool::Spritmix);
        EXPECT_EQ(shown->tabMotorzug->edtRumpfbreite->text(), "72,5");
        EXPECT_EQ(shown->tabSpritmix->edtZusatz->text(), "Rizinus");
        EXPECT_TRUE(shown->tabSpritmix->rbBenzin->isChecked());
        // The German caption proves that this run really was in the other language; without it the
        // equal files would show little.
        EXPECT_EQ(shown->tabSpritmix->rbBenzin->text(), "Benzin");
        EXPECT_EQ(shown->tabSpritverbrauch->gbMotor2->rgArbeitsprinzip->itemIndex(), 1);
        // Nothing was changed in this run, so whatever differs in the file afterwards comes from
        // reading and writing it.
        next.finish();
        german = readSettingsFile();
    }
    EXPECT_EQ(german, english);
    // English is chosen explicitly before the third program is built, which then loads the file
    // the German one wrote.
    trelvino::platform::useLanguage(QStringLiteral("en"));
    app::Application again(',');
    again.start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(again.windows().frmMain));
    again.finish();
    // Compared with the first text and not with `german`, which closes the circle from English
    // through German and back.
    EXPECT_EQ(readSettingsFile(), english);
}
