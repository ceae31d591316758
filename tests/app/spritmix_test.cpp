// The fuel mix page: the first computation, both mixes, panel switching,
// the nested recompute of the gasoline quantities, prices rewritten on
// leaving, and the partial writes an error leaves.
#include "app/spritmix_page.h"
#include "app_fixture.h"
#include "platform/controls.h"

using namespace trelvino;

// Drives the fuel mix page through its edit fields and radio buttons, then compares the texts it
// shows. SetUp brings the page to the front after the base fixture's own setup, and the events are
// processed before a test looks at visibility or moves the focus. The two result helpers gather a
// mix's computed fields and the shared total label into one list, so a single comparison covers a
// whole computation. Messages the page reports are checked through the fixture's box.
class Spritmix : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        main->PageControl->setCurrentIndex(1);
        QApplication::processEvents();
    }
    QStringList texts(std::initializer_list<platform::Edit*> fields) const {
        QStringList out;
        for (platform::Edit* f : fields)
            out << f->text();
        return out;
    }
    // The order is the methanol percentage, the four quantities, the four prices and the total;
    // the expected lists below rely on it.
    QStringList methanolResults() const {
        auto* p = page;
        return texts({p->edtProzentMethanol, p->edtMengeMethanol, p->edtMengeOel, p->edtMengeNitro,
                      p->edtMengeZusatz, p->edtPreisMengeMethanol, p->edtPreisMengeOel,
                      p->edtPreisMengeNitro, p->edtPreisMengeZusatz})
               << p->lblGesamtpreis->text();
    }
    // Quantities of gasoline and oil, then their prices, then the total. The total label is the
    // same one the methanol mix uses, so it belongs to the kind last shown.
    QStringList benzinResults() const {
        auto* p = page;
        return texts({p->edtMengeBenzin, p->edtMengeOelBenzin, p->edtPreisBenzin,
                      p->edtPreisOelBenzin})
               << p->lblGesamtpreis->text();
    }
    // Initialized while the fixture is constructed, before SetUp runs, so main must already exist
    // once the AppTest base is constructed.
    app::SpritmixPage* page = main->tabSpritmix;
};

TEST_F(Spritmix, FirstStartComputesTheMethanolMixFromTheDefaults) {
    // With no oil, nitro or additive, methanol takes the full 100 percent and so the whole
    // quantity of 5.
    EXPECT_EQ(methanolResults(), QStringList({"100", "5", "0", "0", "0", "0,00", "0,00", "0,00",
                                              "0,00", "Gesamtpreis: 0,00"}));
    EXPECT_TRUE(page->pnlMethanol->isVisible());
    EXPECT_FALSE(page->pnlBenzin->isVisible());
}

TEST_F(Spritmix, TypedMethanolMixShowsQuantitiesPricesAndTotal) {
    replace(page->edtProzentOel, "18");
    replace(page->edtProzentNitro, "10");
    replace(page->edtProzentZusatz, "2");
    replace(page->edtPreisMethanol, "2,50");
    replace(page->edtPreisOel, "12,00");
    replace(page->edtPreisNitro, "40,00");
    replace(page->edtPreisZusatz, "20,00");
    // Methanol is what the others leave: 100 - 18 - 10 - 2 = 70 percent, or 3,5 of 5. Its price is
    // 3,5 * 2,50 = 8,75, and 8,75 + 10,80 + 20,00 + 2,00 makes 41,55.
    EXPECT_EQ(methanolResults(), QStringList({"70", "3,5", "0,9", "0,5", "0,1", "8,75", "10,80",
                                              "20,00", "2,00", "Gesamtpreis: 41,55"}));
    EXPECT_TRUE(box.texts.empty());
}

TEST_F(Spritmix, SwitchingKindsShowsThePanelAndTheLastCompleteTotal) {
    replace(page->edtPreisLiterBenzin, "1,50");
    replace(page->edtPreisLiterOel, "10,00");
    page->rbBenzin->setChecked(true);
    EXPECT_FALSE(page->pnlMethanol->isVisible());
    EXPECT_TRUE(page->pnlBenzin->isVisible());
    // The oil's 0,1 and the gasoline's 4,9 add up to 5; 4,9 * 1,50 = 7,35 and 0,1 * 10,00 = 1,00.
    EXPECT_EQ(benzinResults(), QStringList({"4,9", "0,1", "7,35", "1,00", "Gesamtpreis: 8,35"}));
    page->rbMethanol->setChecked(true);
    EXPECT_TRUE(page->pnlMethanol->isVisible());
    // The methanol prices are still zero, so its total returns in place of the gasoline's 8,35.
    EXPECT_EQ(page->lblGesamtpreis->text(), "Gesamtpreis: 0,00");
    EXPECT_EQ(page->edtMengeBenzin->text(), "4,9") << "the hidden mix keeps its texts";
}

TEST_F(Spritmix, TheNestedRecomputeOfTheGasolineQuantitiesEndsAsOnePass) {
    page->rbBenzin->setChecked(true);
    EXPECT_EQ(benzinResults(), QStringList({"4,9", "0,1", "0,00", "0,00", "Gesamtpreis: 0,00"}));
    replace(page->edtMengeGesamtBenzin, "1");
    replace(page->edtMischung, "25");
    replace(page->edtPreisLiterBenzin, "1,60");
    replace(page->edtPreisLiterOel, "12,00");
    // A mix of 25 makes the oil 1 / 25 = 0,04 and leaves 0,96 gasoline. Its price 0,96 * 1,60 =
    // 1,536 shows as 1,54, and with 0,48 for the oil the total is 2,02.
    EXPECT_EQ(benzinResults(), QStringList({"0,96", "0,04", "1,54", "0,48", "Gesamtpreis: 2,02"}));
    EXPECT_TRUE(box.texts.empty());
}

TEST_F(Spritmix, LeavingAPriceFieldRewritesItAsCurrency) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // The cases cover a missing decimal, rounding of a third one, a lone separator that counts as
    // zero, and a whole number.
    const Case cases[] = {{"2,5", "2,50"}, {"2,675", "2,68"}, {",", "0,00"}, {"12", "12,00"}};
    for (const Case& c : cases) {
        replace(page->edtPreisMethanol, c.typed);
        // Moving the focus away is what triggers the rewrite.
        page->edtProzentOel->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(page->edtPreisMethanol->text(), c.shown) << c.typed;
    }
    // The last case typed 12, and the default methanol quantity is 5: 5 * 12,00 = 60,00.
    EXPECT_EQ(page->edtPreisMengeMethanol->text(), "60,00") << "the rewrite recomputed";
    EXPECT_TRUE(box.texts.empty());
}

TEST_F(Spritmix, LeavingAnEmptyPriceFieldReportsItAndLeavesItEmpty) {
    replace(page->edtPreisOel, "");
    page->edtProzentOel->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(page->edtPreisOel->text(), "");
    // One message for the whole sequence of emptying and leaving; it quotes the field's text, here
    // nothing.
    EXPECT_EQ(box.texts, std::vector<std::string>{"'' ist kein gültiger Gleitkommawert."});
}

TEST_F(Spritmix, ABadPriceTextLeavesNewQuantitiesAndOldPrices) {
    page->edtPreisNitro->setText("x");
    // Drops whatever setting the bad text reported, so the check below sees the messages of the
    // oil change alone.
    box.texts.clear();
    page->edtProzentOel->setText("10");
    // The quantities follow the 10 percent oil (90 percent is 4,5, 10 percent is 0,5), while the
    // price fields keep their earlier texts.
    EXPECT_EQ(methanolResults(), QStringList({"90", "4,5", "0,5", "0", "0", "0,00", "0,00", "0,00",
                                              "0,00", "Gesamtpreis: 0,00"}));
    EXPECT_EQ(box.texts, std::vector<std::string>{"'x' ist kein gültiger Gleitkommawert."});
}

TEST_F(Spritmix, EmptyingAnInputChangesNothing) {
    const QStringList before = methanolResults();
    // An empty total quantity must not clear or zero the results already shown.
    replace(page->edtMengeGesamtMethanol, "");
    EXPECT_EQ(methanolResults(), before);
}

TEST_F(Spritmix, TheAdditiveNameTakesEveryCharacterAndEnterMovesOn) {
    // A hyphen, an umlaut, a space and a digit must all get through, since this field is a name
    // and not a number.
    replace(page->edtZusatz, "Rizinus-Öl 2");
    EXPECT_EQ(page->edtZusatz->text(), "Rizinus-Öl 2");
    QTest::keyClick(page->edtZusatz, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), page->edtProzentZusatz);
}
