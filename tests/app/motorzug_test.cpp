// The thrust-line page driven by keys: typing, filtering, Enter, pasting.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <utility>

#include "app/motorzug_page.h"
#include "app/spritmix_page.h"
#include "app_fixture.h"
#include "platform/controls.h"

using namespace trelvino;

// The page pointer is taken from main while the test object is being constructed, so the base
// fixture must have created the window by then. vk() and vm() read the labels afresh at each call
// and so show the latest recompute.
class Motorzug : public AppTest {
protected:
    app::MotorzugPage* page = main->tabMotorzug;
    QString vk() const { return page->lblVersatzVK->text(); }
    QString vm() const { return page->lblVersatzVM->text(); }
};

TEST_F(Motorzug, TypedValuesRecomputeAtEveryKeystroke) {
    struct Case {
        const char *width, *angle, *length, *vk, *vm;
    };
    // The first result is width times the tangent of the angle, the second length times the same
    // tangent: 120 x tan 30 = 69,3 and 80 x tan 30 = 46,2. Above 90 degrees the tangent is
    // negative, hence -50 mm at 135; at 180 the result must read "0 mm" without a minus sign. A
    // lone comma counts as zero.
    const Case cases[] = {
        {"60", "2,5", "120", "2,6 mm", "5,2 mm"},  {"80", "4", "110", "5,6 mm", "7,7 mm"},
        {"120", "30", "80", "69,3 mm", "46,2 mm"}, {"100", "45", "100", "100 mm", "100 mm"},
        {"50", "135", "100", "-50 mm", "-100 mm"}, {"50", "180", "100", "0 mm", "0 mm"},
        {"50", ",", "100", "0 mm", "0 mm"},
    };
    for (const Case& c : cases) {
        replace(page->edtRumpfbreite, c.width);
        replace(page->edtSpantwinkel, c.angle);
        replace(page->edtEinbaulaenge, c.length);
        EXPECT_EQ(vk(), c.vk) << c.width << " " << c.angle << " " << c.length;
        EXPECT_EQ(vm(), c.vm) << c.width << " " << c.angle << " " << c.length;
    }
    // Covers the states in between as well: fields are filled one after another, so the results
    // are also computed from mixed old and new values, and none of these may raise a box.
    EXPECT_TRUE(box.texts.empty());
}

TEST_F(Motorzug, TheNumberFilterAdmitsDigitsBackspaceAndOneSeparator) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Refused characters vanish singly while the rest of the typing goes on: in "1,2,3" only the
    // second comma is dropped and the 3 still arrives. The full stop of the main keyboard is
    // refused, unlike the keypad's. A comma may stand first or last.
    const Case cases[] = {
        {"a 1-+.2e", "12"},
        {"1,2,3", "1,23"},
        {",5", ",5"},
        {"5,", "5,"},
    };
    for (const Case& c : cases) {
        replace(page->edtRumpfbreite, "");
        type(page->edtRumpfbreite, c.typed);
        EXPECT_EQ(page->edtRumpfbreite->text(), c.shown) << c.typed;
    }
}

// A US layout under German regional settings puts a full stop on the
// keypad's decimal key, a German layout a comma; either way the key types
// the decimal separator, and only once.
TEST_F(Motorzug, TheKeypadDecimalKeyTypesTheSeparatorWhateverTheLayout) {
    // The first press turns "1" into "1,", the second is dropped because a separator is already
    // there, and the 5 completes "1,5". The keypad modifier is what tells this full stop from the
    // one the filter refuses.
    for (const auto& [key, text] :
         {std::pair{Qt::Key_Period, "."}, std::pair{Qt::Key_Comma, ","}}) {
        replace(page->edtRumpfbreite, "1");
        for (int press = 0; press < 2; ++press) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::KeypadModifier, QString::fromLatin1(text));
            QApplication::sendEvent(page->edtRumpfbreite, &event);
        }
        type(page->edtRumpfbreite, "5");
        EXPECT_EQ(page->edtRumpfbreite->text(), "1,5") << "keypad " << text;
    }
    // The speed fields take whole numbers: the key adds nothing there.
    main->PageControl->setCurrentIndex(2);
    QLineEdit* speed = main->findChild<QLineEdit*>(QStringLiteral("edtDrehzahl1"));
    ASSERT_NE(speed, nullptr);
    replace(speed, "10");
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Period, Qt::KeypadModifier, QStringLiteral("."));
    QApplication::sendEvent(speed, &event);
    EXPECT_EQ(speed->text(), "10");
}

// The filter looks at the whole text, including the selected part that the key would replace. The
// comma is therefore refused and the selection is not deleted either.
TEST_F(Motorzug, ASeparatorOverASelectionHoldingTheOnlySeparatorIsDiscarded) {
    replace(page->edtSpantwinkel, "2,5");
    page->edtSpantwinkel->selectAll();
    QTest::keyClick(page->edtSpantwinkel, Qt::Key_Comma);
    EXPECT_EQ(page->edtSpantwinkel->text(), "2,5");
}

// An empty field triggers neither a recompute nor an error, so the old result stays on show.
// Typing 45 then gives 50 x tan 45 = 50 mm.
TEST_F(Motorzug, EmptyingAFieldLeavesTheResultsUntilItIsFilledAgain) {
    replace(page->edtSpantwinkel, "");
    EXPECT_EQ(vk(), "2,6 mm");
    type(page->edtSpantwinkel, "45");
    EXPECT_EQ(vk(), "50 mm");
}

TEST_F(Motorzug, EnterMovesTheFocusAlongTheFieldsAndShiftEnterBack) {
    // Starting in the last field tests the wrap to the first; the two Shift+Enter presses at the
    // end test the wrap the other way, from edtSpantwinkel over edtRumpfbreite to edtEinbaulaenge.
    page->edtEinbaulaenge->setFocus();
    QTest::keyClick(page->edtEinbaulaenge, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), page->edtRumpfbreite);
    EXPECT_EQ(page->edtEinbaulaenge->text(), "100") << "Enter reaches no field";
    QTest::keyClick(page->edtRumpfbreite, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), page->edtSpantwinkel);
    QTest::keyClick(page->edtSpantwinkel, Qt::Key_Return, Qt::ShiftModifier);
    QApplication::processEvents();
    QTest::keyClick(page->edtRumpfbreite, Qt::Key_Return, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), page->edtEinbaulaenge);
}

// Pasting bypasses the key filter, so the full stop gets into the field and fails only when the
// number is read. One paste must give exactly one box, and the text is left as pasted for the user
// to correct.
TEST_F(Motorzug, APastedBadNumberIsReportedAndTheResultsStay) {
    QGuiApplication::clipboard()->setText("1.000");
    page->edtRumpfbreite->setFocus();
    page->edtRumpfbreite->selectAll();
    page->edtRumpfbreite->paste();
    EXPECT_EQ(page->edtRumpfbreite->text(), "1.000");
    EXPECT_EQ(box.texts, std::vector<std::string>{"'1.000' ist kein gültiger Gleitkommawert."});
    EXPECT_EQ(vk(), "2,6 mm");
    EXPECT_EQ(vm(), "5,2 mm");
}

TEST_F(Motorzug, PastedTextsAreJudgedOnlyWhenRead) {
    struct Case {
        const char* width;
        const char* vk;
        const char* box;
    };
    // The order matters: 1e39 overflows and leaves the result of the case before it, 1000 x 0,0524
    // = 52,4 mm, on show. Signs and exponents, which cannot be typed, are valid once they are in
    // the text.
    const Case cases[] = {
        {"-3", "-0,2 mm", nullptr},
        {"1e3", "52,4 mm", nullptr},
        {"1e39", "52,4 mm", "Gleitkommaüberlauf."},
    };
    for (const Case& c : cases) {
        box.texts.clear();
        page->edtRumpfbreite->setText(c.width);
        EXPECT_EQ(vk(), c.vk) << c.width;
        const std::vector<std::string> expected =
            c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{};
        EXPECT_EQ(box.texts, expected) << c.width;
    }
}

// Half of pi has no exact floating-point value, so the tangent comes out huge but finite. With
// width 50 a result of -1,...E21 means a tangent between -2E19 and -4E19; only the sign, leading
// digit and exponent are checked.
TEST_F(Motorzug, NinetyDegreesGiveAHugeNegativeOffsetAndNoError) {
    page->edtSpantwinkel->setText("90");
    EXPECT_TRUE(box.texts.empty());
    EXPECT_TRUE(vk().startsWith("-1,")) << vk().toStdString();
    EXPECT_TRUE(vk().endsWith("E21 mm")) << vk().toStdString();
}

// On a screen of device pixel ratio 2 the diagram is drawn at that
// resolution: its edges are not the 2 x 2 blocks of an enlarged picture.
TEST_F(Motorzug, TheDiagramIsDrawnForTheDevicePixelRatio) {
    QWidget* diagram = main->tabMotorzug->findChild<QWidget*>(QStringLiteral("Image1"));
    ASSERT_NE(diagram, nullptr);
    // Twice the widget's size at ratio 2 keeps the logical size unchanged, so the widget paints
    // its normal picture on four times as many pixels.
    QImage image(diagram->size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    diagram->render(&image);
    int finerThanAPixel = 0;
    // Each step looks at the 2 x 2 device pixels that make up one logical pixel. A picture merely
    // enlarged has four equal pixels in each such block and would count 0, whereas edges drawn at
    // full resolution split many blocks.
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                image.pixel(x + 1, y + 1) != corner)
                ++finerThanAPixel;
        }
    EXPECT_GT(finerThanAPixel, 500);
}
