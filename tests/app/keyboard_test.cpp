// Everything by keyboard alone: the tab order of each page, Enter moving
// on, arrows in the radio groups, the menu by its access keys, F1 and the
// dialogs' buttons.
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "app/motorzug_page.h"
#include "app/spritmix_page.h"
#include "app/spritverbrauch_page.h"
#include "app_fixture.h"
#include "dialogs/about_box.h"
#include "dialogs/help_window.h"
#include "dialogs/options_dialog.h"
#include "platform/controls.h"
#include "platform/window.h"

using namespace trelvino;

namespace {

// Names the focused widget for comparison with an expected list. A widget without an object name
// is reported as its parent's name, a slash and its own text, and missing focus gives "(none)", so
// a lost focus shows up in the failed comparison instead of crashing the test.
QString focusName() {
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return QStringLiteral("(none)");
    return w->objectName().isEmpty()
               ? w->parentWidget()->objectName() + "/" + w->property("text").toString()
               : w->objectName();
}

// Sends the key to whatever holds the focus at that moment, as a real keyboard would, and falls
// back to the active window when no widget has it. Events are processed before returning, so
// callers can check focus, menus and results straight away.
void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QTest::keyClick(target, k, m);
    QApplication::processEvents();
}

// Notes the focus before each key press, so the list begins with the starting field and the focus
// ends one stop beyond the last name listed. A second walk therefore starts with a name the first
// one has not just recorded.
QStringList walk(int steps, Qt::Key k = Qt::Key_Tab) {
    QStringList names;
    for (int i = 0; i < steps; ++i) {
        names << focusName();
        key(k);
    }
    return names;
}

} // namespace

using Keyboard = AppTest;

TEST_F(Keyboard, ThrustLinePageByTabAndEnter) {
    // The first walk lists three fields and the wrap to the first, and its fourth Tab leaves the
    // focus on edtSpantwinkel. The Enter walk starts there, and its own fourth key ends on
    // edtEinbaulaenge, the field edited below.
    main->tabMotorzug->edtRumpfbreite->setFocus();
    EXPECT_EQ(walk(4), QStringList({"edtRumpfbreite", "edtSpantwinkel", "edtEinbaulaenge",
                                    "edtRumpfbreite"}));
    EXPECT_EQ(walk(4, Qt::Key_Return), QStringList({"edtSpantwinkel", "edtEinbaulaenge",
                                                    "edtRumpfbreite", "edtSpantwinkel"}));
    EXPECT_EQ(focusName(), "edtEinbaulaenge");
    // Backspace has to clear the whole selected text; if it removed one character only, the digits
    // would be appended to the rest. The new length 45 at the unchanged start angle of about 3
    // degrees gives 45 x 0,0524 = 2,36, shown as 2,4 mm.
    key(Qt::Key_Backspace); // entered by Tab or Enter, the text is selected
    key(Qt::Key_4);
    key(Qt::Key_5);
    EXPECT_EQ(main->tabMotorzug->edtEinbaulaenge->text(), "45");
    EXPECT_EQ(main->tabMotorzug->lblVersatzVM->text(), "2,4 mm");
}

TEST_F(Keyboard, FuelMixPageTabOrderAndTheKindByArrows) {
    main->tabMotorzug->edtRumpfbreite->setFocus();
    // Ctrl+Tab is sent to an edit field of the first page, so this also shows that the field lets
    // the page change through.
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(main->PageControl->currentIndex(), 1);
    EXPECT_TRUE(main->mnuProgrammDrucken->isEnabled());
    main->tabSpritmix->edtMengeGesamtMethanol->setFocus();
    // Ten stops, then the first again. The radio group counts as a single stop, the checked
    // button: rbMethanol here, rbBenzin in the second walk after the arrow key has changed the
    // kind.
    EXPECT_EQ(walk(11), QStringList({"edtMengeGesamtMethanol", "edtPreisMethanol", "edtProzentOel",
                                     "edtPreisOel", "edtProzentNitro", "edtPreisNitro", "edtZusatz",
                                     "edtProzentZusatz", "edtPreisZusatz", "rbMethanol",
                                     "edtMengeGesamtMethanol"}));
    main->tabSpritmix->rbMethanol->setFocus();
    key(Qt::Key_Right);
    EXPECT_TRUE(main->tabSpritmix->rbBenzin->isChecked());
    EXPECT_EQ(main->tabSpritmix->lblGesamtpreis->text(), "Gesamtpreis: 0,00");
    main->tabSpritmix->edtMengeGesamtBenzin->setFocus();
    EXPECT_EQ(walk(5), QStringList({"edtMengeGesamtBenzin", "edtMischung", "edtPreisLiterBenzin",
                                    "edtPreisLiterOel", "rbBenzin"}));
}

// An arrow key inside the group both moves the focus and selects the item, which recomputes the
// consumption at once. Tab then leaves the group for the displacement field instead of stopping at
// the next item.
TEST_F(Keyboard, ConsumptionPageByTabAndArrows) {
    main->PageControl->setCurrentIndex(2);
    auto* one = main->tabSpritverbrauch->gbMotor1;
    one->rgArbeitsprinzip->item(0)->setFocus();
    key(Qt::Key_Down);
    EXPECT_EQ(one->rgArbeitsprinzip->itemIndex(), 1);
    EXPECT_EQ(one->lblVerbrauch->text(), "Verbrauch: 7,87 ccm / Minute");
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "edtHubraum1");
}

// The focus sits in an edit field on purpose: F1 must reach the menu's shortcut from there, and
// the help window must open on the page with the index of the active tab.
TEST_F(Keyboard, F1ShowsTheHelpOfTheActiveTool) {
    main->PageControl->setCurrentIndex(2);
    main->tabSpritverbrauch->gbMotor1->edtHubraum->setFocus();
    key(Qt::Key_F1);
    EXPECT_TRUE(program.windows().frmHilfe->isVisible());
    EXPECT_EQ(program.windows().frmHilfe->PageControl->currentIndex(), 2);
}

TEST_F(Keyboard, TheOptionsDialogByAccessKeysAndItsButtonsByKeys) {
    auto* options = program.windows().frmOptionen;
    bool sawDialog = false;
    // Must be set up before the menu is used: choosing the entry runs the dialog modally, so the
    // key click below returns only after the dialog has closed. The timer fires inside the
    // dialog's own event loop, ticks the check box with Space and presses OK with Space.
    QTimer::singleShot(100, options, [&] {
        sawDialog = options->isVisible();
        options->cbOnTop->setFocus();
        key(Qt::Key_Space);
        options->btnOK->setFocus();
        key(Qt::Key_Space);
    });
    main->tabMotorzug->edtRumpfbreite->setFocus();
    key(Qt::Key_P, Qt::AltModifier);
    QMenu* programm = main->menuBar()->actions()[0]->menu();
    ASSERT_TRUE(programm->isVisible()) << "Alt+P opens the Programm menu";
    // With the menu open its access key works without Alt, so the plain O goes to the menu itself
    // and not to the focused widget.
    QTest::keyClick(programm, Qt::Key_O);
    // Closing the dialog only starts Timer1; the main window is put on top at its tick. Checking
    // isTopmost before the timer has stopped would be too early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main->Timer1->isActive(); }, 5000)) << "no tick";
    EXPECT_TRUE(sawDialog);
    EXPECT_TRUE(options->cbOnTop->isChecked());
    EXPECT_FALSE(options->isVisible());
    EXPECT_TRUE(platform::isTopmost(main));
}

TEST_F(Keyboard, TheAboutBoxOpensByAccessKeysAndClosesWithEnter) {
    auto* about = program.windows().frmInfo;
    bool sawBox = false;
    // Here too the timer is set first, because the box blocks while it is open. Return is sent to
    // the box itself, not to a button, so it is the dialog that must turn Enter into closing.
    QTimer::singleShot(100, about, [&] {
        sawBox = about->isVisible();
        QTest::keyClick(about, Qt::Key_Return);
    });
    main->tabMotorzug->edtRumpfbreite->setFocus();
    key(Qt::Key_H, Qt::AltModifier);
    QMenu* hilfe = main->menuBar()->actions()[1]->menu();
    ASSERT_TRUE(hilfe->isVisible()) << "Alt+H opens the Hilfe menu";
    QTest::keyClick(hilfe, Qt::Key_I);
    QTest::qWait(20);
    EXPECT_TRUE(sawBox);
    EXPECT_FALSE(about->isVisible());
}

// Delete as X11 sends it (the text DEL) and keypad Delete (no text) edit
// every number and speed field through its filter and recompute.
TEST_F(Keyboard, DeleteAndKeypadDeleteEditTheNumberAndSpeedFields) {
    const QString del(QChar(0x7f));
    struct Case {
        platform::Edit* field;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    auto* engine1 = main->tabSpritverbrauch->gbMotor1;
    // Each field gets both forms of the key: the one with the character 0x7f as its text, which a
    // filter for digits could swallow, and the one with no text at all.
    const Case cases[] = {
        {main->tabMotorzug->edtEinbaulaenge, Qt::NoModifier, del},
        {main->tabMotorzug->edtEinbaulaenge, Qt::KeypadModifier, {}},
        {engine1->edtDrehzahl, Qt::NoModifier, del},
        {engine1->edtDrehzahl, Qt::KeypadModifier, {}},
    };
    for (const Case& c : cases) {
        c.field->setTextUtf8("100");
        c.field->setCursorPosition(0);
        // The event is built by hand to fix its text and modifier exactly. With the cursor at 0,
        // Delete takes the first digit of "100" and leaves "00"; resetting the text in each round
        // keeps the cases independent.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, c.modifiers, c.text);
        QApplication::sendEvent(c.field, &press);
        EXPECT_EQ(c.field->text(), "00") << c.field->objectName().toStdString();
    }
    // Both fields end as "00", which reads as zero, so the offset and the consumption must be zero
    // too. A field edited without a recompute would still show the results for 100.
    EXPECT_EQ(main->tabMotorzug->lblVersatzVM->text(), "0 mm") << "the change recomputed";
    EXPECT_EQ(engine1->lblVerbrauch->text(), "Verbrauch: 0 ccm / Minute");
    EXPECT_TRUE(box.texts.empty());
}
