// The settings file as users meet it: a first start writes it at exit, the
// next start reads it back, saving switched off keeps older values, and
// what goes wrong is reported while the exit goes on.
#include <QPushButton>
#include <QTabWidget>
#include <unistd.h>

#include "app/engine_panel.h"
#include "app/motorzug_page.h"
#include "app/settings_binding.h"
#include "app/spritmix_page.h"
#include "app/spritverbrauch_page.h"
#include "app_fixture.h"
#include "dialogs/help_window.h"
#include "dialogs/options_dialog.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "settings/ini_document.h"

using namespace trelvino;

namespace {

// Ends every line with CRLF, the last one too, as the settings file does; the tests compare whole
// files byte for byte, so one missing line end would fail them.
std::string lines(std::initializer_list<const char*> list) {
    std::string out;
    for (const char* line : list)
        out += std::string(line) + "\r\n";
    return out;
}

} // namespace

using FirstStart = AppTest;

// The exact comparison fixes the order of sections and keys as well as their values. With each
// save flag at 0, no field value may appear, only the flags and the two options.
TEST_F(FirstStart, ExitWritesTheOptionsAndTheFiveSaveFlagsOnly) {
    program.finish();
    EXPECT_EQ(readSettingsFile(),
              lines({"[Optionen]", "Tooltips=1", "OnTop=0", "[Fenster]", "Speichern=0", "[Tools]",
                     "Speichern=0", "[Motorzug]", "Speichern=0", "[Spritmix]", "Speichern=0",
                     "[Verbrauch]", "Speichern=0"}));
    EXPECT_TRUE(box.texts.empty());
}

// Unlike the save at exit, the button leaves out the [Optionen] section here, so the two expected
// files differ in just that part.
TEST_F(FirstStart, SaveNowWithEveryBoxUncheckedWritesOnlyTheFlags) {
    program.windows().frmOptionen->btnSpeichern->click();
    EXPECT_EQ(readSettingsFile(),
              lines({"[Fenster]", "Speichern=0", "[Tools]", "Speichern=0", "[Motorzug]",
                     "Speichern=0", "[Spritmix]", "Speichern=0", "[Verbrauch]", "Speichern=0"}));
}

TEST_F(FirstStart, ValuesComeBackAtTheNextStart) {
    auto* options = program.windows().frmOptionen;
    // Inside this loop the name box means a check box and hides the fixture's error box, which the
    // end of the test uses again.
    for (platform::CheckBox* box : {options->cbAktivesTool, options->cbMotorzug,
                                    options->cbSpritmix, options->cbSpritverbrauch})
        box->setChecked(true);
    main->tabSpritmix->edtPreisOel->setText("12,5");
    main->tabSpritmix->rbBenzin->setChecked(true);
    // Outer spaces, quotes, "=", ";" and a non-ASCII letter could each be trimmed or misread in an
    // INI value; the text has to come back unchanged.
    main->tabSpritmix->edtZusatz->setText(" \"Rizinus\"=;Öl ");
    auto* two = main->tabSpritverbrauch->gbMotor2;
    two->rgKraftstoffart->setItemIndex(1);
    two->rgArbeitsprinzip->setItemIndex(1);
    main->PageControl->setCurrentIndex(2);
    program.finish();
    const std::string file = readSettingsFile();
    // The file holds the number as typed, 12,5; the second decimal of the 12,50 expected below is
    // added when the value is shown after loading.
    EXPECT_NE(file.find("PreisOelMethanol=12,5\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("Hubraum1=6,5\r\n"), std::string::npos) << file;

    // A second program in the same process stands for the next start. The first has already saved
    // in finish(), so the settings file is what carries the values over.
    app::Application next(',');
    next.start();
    // The settings are applied at the first activation of the main window, so the fields must not
    // be checked before it has become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(next.windows().frmMain));
    auto* again = next.windows().frmMain;
    EXPECT_EQ(again->activeTool(), calc::Tool::Spritverbrauch);
    EXPECT_EQ(again->tabSpritmix->edtPreisOel->text(), "12,50");
    EXPECT_EQ(again->tabSpritmix->edtZusatz->text(), " \"Rizinus\"=;Öl ");
    EXPECT_TRUE(again->tabSpritmix->rbBenzin->isChecked());
    // The consumption page is the current one, so isVisible() would be false for anything on this
    // page; isVisibleTo() asks whether the panel would show once its page does.
    EXPECT_TRUE(again->tabSpritmix->pnlBenzin->isVisibleTo(again->tabSpritmix));
    EXPECT_EQ(again->tabSpritverbrauch->gbMotor1->edtHubraum->text(), "6,5");
    EXPECT_EQ(again->tabSpritverbrauch->gbMotor2->rgKraftstoffart->itemIndex(), 1);
    EXPECT_EQ(again->tabSpritverbrauch->gbMotor2->rgArbeitsprinzip->itemIndex(), 1);
    // The result is not among the values set above: it shows that the restored choices and numbers
    // were also calculated with after loading.
    EXPECT_EQ(again->tabSpritverbrauch->gbMotor2->lblVerbrauch->text(),
              "Verbrauch: 5,03 ccm / Minute");
    next.finish();
    EXPECT_TRUE(box.texts.empty());
}

// The value 80 is saved while saving is on, then 90 is typed with saving off. The exit may change
// the flag to 0 but has to leave the key at 80.
TEST_F(FirstStart, ValuesSavedEarlierSurviveASaveWithSavingOff) {
    program.windows().frmOptionen->cbMotorzug->setChecked(true);
    main->tabMotorzug->edtRumpfbreite->setText("80");
    program.windows().frmOptionen->btnSpeichern->click();
    program.windows().frmOptionen->cbMotorzug->setChecked(false);
    main->tabMotorzug->edtRumpfbreite->setText("90");
    program.finish();

    app::Application next(',');
    next.start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(next.windows().frmMain));
    // The value is loaded although its section's flag is now 0: the flag decides about writing,
    // not about reading.
    EXPECT_EQ(next.windows().frmMain->tabMotorzug->edtRumpfbreite->text(), "80");
    EXPECT_FALSE(next.windows().frmOptionen->cbMotorzug->isChecked());
    next.finish();
}

// Fields that give no number: each keeps its key's value from the file,
// every other key is written, and one box reports the first of them.
class BadFields : public AppTest {
    // 2E308 lies above the largest double, about 1.8E308, so it is written like a number but
    // overflows. The flags at 1 make the save go through the fields of all three pages.
    std::optional<std::string> settingsFile() const override {
        return lines({"[Motorzug]", "Speichern=1", "Rumpfbreite=55", "[Spritmix]", "Speichern=1",
                      "PreisZusatz=2E308", "ProzentZusatz=0", "[Verbrauch]", "Speichern=1"});
    }
};

TEST_F(BadFields, KeepTheirKeysAtExitAndTheLaterKeysAreWritten) {
    main->tabMotorzug->edtRumpfbreite->setText("");
    main->tabSpritverbrauch->gbMotor2->edtDrehzahl->setText("7000");
    // Drops whatever the start has reported, so the comparison below sees only the messages of the
    // save.
    box.texts.clear();
    program.finish();
    // Two fields fail, the empty width and the overflowing price. The width comes first in the
    // save, so its message is the one shown.
    EXPECT_EQ(box.texts, std::vector<std::string>{"'' ist kein gültiger Gleitkommawert."});
    // Keys the file already had keep their place, which is why PreisZusatz and ProzentZusatz stand
    // ahead of Kraftstoff; new keys follow in their section and new sections at the end.
    // Rumpfbreite stays 55 although its field is empty, and Drehzahl2, saved after both failures,
    // has the new 7000.
    EXPECT_EQ(readSettingsFile(), lines({"[Motorzug]",
                                         "Speichern=1",
                                         "Rumpfbreite=55",
                                         "Spantwinkel=3",
                                         "Einbaulaenge=100",
                                         "[Spritmix]",
                                         "Speichern=1",
                                         "PreisZusatz=2E308",
                                         "ProzentZusatz=0",
                                         "Kraftstoff=Methanol",
                                         "MengeMethanol=5",
                                         "ProzentOel=0",
                                         "ProzentNitro=0",
                                         "PreisMethanol=0",
                                         "PreisOelMethanol=0",
                                         "PreisNitro=0",
                                         "Zusatz=Zusatz",
                                         "MengeBenzin=5",
                                         "Mischung=50",
                                         "PreisBenzin=0",
                                         "PreisOelBenzin=0",
                                         "[Verbrauch]",
                                         "Speichern=1",
                                         "Kraftstoff1=Methanol",
                                         "Prinzip1=2",
                                         "Hubraum1=6,5",
                                         "Drehzahl1=10000",
                                         "Kraftstoff2=Methanol",
                                         "Prinzip2=2",
                                         "Hubraum2=15",
                                         "Drehzahl2=7000",
                                         "[Optionen]",
                                         "Tooltips=0",
                                         "OnTop=1",
                                         "[Fenster]",
                                         "Speichern=0",
                                         "[Tools]",
                                         "Speichern=0"}));
}

// The width field still holds its 55 here, so the overflow is the first failure and gives the
// message.
TEST_F(BadFields, SaveNowWritesAlikeAndReportsTheOverflow) {
    main->tabSpritverbrauch->gbMotor2->edtDrehzahl->setText("7000");
    box.texts.clear();
    program.windows().frmOptionen->btnSpeichern->click();
    EXPECT_EQ(box.texts, std::vector<std::string>{"Gleitkommaüberlauf."});
    const std::string file = readSettingsFile();
    EXPECT_NE(file.find("PreisZusatz=2E308\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("Drehzahl2=7000\r\n"), std::string::npos) << file;
    // An overflowed number must not reach the file as an infinity, which would replace the text
    // the user had there.
    EXPECT_EQ(file.find("INF"), std::string::npos) << file;
}

// A start with something prepared beside the program first.
class PreparedStart : public AppTest {
protected:
    // Takes the place of the fixture's own SetUp. The box is installed first so that messages of
    // the start are recorded, and the old settings file is removed before prepare() so that
    // nothing of an earlier test mixes with what it makes.
    void SetUp() override {
        trelvino::platform::ErrorBox::install(&box);
        writeSettingsFile(std::nullopt);
        prepare(trelvino::settings::settingsPath());
        program.start();
        // The settings are read at the first activation. A fatal failure in SetUp keeps the test
        // body from running on a program that has not loaded anything.
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        QApplication::processEvents();
    }
    // Called once, after the old settings file is gone and before the start; it receives the path
    // where that file belongs and may create it or something beside it.
    virtual void prepare(const std::filesystem::path& file) = 0;
};

// A settings file too large to read, as one that ran out of memory or met
// an I/O error: the user is told once, the fields get the built-in
// defaults, and the save at exit leaves the file alone.
class UnreadableFile : public PreparedStart {
    void prepare(const std::filesystem::path& file) override {
        // Creates an empty file and closes it at the end of the statement; resize_file needs a
        // file that exists.
        std::ofstream{file};
        // Sparse: takes no room on the disk.
        std::filesystem::resize_file(file, trelvino::settings::IniDocument::maxFileBytes + 1);
    }
};

TEST_F(UnreadableFile, IsReportedOnceGivesTheDefaultsAndIsNotReplaced) {
    const auto path = trelvino::settings::settingsPath();
    EXPECT_EQ(box.texts,
              std::vector<std::string>{"von " + path.string() + " kann nicht gelesen werden."});
    // The built-in defaults are not those used for keys absent from a readable file: here hints
    // are on, the window is not on top and the second engine has 6000, while EmptyFile expects
    // hints off, on top and 8000.
    EXPECT_TRUE(platform::showHints(main));
    EXPECT_FALSE(platform::isTopmost(main));
    EXPECT_EQ(main->tabMotorzug->edtRumpfbreite->text(), "50");
    EXPECT_EQ(main->tabSpritverbrauch->gbMotor2->edtDrehzahl->text(), "6000");
    EXPECT_EQ(main->tabMotorzug->lblVersatzVK->text(), "2,6 mm");

    // Another activation reads nothing and reports nothing.
    auto* help = program.windows().frmHilfe;
    // The main window is already active, so activating it again would do nothing. The help window
    // has to take the activation first for a real second one to happen.
    help->show();
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    QApplication::processEvents();
    EXPECT_EQ(box.texts.size(), 1u);

    // Sets the read message aside, so that the exit must produce exactly one message of its own,
    // about writing.
    box.texts.clear();
    program.finish();
    EXPECT_EQ(box.texts, std::vector<std::string>{"nach " + path.string() +
                                                  " kann nicht geschrieben werden."});
    // Comparing the size is enough to notice a save, since any file the program writes from its
    // fields would be far smaller, and it avoids reading the large file.
    EXPECT_EQ(std::filesystem::file_size(path), trelvino::settings::IniDocument::maxFileBytes + 1);
}

// The user mends the file while the program runs (frees memory, restores a
// permission): the windows still show the built-in values, not the file's,
// so the exit must not write them over it.
TEST_F(UnreadableFile, StaysAsItIsWhenItCanBeReadAgainAtTheExit) {
    const auto path = trelvino::settings::settingsPath();
    const std::string mended =
        lines({"[Optionen]", "Tooltips=0", "[Motorzug]", "Speichern=1", "Rumpfbreite=77"});
    // SetUp has already started the program on the file that was too large, so the failed read
    // lies behind us and only the file changes here.
    writeSettingsFile(mended);

    box.texts.clear();
    program.finish();
    EXPECT_EQ(box.texts, std::vector<std::string>{"nach " + path.string() +
                                                  " kann nicht geschrieben werden."});
    // The mended values differ from the built-in ones, 77 against 50 and hints off against on, so
    // a save from the windows would show as a difference.
    EXPECT_EQ(readSettingsFile(), mended);
}

// A temporary file a killed save left beside the settings file is gone
// after the next start, before any save.
class LeftoverTemporary : public PreparedStart {
    void prepare(const std::filesystem::path& file) override {
        std::ofstream{leftover(file)} << "[Optionen]\r\n";
    }

protected:
    // For a settings file x.ini and process 42 this gives ".x.ini.tmp-42-0-1" in the same folder.
    // Both prepare() and the test build the name here, so they mean the same file; it is protected
    // because test bodies are derived classes.
    static std::filesystem::path leftover(const std::filesystem::path& file) {
        return file.parent_path() /
               ("." + file.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-0-1");
    }
};

TEST_F(LeftoverTemporary, IsRemovedAtStart) {
    EXPECT_FALSE(std::filesystem::exists(leftover(trelvino::settings::settingsPath())));
    // The start removes the leftover without writing settings: the file prepare() did not create
    // must still be absent.
    EXPECT_FALSE(std::filesystem::exists(trelvino::settings::settingsPath()));
}

// The fields as the windows are created, before the first activation: most
// kept fields show their key's default from the start, the second engine's
// speed its own 6000, and those the built-in defaults fill are empty.
TEST(Creation, EachFieldStartsWithItsOwnText) {
    // Declared outside the block below so that it outlives the program, which may report errors
    // until it is destroyed.
    test::RecordingErrorBox box;
    platform::ErrorBox::install(&box);
    {
        // start() is not called, so no settings are read and the fields show only what their
        // creation gave them.
        app::Application program(',');
        const app::TfrmMain* main = program.windows().frmMain;
        const app::SpritmixPage* mix = main->tabSpritmix;
        const app::EnginePanel* one = main->tabSpritverbrauch->gbMotor1;
        const app::EnginePanel* two = main->tabSpritverbrauch->gbMotor2;
        const std::pair<const platform::Edit*, const char*> fields[] = {
            {main->tabMotorzug->edtRumpfbreite, ""},
            {mix->edtMengeGesamtMethanol, "5"},
            {mix->edtProzentOel, "0"},
            {mix->edtProzentNitro, "0"},
            {mix->edtZusatz, "Zusatz"},
            {mix->edtProzentZusatz, "0"},
            {mix->edtPreisMethanol, ""},
            {mix->edtMengeGesamtBenzin, "5"},
            {mix->edtMischung, "50"},
            {mix->edtPreisBenzin, "0"},
            {one->edtHubraum, ""},
            {one->edtDrehzahl, "10000"},
            {two->edtHubraum, "15"},
            {two->edtDrehzahl, "6000"},
        };
        for (const auto& [field, text] : fields)
            EXPECT_EQ(field->text(), QString::fromUtf8(text)) << field->objectName().toStdString();
    }
    EXPECT_TRUE(box.texts.empty());
    // The box is local to this test; leaving it installed would give later tests a pointer to a
    // destroyed object.
    platform::ErrorBox::install(nullptr);
}

class EmptyFile : public AppTest {
    // An empty string makes a file of zero bytes, which is not the same as std::nullopt, where
    // there is no file. The file can be read, so each key falls back to its default for reading.
    std::optional<std::string> settingsFile() const override { return std::string(); }
};

// These defaults differ from a first start, which saves Tooltips=1 and OnTop=0: with a file
// present but the keys absent, hints are off and the window is on top.
TEST_F(EmptyFile, GivesTheReadingDefaults) {
    EXPECT_FALSE(platform::showHints(main));
    EXPECT_FALSE(platform::showHints(program.windows().frmOptionen));
    EXPECT_TRUE(platform::isTopmost(main));
    auto* two = main->tabSpritverbrauch->gbMotor2;
    EXPECT_EQ(two->edtDrehzahl->text(), "8000");
    EXPECT_EQ(main->tabSpritmix->edtPreisMethanol->text(), "0,00");
    EXPECT_EQ(main->tabMotorzug->lblVersatzVK->text(), "2,6 mm");
    EXPECT_EQ(main->activeTool(), calc::Tool::Motorzug);
}

class OddFile : public AppTest {
    std::optional<std::string> settingsFile() const override {
        // Section and key names are matched whatever their case, so [tools] and aktivestool count,
        // but the value methanol is compared exactly and is not Methanol. No section has a save
        // flag, yet the values are still read.
        return lines({"; written by hand", "[tools]", "aktivestool=7", "[Spritmix]",
                      "Kraftstoff=methanol", "MengeBenzin=abc", "[Verbrauch]", "Prinzip1=3",
                      "Kraftstoff1=Benzin", "Hubraum1=2.5"});
    }
};

TEST_F(OddFile, IsReadWithoutErrorsAndItsOddValuesChooseAsDocumented) {
    // 7 is no page, and it is not replaced by the default, which would be Motorzug. The tab
    // control still has a current widget, but that widget is hidden.
    EXPECT_EQ(main->activeTool(), std::nullopt) << "no page active";
    EXPECT_FALSE(main->PageControl->currentWidget()->isVisible());
    EXPECT_TRUE(main->tabSpritmix->rbBenzin->isChecked()) << "only exactly Methanol is methanol";
    // "abc" is no number, so the key's default of 5 is shown and no error is reported, unlike an
    // overflowing value.
    EXPECT_EQ(main->tabSpritmix->edtMengeGesamtBenzin->text(), "5");
    auto* one = main->tabSpritverbrauch->gbMotor1;
    EXPECT_EQ(one->rgArbeitsprinzip->itemIndex(), 1);
    EXPECT_EQ(one->rgKraftstoffart->itemIndex(), 1);
    EXPECT_EQ(one->edtHubraum->text(), "2,5") << "read with the other separator";
    EXPECT_TRUE(box.texts.empty());
    // Choosing a tab by hand ends the state without a page: the tool is known again and printing
    // becomes possible.
    main->PageControl->setCurrentIndex(1);
    EXPECT_EQ(main->activeTool(), calc::Tool::Spritmix);
    EXPECT_TRUE(main->mnuProgrammDrucken->isEnabled());
}

TEST_F(OddFile, WithNoPageActiveTheHelpKeepsItsPageAndNoToolIsSaved) {
    ASSERT_EQ(main->activeTool(), std::nullopt);
    EXPECT_EQ(main->mnuHilfeReiter->text(), "Hilfe zu Motorzug / Sturz");
    EXPECT_FALSE(main->mnuProgrammDrucken->isEnabled());
    auto* help = program.windows().frmHilfe;
    main->mnuHilfeReiter->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    // Puts the help on a page of its own choice before the second trigger, so that a jump to any
    // other page would be noticed.
    help->PageControl->setCurrentIndex(2);
    main->mnuHilfeReiter->trigger();
    EXPECT_EQ(help->PageControl->currentIndex(), 2) << "no tool: the help keeps its page";
    // The absence of a page is held as -1 in the captured state, so readers of this value must
    // expect a number that is no tab index.
    EXPECT_EQ(app::captureWindowState(program.windows()).get<int>("Tools", "AktivesTool"), -1);
    EXPECT_TRUE(box.texts.empty());
}

// A file saved under a comma, started under a full stop: the numbers are
// read with the comma, shown and saved again with the full stop; a value no
// separator reads stays in the file until the user gives its field a value.
class PointLocale : public AppTest {
protected:
    // The full stop becomes the program's decimal separator, while the file below uses commas.
    // Reading has to try the other separator as well: 2,5 is shown as 2.5.
    PointLocale() : AppTest('.') {}
    std::optional<std::string> settingsFile() const override {
        return lines({"[Motorzug]", "Speichern=1", "Rumpfbreite=60", "Spantwinkel=2,5",
                      "Einbaulaenge=1x0", "[Spritmix]", "Speichern=1", "PreisMethanol=1,25",
                      "PreisNitro=abc", "[Verbrauch]", "Speichern=1", "Hubraum1=10,5"});
    }
};

TEST_F(PointLocale, ReadsAFileWrittenWithCommasKeepingEveryNumber) {
    EXPECT_EQ(main->tabMotorzug->edtRumpfbreite->text(), "60");
    EXPECT_EQ(main->tabMotorzug->edtSpantwinkel->text(), "2.5");
    // The field shows the default 100 while the file still says 1x0. The two differ from here on,
    // and the next test checks that a save does not settle this in favour of the default.
    EXPECT_EQ(main->tabMotorzug->edtEinbaulaenge->text(), "100") << "unreadable: the default";
    EXPECT_EQ(main->tabSpritmix->edtPreisMethanol->text(), "1.25");
    EXPECT_EQ(main->tabSpritverbrauch->gbMotor1->edtHubraum->text(), "10.5");
    EXPECT_TRUE(box.texts.empty());
}

TEST_F(PointLocale, ExitWritesTheNumbersWithTheFullStopAndKeepsWhatItCouldNotRead) {
    // The file's "abc" could not be read either, but this field is changed by the user, so its new
    // value replaces the old text, unlike Einbaulaenge.
    main->tabSpritmix->edtPreisNitro->setText("4.5"); // the user's own value
    program.windows().frmOptionen->btnSpeichern->click();
    // The second save reads back a file the first one has already rewritten, so 1x0 has to be kept
    // twice, not just the first time.
    program.finish(); // saves twice: neither save loses a value
    // The file is parsed and looked up by key, so this test does not depend on the order of the
    // entries.
    const settings::IniDocument file = settings::IniDocument::parse(readSettingsFile());
    const char* const expected[][3] = {
        {"Motorzug", "Rumpfbreite", "60"},
        {"Motorzug", "Spantwinkel", "2.5"},
        {"Motorzug", "Einbaulaenge", "1x0"}, // kept
        {"Spritmix", "PreisMethanol", "1.25"},
        {"Spritmix", "PreisNitro", "4.5"}, // changed by the user
        {"Verbrauch", "Hubraum1", "10.5"},
    };
    for (const auto& [section, key, value] : expected)
        EXPECT_EQ(file.value(section, key), value) << key;
    EXPECT_TRUE(box.texts.empty());
}

// A value the field cannot show as the file holds it keeps its bytes
// while the user leaves the field alone.
class NulInAValue : public AppTest {
protected:
    std::optional<std::string> settingsFile() const override {
        using namespace std::string_literals;
        // The s suffix keeps the whole literal with its length; as a plain C string it would end
        // at the NUL. For the same reason lines(), which takes const char*, cannot be used here.
        return "[Spritmix]\r\nSpeichern=1\r\nZusatz=ab\0cd\r\n"s;
    }
};

TEST_F(NulInAValue, IsKeptUnchangedAndReplacedOnceTheUserTypes) {
    // Saves while the field is untouched, so the bytes of the file must survive; the later save at
    // exit comes after an edit and must write the new text.
    program.windows().frmOptionen->btnSpeichern->click();
    using namespace std::string_literals;
    // The text searched for is a std::string too, so the NUL and the "cd" behind it are part of
    // the match.
    EXPECT_NE(readSettingsFile().find("Zusatz=ab\0cd\r\n"s), std::string::npos);
    main->tabSpritmix->edtZusatz->setText("Rizinus");
    program.finish();
    EXPECT_NE(readSettingsFile().find("Zusatz=Rizinus\r\n"), std::string::npos);
    EXPECT_TRUE(box.texts.empty());
}

TEST(SaveFailure, IsReportedWithThePathAndTheExitGoesOn) {
    test::RecordingErrorBox box;
    platform::ErrorBox::install(&box);
    const auto path = settings::settingsPath();
    std::filesystem::remove(path);
    // A folder at this path can be neither read nor replaced as a settings file, which makes the
    // save fail without any change of permissions.
    ASSERT_TRUE(std::filesystem::create_directory(path)); // a folder where the file belongs
    {
        app::Application program(',');
        // The folder is checked after each stage, so a failure tells whether creating the program,
        // starting it or finishing it removed the folder.
        EXPECT_TRUE(std::filesystem::is_directory(path)) << "before start";
        program.start();
        EXPECT_TRUE(std::filesystem::is_directory(path)) << "before finish";
        program.finish();
    }
    EXPECT_TRUE(std::filesystem::is_directory(path));
    // Removes only an empty folder, so this works as long as the failed save has left nothing
    // inside; later tests need the path free.
    std::filesystem::remove(path);
    // Exactly one message is expected for the whole run: the start reports nothing about the
    // folder, and the failed save reports itself once.
    EXPECT_EQ(box.texts, std::vector<std::string>{"nach " + path.string() +
                                                  " kann nicht geschrieben werden."});
    platform::ErrorBox::install(nullptr);
}
