// The fuel consumption page: two engines, each computed from its own
// controls only.
#include "app/spritverbrauch_page.h"
#include "app_fixture.h"
#include "platform/controls.h"

using namespace trelvino;

// Drives the fuel consumption page, where two panels of the same type compute a consumption from
// their own fuel, stroke, displacement and speed controls. SetUp makes the page current before a
// test types or moves the focus. The tests change one engine and compare its result label, in
// places with the other engine's as well, to show that neither reaches into the other.
class Spritverbrauch : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        main->PageControl->setCurrentIndex(2);
        QApplication::processEvents();
    }
    app::EnginePanel* one = main->tabSpritverbrauch->gbMotor1;
    app::EnginePanel* two = main->tabSpritverbrauch->gbMotor2;
};

TEST_F(Spritverbrauch, FirstStartComputesBothEngines) {
    EXPECT_EQ(one->title(), " Motor 1 ");
    EXPECT_EQ(two->title(), " Motor 2 ");
    EXPECT_EQ(one->lblVerbrauch->text(), "Verbrauch: 15,75 ccm / Minute");
    EXPECT_EQ(two->lblVerbrauch->text(), "Verbrauch: 21,81 ccm / Minute");
}

TEST_F(Spritverbrauch, TheGroupsSelectDivisorAndStrokeForTheirEngineOnly) {
    // Both choices act together on engine two, taking it from 21,81 to 5,03.
    two->rgKraftstoffart->setItemIndex(1);
    two->rgArbeitsprinzip->setItemIndex(1);
    EXPECT_EQ(two->lblVerbrauch->text(), "Verbrauch: 5,03 ccm / Minute");
    one->rgArbeitsprinzip->setItemIndex(1);
    // The second working principle halves the result, 15,75 to 7,87; engine two must stay at 5,03.
    EXPECT_EQ(one->lblVerbrauch->text(), "Verbrauch: 7,87 ccm / Minute");
    EXPECT_EQ(two->lblVerbrauch->text(), "Verbrauch: 5,03 ccm / Minute");
}

TEST_F(Spritverbrauch, ClearingADisplacementLeavesItsResultAndTheOtherEngine) {
    replace(one->edtHubraum, "");
    EXPECT_EQ(one->lblVerbrauch->text(), "Verbrauch: 15,75 ccm / Minute");
    // Unlike an empty field, a zero is a valid input and is computed, giving a plain 0 without
    // decimals.
    replace(two->edtDrehzahl, "0");
    EXPECT_EQ(two->lblVerbrauch->text(), "Verbrauch: 0 ccm / Minute");
}

TEST_F(Spritverbrauch, TheSpeedTakesNoSeparatorWhileTheDisplacementDoes) {
    // The comma is dropped while the digits around it stay, so the field reads 105.
    replace(one->edtDrehzahl, "10,5");
    EXPECT_EQ(one->edtDrehzahl->text(), "105");
    replace(one->edtHubraum, "6,5");
    EXPECT_EQ(one->edtHubraum->text(), "6,5");
}

TEST_F(Spritverbrauch, TabWalksEngineOneThenEngineTwo) {
    one->rgKraftstoffart->item(0)->setFocus();
    QStringList walk;
    for (int i = 0; i < 8; ++i) {
        QWidget* w = QApplication::focusWidget();
        // The focus can sit on an unnamed item inside a choice group; its parent's name then
        // stands for the group. The name is taken before Tab moves on, so eight rounds record
        // eight stops.
        walk << (w->objectName().isEmpty() ? w->parentWidget()->objectName() : w->objectName());
        QTest::keyClick(w, Qt::Key_Tab);
    }
    EXPECT_EQ(walk, QStringList({"rgKraftstoffart1", "rgArbeitsprinzip1", "edtHubraum1",
                                 "edtDrehzahl1", "rgKraftstoffart2", "rgArbeitsprinzip2",
                                 "edtHubraum2", "edtDrehzahl2"}));
}
