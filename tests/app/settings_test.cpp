// The settings file as users meet it: a first start writes it at exit, the
// next start reads it back, saving switched off keeps older values, and
// what goes wrong is reported while the exit goes on.
#include <QPushButton>
#include <QTabWidget>

#include "app/motorzug_page.h"
#include "app/settings_binding.h"
#include "app/spritmix_page.h"
#include "app/spritverbrauch_page.h"
#include "app_fixture.h"
#include "dialogs/options_dialog.h"
#include "platform/controls.h"
#include "platform/window.h"

using namespace trelvino;

namespace {

std::string lines(std::initializer_list<const char*> list) {
    std::string out;
    for (const char* line : list)
        out += std::string(line) + "\r\n";
    return out;
}

} // namespace

using FirstStart = AppTest;

TEST_F(FirstStart, ExitWritesTheOptionsAndTheFiveSaveFlagsOnly) {
    program.finish();
    EXPECT_EQ(readSettingsFile(),
              lines({"[Optionen]", "Tooltips=1", "OnTop=0", "[Fenster]", "Speichern=0", "[Tools]",
                     "Speichern=0", "[Motorzug]", "Speichern=0", "[Spritmix]", "Speichern=0",
                     "[Verbrauch]", "Speichern=0"}));
    EXPECT_TRUE(box.texts.empty());
}

TEST_F(FirstStart, SaveNowWithEveryBoxUncheckedWritesOnlyTheFlags) {
    program.windows().frmOptionen->btnSpeichern->click();
    EXPECT_EQ(readSettingsFile(),
              lines({"[Fenster]", "Speichern=0", "[Tools]", "Speichern=0", "[Motorzug]",
                     "Speichern=0", "[Spritmix]", "Speichern=0", "[Verbrauch]", "Speichern=0"}));
}

TEST_F(FirstStart, ValuesComeBackAtTheNextStart) {
    auto* options = program.windows().frmOptionen;
    for (platform::CheckBox* box : {options->cbAktivesTool, options->cbMotorzug,
                                    options->cbSpritmix, options->cbSpritverbrauch})
        box->setChecked(true);
    main->tabSpritmix->edtPreisOel->setText("12,5");
    main->tabSpritmix->rbBenzin->setChecked(true);
    main->tabSpritmix->edtZusatz->setText(" \"Rizinus\"=;Öl ");
    auto* two = main->tabSpritverbrauch->gbMotor2;
    two->rgKraftstoffart->setItemIndex(1);
    two->rgArbeitsprinzip->setItemIndex(1);
    main->PageControl->setCurrentIndex(2);
    program.finish();
    const std::string file = readSettingsFile();
    EXPECT_NE(file.find("PreisOelMethanol=12,5\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("Hubraum1=6,5\r\n"), std::string::npos) << file;

    app::Application next(',');
    next.start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(next.windows().frmMain));
    auto* again = next.windows().frmMain;
    EXPECT_EQ(again->activePageIndex(), 2);
    EXPECT_EQ(again->tabSpritmix->edtPreisOel->text(), "12,50");
    EXPECT_EQ(again->tabSpritmix->edtZusatz->text(), " \"Rizinus\"=;Öl ");
    EXPECT_TRUE(again->tabSpritmix->rbBenzin->isChecked());
    EXPECT_TRUE(again->tabSpritmix->pnlBenzin->isVisibleTo(again->tabSpritmix));
    EXPECT_EQ(again->tabSpritverbrauch->gbMotor1->edtHubraum->text(), "6,5");
    EXPECT_EQ(again->tabSpritverbrauch->gbMotor2->rgKraftstoffart->itemIndex(), 1);
    EXPECT_EQ(again->tabSpritverbrauch->gbMotor2->rgArbeitsprinzip->itemIndex(), 1);
    EXPECT_EQ(again->tabSpritverbrauch->gbMotor2->lblVerbrauch->text(),
              "Verbrauch: 5,03 ccm / Minute");
    next.finish();
    EXPECT_TRUE(box.texts.empty());
}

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
    EXPECT_EQ(next.windows().frmMain->tabMotorzug->edtRumpfbreite->text(), "80");
    EXPECT_FALSE(next.windows().frmOptionen->cbMotorzug->isChecked());
    next.finish();
}

TEST_F(FirstStart, AFieldThatIsNoNumberStopsTheSaveAtItsKey) {
    program.windows().frmOptionen->cbMotorzug->setChecked(true);
    main->tabMotorzug->edtSpantwinkel->setText("");
    box.texts.clear();
    program.finish();
    EXPECT_EQ(box.texts, std::vector<std::string>{"'' ist kein gültiger Gleitkommawert."});
    EXPECT_EQ(readSettingsFile(), lines({"[Optionen]", "Tooltips=1", "OnTop=0", "[Fenster]",
                                         "Speichern=0", "[Tools]", "Speichern=0", "[Motorzug]",
                                         "Speichern=1", "Rumpfbreite=50"}));
}

class EmptyFile : public AppTest {
    std::optional<std::string> settingsFile() const override { return std::string(); }
};

TEST_F(EmptyFile, GivesTheReadingDefaults) {
    EXPECT_FALSE(platform::showHints(main));
    EXPECT_FALSE(platform::showHints(program.windows().frmOptionen));
    EXPECT_TRUE(platform::isTopmost(main));
    auto* two = main->tabSpritverbrauch->gbMotor2;
    EXPECT_EQ(two->edtDrehzahl->text(), "8000");
    EXPECT_EQ(main->tabSpritmix->edtPreisMethanol->text(), "0,00");
    EXPECT_EQ(main->tabMotorzug->lblVersatzVK->text(), "2,6 mm");
    EXPECT_EQ(main->activePageIndex(), 0);
}

class OddFile : public AppTest {
    std::optional<std::string> settingsFile() const override {
        return lines({"; written by hand", "[tools]", "aktivestool=7", "[Spritmix]",
                      "Kraftstoff=methanol", "MengeBenzin=abc", "[Verbrauch]", "Prinzip1=3",
                      "Kraftstoff1=Benzin", "Hubraum1=2.5"});
    }
};

TEST_F(OddFile, IsReadWithoutErrorsAndItsOddValuesChooseAsDocumented) {
    EXPECT_EQ(main->activePageIndex(), -1) << "no page active";
    EXPECT_FALSE(main->PageControl->currentWidget()->isVisible());
    EXPECT_TRUE(main->tabSpritmix->rbBenzin->isChecked()) << "only exactly Methanol is methanol";
    EXPECT_EQ(main->tabSpritmix->edtMengeGesamtBenzin->text(), "5");
    auto* one = main->tabSpritverbrauch->gbMotor1;
    EXPECT_EQ(one->rgArbeitsprinzip->itemIndex(), 1);
    EXPECT_EQ(one->rgKraftstoffart->itemIndex(), 1);
    EXPECT_EQ(one->edtHubraum->text(), "6,5") << "a full stop is no separator here";
    EXPECT_TRUE(box.texts.empty());
    main->PageControl->setCurrentIndex(1);
    EXPECT_EQ(main->activePageIndex(), 1);
    EXPECT_TRUE(main->mnuProgrammDrucken->isEnabled());
}

class PointLocale : public AppTest {
protected:
    PointLocale() : AppTest('.') {}
    std::optional<std::string> settingsFile() const override {
        return lines({"[Motorzug]", "Rumpfbreite=60", "Spantwinkel=2,5", "[Spritmix]",
                      "PreisMethanol=1,25"});
    }
};

TEST_F(PointLocale, ReadsAFileWrittenWithCommasKeepingWholeNumbers) {
    EXPECT_EQ(main->tabMotorzug->edtRumpfbreite->text(), "60");
    EXPECT_EQ(main->tabMotorzug->edtSpantwinkel->text(), "3");
    EXPECT_EQ(main->tabSpritmix->edtPreisMethanol->text(), "0.00");
}

TEST(SaveFailure, IsReportedWithThePathAndTheExitGoesOn) {
    platform::RecordingErrorBox box;
    platform::ErrorBox::install(&box);
    const auto path = settings::settingsPath();
    std::filesystem::remove(path);
    ASSERT_TRUE(std::filesystem::create_directory(path)); // a folder where the file belongs
    {
        app::Application program(',');
        EXPECT_TRUE(std::filesystem::is_directory(path)) << "before start";
        program.start();
        EXPECT_TRUE(std::filesystem::is_directory(path)) << "before finish";
        program.finish();
    }
    EXPECT_TRUE(std::filesystem::is_directory(path));
    std::filesystem::remove(path);
    EXPECT_EQ(box.texts, std::vector<std::string>{"nach " + path.string() +
                                                  " kann nicht geschrieben werden."});
    platform::ErrorBox::install(nullptr);
}
