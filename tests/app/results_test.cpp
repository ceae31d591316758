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

using namespace trelvino;

namespace {

// The right edge the label may reach, in its parent's coordinates.
int roomRight(const platform::Label* label, const QWidget* bound, int inset) {
    return (bound == label->parentWidget() ? bound->width() : bound->geometry().right() + 1) -
           inset;
}

void expectWholeOrVisiblyCut(const platform::Label* label, const QWidget* bound, int inset,
                             const QString& expected) {
    const std::string name = label->objectName().toStdString();
    EXPECT_EQ(label->text().toStdString(), expected.toStdString()) << name;
    EXPECT_LE(label->geometry().right() + 1, roomRight(label, bound, inset)) << name;
    const int whole = label->fontMetrics().horizontalAdvance(expected);
    if (label->elided()) {
        EXPECT_LT(label->width(), whole) << name;
        EXPECT_EQ(label->toolTip().toStdString(), expected.toStdString()) << name;
    } else {
        EXPECT_GE(label->width(), whole) << name << " is cut without a sign";
    }
    QAccessibleInterface* a11y =
        QAccessible::queryAccessibleInterface(const_cast<platform::Label*>(label));
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->text(QAccessible::Name).toStdString(), expected.toStdString()) << name;
}

} // namespace

using Results = AppTest;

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
        // At 90 degrees the digits depend on the tangent next to pi/2.
        {"50", "90", "100", "-1,9933988", "-3,986797"},
    };
    for (const Case& c : cases) {
        page->edtRumpfbreite->setTextUtf8(c.width);
        page->edtSpantwinkel->setTextUtf8(c.angle);
        page->edtEinbaulaenge->setTextUtf8(c.length);
        for (auto [label, start] :
             {std::pair{page->lblVersatzVK, c.vk}, std::pair{page->lblVersatzVM, c.vm}}) {
            EXPECT_TRUE(label->text().startsWith(QString::fromUtf8(start)))
                << label->text().toStdString();
            expectWholeOrVisiblyCut(label, page, 0, label->text());
        }
    }
    EXPECT_TRUE(page->lblVersatzVM->elided()) << "the huge offset cannot fit";
    page->edtSpantwinkel->setTextUtf8("3");
    EXPECT_FALSE(page->lblVersatzVM->elided());
    EXPECT_EQ(page->lblVersatzVM->toolTip(), "") << "a whole result shows no tooltip";
}

TEST_F(Results, ConsumptionAndTotalPriceStayInsideTheirFrames) {
    auto* engine = main->tabSpritverbrauch->gbMotor1;
    engine->edtHubraum->setTextUtf8("1e30");
    ASSERT_TRUE(engine->lblVerbrauch->text().startsWith("Verbrauch: 2,42"));
    expectWholeOrVisiblyCut(engine->lblVerbrauch, engine, 4, engine->lblVerbrauch->text());
    EXPECT_TRUE(engine->lblVerbrauch->elided());

    auto* mix = main->tabSpritmix;
    auto* status = mix->findChild<QFrame*>(QStringLiteral("Bevel1"));
    ASSERT_NE(status, nullptr);
    mix->edtMengeGesamtMethanol->setTextUtf8("123456789012345");
    mix->edtPreisMethanol->setTextUtf8("-99999");
    expectWholeOrVisiblyCut(mix->lblGesamtpreis, status, status->frameWidth() + 2,
                            mix->lblGesamtpreis->text());
    EXPECT_TRUE(box.texts.empty());
}
