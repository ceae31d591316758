// Long results are never shown cut without a sign: each result label is
// whole where the page leaves room (it may reach the page's right edge or
// its box's frame), otherwise cut with "…" and whole in its tooltip and
// accessible name.
#include <QAccessible>
#include <QFrame>

#include "app/motorzug_page.h"
#include "app/spritmix_page.h"
#include "app/spritverbrauch_page.h"
#include "app_fixture.h"
#include "platform/controls.h"
#include "platform/elided_field.h"
#include "platform/window.h"

using namespace trelvino;

namespace {

// The right edge the label may reach, in its parent's coordinates.
int roomRight(const platform::Label* label, const QWidget* bound, int inset) {
    // A bound that is the parent starts at 0 in its own coordinates, so its width is the edge. Any
    // other bound is taken as a sibling, whose geometry is already in the parent's coordinates.
    // QRect::right() is the last pixel inside, hence the + 1: a frame at x 10, 100 wide, has
    // right() 109 and edge 110, and an inset of 4 leaves 106.
    return (bound == label->parentWidget() ? bound->width() : bound->geometry().right() + 1) -
           inset;
}

// Compares the label's own elided flag with a fresh measurement of the text, so a flag that is
// wrong in either direction fails. The text itself has to stay whole even while a cut form is
// painted.
void expectWholeOrVisiblyCut(const platform::Label* label, const QWidget* bound, int inset,
                             const QString& expected) {
    const std::string name = label->objectName().toStdString();
    EXPECT_EQ(label->text().toStdString(), expected.toStdString()) << name;
    EXPECT_LE(label->geometry().right() + 1, roomRight(label, bound, inset)) << name;
    const int whole = label->fontMetrics().horizontalAdvance(expected);
    // A text exactly as wide as the label counts as fitting: the cut case needs a strictly smaller
    // width, the whole case accepts equality.
    if (label->elided()) {
        EXPECT_LT(label->width(), whole) << name;
        EXPECT_EQ(label->toolTip().toStdString(), expected.toStdString()) << name;
    } else {
        EXPECT_GE(label->width(), whole) << name << " is cut without a sign";
    }
    QAccessibleInterface* a11y =
        QAccessible::queryAccessibleInterface(const_cast<platform::Label*>(label));
    // The pointer is used on the next line. ASSERT in a helper leaves only the helper; the calling
    // test goes on.
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->text(QAccessible::Name).toStdString(), expected.toStdString()) << name;
}

// A read-only field shows its text from the first character; one too wide
// is cut with "…" and whole in its tooltip (shown whatever the hint switch
// says) and accessible name, while the text the tools read stays whole.
void expectStartShownOrVisiblyCut(const platform::Edit* field, const QString& ownHint) {
    const std::string name = field->objectName().toStdString();
    const QString whole = field->text();
    const QString shown = platform::shownText(field);
    // A line edit scrolls to keep its cursor in view, so only a cursor at 0 guarantees that the
    // first characters are the ones seen.
    EXPECT_EQ(field->cursorPosition(), 0) << name << " scrolled to its end";
    if (!platform::isElided(field)) {
        EXPECT_EQ(shown, whole) << name;
        EXPECT_LE(field->fontMetrics().horizontalAdvance(whole), field->width()) << name;
        // With nothing cut, the tooltip must be the field's own hint again, not a whole text left
        // over from an earlier, longer value.
        EXPECT_EQ(field->toolTip(), ownHint) << name;
        return;
    }
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…"))) << shown.toStdString();
    // chopped(1) takes off the "…"; what remains must be the beginning of the value, so "599…"
    // would pass for "59994,00" but a cut at the front or in the middle would not.
    EXPECT_TRUE(whole.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_LT(field->fontMetrics().horizontalAdvance(shown), field->width()) << name;
    EXPECT_EQ(field->toolTip(), whole) << name;
    EXPECT_EQ(platform::hintMode(field), platform::HintMode::Always) << name;
    QAccessibleInterface* a11y =
        QAccessible::queryAccessibleInterface(const_cast<platform::Edit*>(field));
    ASSERT_NE(a11y, nullptr);
    EXPECT_TRUE(a11y->text(QAccessible::Name).contains(whole)) << name;
}

} // namespace

using Results = AppTest;

// The expected values follow width and length times the tangent of the angle: tan 3° is about
// 0.0524, so 50 gives 2,6 mm and 100 gives 5,2 mm; tan 60° is about 1.7321, so 1000 gives 1732,1
// mm.
TEST_F(Results, ThrustLineOffsetsAreWholeUpToThePageEdgeOrVisiblyCut) {
    auto* page = main->tabMotorzug;
    struct Case {
        const char* width;
        const char* angle;
        const char* length;
        const char* vk;
        const char* vm;
    };
    const Case cases[] = {
        {"50", "3", "100", "2,6 mm", "5,2 mm"},
        {"1000", "60", "10000", "1732,1 mm", "17320,5 mm"},
        // At 90 degrees the offsets come from the tangent next to pi/2.
        {"50", "90", "100", "-1,99339881490586E21 mm", "-3,98679762981171E21 mm"},
    };
    for (const Case& c : cases) {
        page->edtRumpfbreite->setTextUtf8(c.width);
        page->edtSpantwinkel->setTextUtf8(c.angle);
        page->edtEinbaulaenge->setTextUtf8(c.length);
        // The labels are read straight after the last entry with no event processing between, so
        // the results and their cut must follow each edit at once.
        expectWholeOrVisiblyCut(page->lblVersatzVK, page, 0, QString::fromUtf8(c.vk));
        expectWholeOrVisiblyCut(page->lblVersatzVM, page, 0, QString::fromUtf8(c.vm));
    }
    // Relies on the 90 degree case being the last in the table, as its values are still in the
    // fields.
    EXPECT_TRUE(page->lblVersatzVM->elided()) << "the huge offset cannot fit";
    // Width 50 and length 100 are still set, so this angle brings back the short results of the
    // first case and shows that the cut is undone.
    page->edtSpantwinkel->setTextUtf8("3");
    EXPECT_FALSE(page->lblVersatzVM->elided());
    EXPECT_EQ(page->lblVersatzVM->toolTip(), "") << "a whole result shows no tooltip";
}

TEST_F(Results, ConsumptionAndTotalPriceStayInsideTheirFrames) {
    auto* engine = main->tabSpritverbrauch->gbMotor1;
    engine->edtHubraum->setTextUtf8("1e30");
    expectWholeOrVisiblyCut(engine->lblVerbrauch, engine, 4,
                            QStringLiteral("Verbrauch: 2,42306770079371E30 ccm / Minute"));
    EXPECT_TRUE(engine->lblVerbrauch->elided());

    auto* mix = main->tabSpritmix;
    auto* status = mix->findChild<QFrame*>(QStringLiteral("Bevel1"));
    // The frame is looked up by object name, so a renamed frame stops the test here instead of at
    // frameWidth() on a null pointer.
    ASSERT_NE(status, nullptr);
    mix->edtMengeGesamtMethanol->setTextUtf8("123456789012345");
    mix->edtPreisMethanol->setTextUtf8("-99999");
    expectWholeOrVisiblyCut(mix->lblGesamtpreis, status, status->frameWidth() + 2,
                            QStringLiteral("Gesamtpreis: -1,23455551506922E19"));
    EXPECT_TRUE(box.texts.empty());
}

TEST_F(Results, FuelMixFieldsShowALongResultFromItsStart) {
    auto* mix = main->tabSpritmix;
    const std::vector<platform::Edit*> computed = {
        mix->edtProzentMethanol, mix->edtMengeMethanol,  mix->edtPreisMengeMethanol,
        mix->edtMengeOel,        mix->edtPreisMengeOel,  mix->edtMengeNitro,
        mix->edtPreisMengeNitro, mix->edtMengeZusatz,    mix->edtPreisMengeZusatz,
        mix->edtMengeBenzin,     mix->edtMengeOelBenzin, mix->edtPreisBenzin,
        mix->edtPreisOelBenzin};
    // Taken before any value is entered, as these are the tooltips the fields must return to. They
    // are matched to the fields by index, so both lists keep one order.
    std::vector<QString> hints;
    for (platform::Edit* field : computed)
        hints.push_back(field->toolTip());
    const auto expectAll = [&] {
        for (std::size_t i = 0; i < computed.size(); ++i)
            expectStartShownOrVisiblyCut(computed[i], hints[i]);
    };
    struct Case {
        const char* total;
        const char* pricePerLitre;
        const char* price; // of the methanol quantity
        bool cut;
    };
    // The prices are quantity times price per litre: 5 times 2,5 is 12,50 and fits, 5 times
    // 11998,8 is 59994,00 and is already too wide. A null price skips the check of the text and
    // tests only the cut. The order matters, since the last row must follow cut ones.
    const Case cases[] = {
        {"5", "2,5", "12,50", false},      {"5", "11998,8", "59994,00", true},
        {"5", "20000", "100000,00", true}, {"64197530484736", "1", nullptr, true},
        {"5", "0", "0,00", false}, // whole again: the hint comes back
    };
    for (const Case& c : cases) {
        mix->edtMengeGesamtMethanol->setTextUtf8(c.total);
        mix->edtPreisMethanol->setTextUtf8(c.pricePerLitre);
        if (c.price) {
            EXPECT_EQ(mix->edtPreisMengeMethanol->textUtf8(), c.price);
        }
        EXPECT_EQ(platform::isElided(mix->edtPreisMengeMethanol), c.cut)
            << mix->edtPreisMengeMethanol->textUtf8();
        expectAll();
    }
    // The petrol fields get their long values only now. The second expectAll also covers the
    // methanol fields, which must still obey the same rules after the switch.
    mix->rbBenzin->setChecked(true);
    mix->edtMengeGesamtBenzin->setTextUtf8("64197530484736");
    mix->edtPreisLiterBenzin->setTextUtf8("1");
    EXPECT_TRUE(platform::isElided(mix->edtMengeBenzin));
    expectAll();
    EXPECT_TRUE(box.texts.empty());
}
