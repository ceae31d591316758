// The event rules the handlers rely on, one group per rule.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "numbers/errors.h"
#include "platform/controls.h"
#include "platform/error_box.h"
#include "platform/guard.h"
#include "platform/window.h"
#include "recording_error_box.h"

using namespace trelvino;
using platform::Edit;

namespace {

// Fixture shared by the groups below through aliases. Errors that reach the box during a test are
// collected in box.texts instead of opening a modal window that would wait for a user.
class Recorded : public ::testing::Test {
protected:
    void SetUp() override { platform::ErrorBox::install(&box); }
    // The installed pointer leads to a member of this fixture, so it has to be withdrawn before
    // the fixture is destroyed.
    void TearDown() override { platform::ErrorBox::install(nullptr); }
    test::RecordingErrorBox box;
};

// A shown and active window with two fields to move the focus between. The window is declared
// before the fields because their initialisers take its address as parent; as their parent it also
// deletes them.
struct TestWindow {
    TestWindow() {
        window.resize(200, 100);
        first->move(0, 0);
        second->move(0, 30);
        window.show();
        window.activateWindow();
        // Focus moves as the exit tests need them only in an active window. The check is non-fatal
        // because a fatal one returns from its function in a way a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
    Edit* first = new Edit(&window, "first");
    Edit* second = new Edit(&window, "second");
};

} // namespace

using ChangeEvents = Recorded;

TEST_F(ChangeEvents, RunInsideTheSetterAfterTheTextIsInPlaceAndOnlyOnARealChange) {
    Edit field(nullptr, "field");
    std::vector<QString> seen;
    // The handler reads the field itself instead of being handed a text, so seen records what the
    // field already held at the moment of the call.
    field.setOnChange([&] { seen.push_back(field.text()); });
    field.setText("12");
    ASSERT_EQ(seen.size(), 1u) << "ran inside the setting call";
    EXPECT_EQ(seen[0], "12");
    field.setText("12");
    EXPECT_EQ(seen.size(), 1u) << "the same text is no change";
    // Emptying the field is a change like any other: \"12\" to \"\" makes the second run.
    field.setText("");
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ChangeEvents, TheProgramSettingTheSameTextLeavesCursorAndSelection) {
    Edit field(nullptr, "field");
    int changes = 0;
    field.setOnChange([&] { ++changes; });
    field.setTextUtf8("1234");
    field.setCursorPosition(2);
    field.setTextUtf8("1234");
    // QLineEdit's own setText moves the cursor to the end, so a repeated text that was passed on
    // to it would give 4 here.
    EXPECT_EQ(field.cursorPosition(), 2);
    field.setSelection(1, 2);
    field.setTextUtf8("1234");
    // The selection starts at index 1 and is 2 long, which in \"1234\" is \"23\".
    EXPECT_EQ(field.selectedText(), "23");
    // Only the first of the three settings changed the text; moving the cursor and selecting are
    // no changes.
    EXPECT_EQ(changes, 1);
    field.setTextUtf8("12345");
    EXPECT_EQ(field.cursorPosition(), 5) << "a new text puts the cursor at its end";
    EXPECT_EQ(changes, 2);
}

TEST_F(ChangeEvents, TypingRunsTheHandlerPerKeystroke) {
    Edit field(nullptr, "field");
    int runs = 0;
    field.setOnChange([&] { ++runs; });
    QTest::keyClicks(&field, "123");
    EXPECT_EQ(runs, 3);
}

TEST_F(ChangeEvents, AProgramSetChangeIsItsOwnEventAndTheSetterReturns) {
    Edit field(nullptr, "field");
    // The error is raised inside the setter, with a guard around the setter's caller. The checks
    // below tell which of the two levels stops it.
    field.setOnChange([] { throw numbers::Overflow(); });
    bool returned = false;
    const bool ok = platform::guarded([&] {
        field.setText("9");
        returned = true;
    });
    // True from the outer guard means that no error reached it: the setter had already dealt with
    // it, and the line after the setter ran.
    EXPECT_TRUE(ok);
    EXPECT_TRUE(returned);
    EXPECT_EQ(field.text(), "9");
    // One entry shows that the error was reported once, with the closing full stop added to the
    // message.
    EXPECT_EQ(box.texts, std::vector<std::string>{"Gleitkommaüberlauf."});
}

TEST_F(ChangeEvents, AFieldHasNoMaximumLengthSetOrPasted) {
    // 40001 characters, more than the 32767 a QLineEdit accepts by default. The digit stands last,
    // so cutting the text at its end would lose it.
    const QString longText = QString(40000, QLatin1Char(' ')) + QLatin1Char('5');
    Edit field(nullptr, "field");
    field.setText(longText);
    EXPECT_EQ(field.text(), longText) << "set by the program";
    // The paste has to start from an empty field, or the text set before would be part of the
    // result.
    field.clear();
    QApplication::clipboard()->setText(longText);
    field.paste();
    EXPECT_EQ(field.text(), longText) << "pasted";
}

using KeyFilters = Recorded;

TEST_F(KeyFilters, SeeEveryTypedCharacterFirstIncludingControlCharacters) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        char16_t expected;
    };
    // The control keys are expected as their control codes: Ctrl+V is 22 because V is the 22nd
    // letter.
    const Case cases[] = {
        {"digit", Qt::Key_5, Qt::NoModifier, u'5'},
        {"letter", Qt::Key_A, Qt::NoModifier, u'a'},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, 8},
        {"enter", Qt::Key_Return, Qt::NoModifier, 13},
        {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, 13},
        {"ctrl+v", Qt::Key_V, Qt::ControlModifier, 22},
    };
    for (const Case& c : cases) {
        Edit field(nullptr, "field");
        // No case expects 0, so a handler that was not called fails the comparison.
        char16_t seen = 0;
        field.setOnKeyPress([&](char16_t& key) { seen = key; });
        QTest::keyClick(&field, c.key, c.modifiers);
        EXPECT_EQ(seen, c.expected) << c.name;
    }
}

TEST_F(KeyFilters, ADiscardedCharacterNeverReachesTheField) {
    Edit field(nullptr, "field");
    // The handler gets the character by reference; setting it to 0 discards the keystroke.
    field.setOnKeyPress([](char16_t& key) {
        if (key == u'x' || key == 8)
            key = 0;
    });
    QTest::keyClicks(&field, "1x2");
    EXPECT_EQ(field.text(), "12");
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), "12") << "a discarded backspace deletes nothing";
}

// The keypad's decimal key types a full stop or a comma as the keyboard
// layout has it (KP_Decimal, KP_Separator); a field that names its own
// character takes that one, and a handler may put another character in
// place of the typed one.
TEST_F(KeyFilters, AReplacedCharacterReachesTheFieldAndTheKeypadDecimalTypesTheFieldsOwn) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        char16_t keypadDecimal; // 0: the layout's
        const char* shown;
    };
    // The typed character goes behind the \"1\" already in the field. For the first case the key
    // brings \".\", the field names \",\" and the result is \"1,\".
    const Case cases[] = {
        {"keypad full stop, comma field", Qt::Key_Period, Qt::KeypadModifier, ".", u',', "1,"},
        {"keypad comma, full stop field", Qt::Key_Comma, Qt::KeypadModifier, ",", u'.', "1."},
        {"keypad full stop with Shift", Qt::Key_Period, Qt::KeypadModifier | Qt::ShiftModifier, ".",
         u',', "1,"},
        {"keypad full stop, field of the layout's", Qt::Key_Period, Qt::KeypadModifier, ".", 0,
         "1."},
        {"main full stop stays", Qt::Key_Period, Qt::NoModifier, ".", u',', "1."},
        {"letter replaced by the handler", Qt::Key_A, Qt::NoModifier, "a", u',', "1b"},
    };
    for (const Case& c : cases) {
        Edit field(nullptr, "field");
        field.setText("1");
        field.setKeypadDecimal(c.keypadDecimal);
        QString seen;
        // The character is noted before the handler replaces it. In the last case seen is
        // therefore \"a\" while the field shows \"1b\".
        field.setOnKeyPress([&](char16_t& key) {
            seen = QChar(key);
            if (key == u'a')
                key = u'b';
        });
        // The event is built by hand so that key, modifiers and text can be chosen independently
        // of each other.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
        QApplication::sendEvent(&field, &press);
        EXPECT_EQ(field.text(), QString::fromLatin1(c.shown)) << c.name;
        // The field's own character is expected only if it names one and the key is from the
        // keypad. The flag test also accepts Keypad together with Shift. This is enough because
        // each keypad case here is a decimal key; the main full stop fails the test and stays
        // \".\".
        EXPECT_EQ(seen, c.keypadDecimal != 0 && c.modifiers.testFlag(Qt::KeypadModifier)
                            ? QString(QChar(c.keypadDecimal))
                            : QString::fromLatin1(c.text))
            << c.name << ": the handler sees the character the field takes";
    }
}

// The editing and moving keys with the texts X11 gives them (as a key
// probe under Xvfb reported): Delete carries DEL, Tab a tab character,
// keypad Delete nothing. None is a typed character, so a filter that
// discards everything still lets them edit the field.
TEST_F(KeyFilters, EditingAndMovingKeysAreNoTypedCharactersWhateverTheirText) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        const char* expected; // the field's text "12|34" afterwards, | the cursor
    };
    const QString del(QChar(0x7f));
    // All cases start from \"12|34\". Delete takes the \"3\" and gives \"12|4\"; Ctrl+Delete takes
    // the rest of the word and gives \"12|\".
    const Case cases[] = {
        {"delete", Qt::Key_Delete, Qt::NoModifier, del, "12|4"},
        {"keypad delete", Qt::Key_Delete, Qt::KeypadModifier, {}, "12|4"},
        {"ctrl+delete", Qt::Key_Delete, Qt::ControlModifier, del, "12|"},
        {"home", Qt::Key_Home, Qt::NoModifier, {}, "|1234"},
        {"keypad home", Qt::Key_Home, Qt::KeypadModifier, {}, "|1234"},
        {"end", Qt::Key_End, Qt::NoModifier, {}, "1234|"},
        {"left", Qt::Key_Left, Qt::NoModifier, {}, "1|234"},
        {"right", Qt::Key_Right, Qt::NoModifier, {}, "123|4"},
        {"insert", Qt::Key_Insert, Qt::NoModifier, {}, "12|34"},
    };
    for (const Case& c : cases) {
        Edit field(nullptr, "field");
        field.setText("1234");
        field.setCursorPosition(2);
        int calls = 0;
        // A filter that would discard whatever it is given. The count shows that it is not even
        // asked.
        field.setOnKeyPress([&](char16_t& key) {
            ++calls;
            key = 0;
        });
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
        QApplication::sendEvent(&field, &press);
        QString shown = field.text();
        // The cursor position is put into the copied text, so one comparison covers both: \"124\"
        // with the cursor at 2 becomes \"12|4\".
        shown.insert(field.cursorPosition(), QLatin1Char('|'));
        EXPECT_EQ(calls, 0) << c.name;
        EXPECT_EQ(shown, QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST_F(KeyFilters, BackspaceEnterAndEscapeStayCharactersWithTheirX11Texts) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        char16_t text;
        char16_t expected;
    };
    const Case cases[] = {
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, 8, 8},
        {"ctrl+backspace", Qt::Key_Backspace, Qt::ControlModifier, 8, 8},
        {"return", Qt::Key_Return, Qt::NoModifier, 13, 13},
        {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, 13, 13},
        {"escape", Qt::Key_Escape, Qt::NoModifier, 27, 27},
        {"keypad 5", Qt::Key_5, Qt::KeypadModifier, u'5', u'5'},
    };
    for (const Case& c : cases) {
        // The event goes straight to typedCharacter without a field, so this checks only how a key
        // is classed, not what it does to a text.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QString(QChar(c.text)));
        EXPECT_EQ(platform::typedCharacter(press), c.expected) << c.name;
    }
}

using ExitEvents = Recorded;

TEST_F(ExitEvents, RunWhenTheFocusMovesToAnotherControlOfTheWindow) {
    TestWindow w;
    int exits = 0;
    w.first->setOnExit([&] { ++exits; });
    // The first field must hold the focus before it can lose it. The events are processed after
    // each step so that the focus changes have arrived before the count is read.
    w.first->setFocus();
    QApplication::processEvents();
    w.second->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(exits, 1);
}

TEST_F(ExitEvents, DoNotRunWhenTheWindowOnlyLosesActivation) {
    TestWindow w;
    int exits = 0;
    w.first->setOnExit([&] { ++exits; });
    w.first->setFocus();
    QApplication::processEvents();
    // A second top-level window takes the activation. The first field loses the keyboard focus
    // with it, but no other control of its own window receives it.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QApplication::processEvents();
    EXPECT_EQ(exits, 0);
    // The way back is checked separately, since it brings another focus change to the same field.
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    QApplication::processEvents();
    EXPECT_EQ(exits, 0) << "coming back to the field is no exit either";
}

TEST_F(ExitEvents, AnErrorInTheExitHandlerGoesToTheBox) {
    TestWindow w;
    // The error carries an empty text, which leaves the two quotation marks side by side in the
    // message.
    w.first->setOnExit([] { throw numbers::ConversionError(""); });
    w.first->setFocus();
    QApplication::processEvents();
    w.second->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(box.texts, std::vector<std::string>{"'' ist kein gültiger Gleitkommawert."});
}

using ClickEvents = Recorded;

TEST_F(ClickEvents, CheckBoxesRunTheirClickHandlerWhenSetByTheProgram) {
    // This local name hides the fixture's error box, which the test does not use.
    platform::CheckBox box(nullptr, "cb", "Box");
    int clicks = 0;
    box.setOnClick([&] { ++clicks; });
    box.setChecked(true);
    box.setChecked(true);
    box.setChecked(false);
    // Setting true a second time changes nothing, so three calls give two clicks.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ClickEvents, RadioButtonsRunTheirClickHandlerWhenTheyBecomeChecked) {
    QWidget parent;
    // The common parent makes the two buttons exclude each other: checking b unchecks a.
    platform::RadioButton a(&parent, "a", "A"), b(&parent, "b", "B");
    int aClicks = 0, bClicks = 0;
    a.setOnClick([&] { ++aClicks; });
    b.setOnClick([&] { ++bClicks; });
    a.setChecked(true);
    b.setChecked(true);
    // Still 1 after b was checked: a button that becomes unchecked does not run its handler.
    EXPECT_EQ(aClicks, 1);
    EXPECT_EQ(bClicks, 1);
    EXPECT_FALSE(a.isChecked());
}

TEST_F(ClickEvents, RadioGroupsRunTheirClickHandlerOnEveryNewItemIndex) {
    platform::RadioGroup group(nullptr, "rg", "Gruppe", {"eins", "zwei"});
    EXPECT_EQ(group.itemIndex(), -1) << "no item is checked before the first";
    int clicks = 0;
    group.setOnClick([&] { ++clicks; });
    group.setItemIndex(1);
    group.setItemIndex(1);
    group.setItemIndex(0);
    EXPECT_EQ(group.itemIndex(), 0);
    // Index 1, again 1, then 0: the repeated index does not count, which leaves two.
    EXPECT_EQ(clicks, 2);
}

using Guard = Recorded;

TEST_F(Guard, ShowsTheBoxTextAndEndsOnlyTheHandler) {
    struct Case {
        std::function<void()> raise;
        std::string boxText;
    };
    // The first three messages get a full stop added; \"Ende.\" already has one and is shown
    // without a second.
    const Case cases[] = {
        {[] { throw numbers::ConversionError("1.000"); },
         "'1.000' ist kein gültiger Gleitkommawert."},
        {[] { throw numbers::InvalidOperation(); }, "Ungültige Gleitkommaoperation."},
        {[] { throw numbers::DivisionByZero(); }, "Gleitkommadivision durch Null."},
        {[] { throw numbers::Error("Ende."); }, "Ende."},
    };
    for (const Case& c : cases) {
        // The recording box serves all cases of the loop, so the previous case's text has to go
        // first.
        box.texts.clear();
        bool after = false;
        // False reports that the handler was ended by an error. The statement behind the raising
        // call is skipped, so after keeps its value.
        EXPECT_FALSE(platform::guarded([&] {
            c.raise();
            after = true;
        }));
        EXPECT_FALSE(after);
        EXPECT_EQ(box.texts, std::vector<std::string>{c.boxText});
    }
}

TEST_F(Guard, DirectCallsBetweenHandlersPropagateToTheCaller) {
    // A plain call with no guard of its own, as when one handler calls another directly. The error
    // therefore ends the caller too, and the single guard around both reports it once.
    auto inner = [] { throw numbers::Overflow(); };
    bool callerGoesOn = false;
    platform::guarded([&] {
        inner();
        callerGoesOn = true;
    });
    EXPECT_FALSE(callerGoesOn);
    EXPECT_EQ(box.texts.size(), 1u);
}

// An auto-sized label takes exactly the size QLabel's own hint gives its
// text, whether measured directly (plain one-line captions) or by the hint.
TEST(AutoSize, TakesTheSizeOfQLabelsOwnHintForEveryKindOfCaption) {
    struct Case {
        const char* name;
        QString caption;
        Qt::Alignment alignment;
        bool bold;
        bool wordWrap;
    };
    const Case cases[] = {
        {"plain caption", "Versatz der Motorachse (VM):", Qt::AlignLeft, false, false},
        {"result", "2,6 mm", Qt::AlignLeft, true, false},
        {"right aligned", "Preis/Liter", Qt::AlignRight, false, false},
        {"centred, odd width", "l/min", Qt::AlignCenter, true, false},
        {"empty", "", Qt::AlignLeft, false, false},
        {"mnemonic (measured by the hint)", "&Rumpfbreite:", Qt::AlignLeft, false, false},
        {"rich text (measured by the hint)", "<b>fett</b> und mehr", Qt::AlignLeft, false, false},
        {"word wrap (measured by the hint)", "Die aktuellste Version steht bereit.", Qt::AlignLeft,
         false, true},
    };
    QWidget window;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window deletes this label as its parent. The reference is a child as well, but it is
        // destroyed at the end of each pass and leaves the window by itself.
        auto* label = new platform::Label(&window, "label", QString());
        QLabel reference(&window);
        // Font, alignment and wrapping can all affect the hint, so both labels get the same ones
        // before their sizes are compared.
        for (QLabel* l : {static_cast<QLabel*>(label), &reference}) {
            QFont font = l->font();
            font.setBold(c.bold);
            l->setFont(font);
            l->setAlignment(c.alignment);
            l->setWordWrap(c.wordWrap);
        }
        // Auto-sizing is on before the caption comes, so setting the caption has to size the
        // label.
        label->setAutoSize(true);
        label->setCaption(c.caption);
        reference.setText(c.caption);
        // A plain QLabel without a layout keeps its size when its text changes, so the reference
        // is fitted explicitly.
        reference.adjustSize();
        EXPECT_EQ(label->size(), reference.size());
        label->setCaption(c.caption + c.caption); // follows every change
        reference.setText(c.caption + c.caption);
        reference.adjustSize();
        EXPECT_EQ(label->size(), reference.size());
    }
}

using Labels = Recorded;

TEST_F(Labels, AnAutoSizedLabelGrowsToItsBoundAndIsCutVisiblyBeyond) {
    QWidget page;
    page.resize(120, 40);
    page.show(); // a hidden widget hears of its new size only when shown
    platform::Label label(&page, "result", QStringLiteral("mm"));
    // Starting at 60 in a page 120 wide leaves the label 60 pixels up to its bound.
    label.move(60, 0);
    label.setAutoSize(true);
    label.setRightBound(&page);
    platform::setHint(&label, QStringLiteral("Ergebnis"));

    label.setCaption(QStringLiteral("1,5 mm"));
    EXPECT_FALSE(label.elided());
    EXPECT_EQ(label.toolTip(), "Ergebnis");

    const QString whole = QStringLiteral("-1,99339880587939E21 mm");
    // Far wider than the 60 pixels there are, so the label stops growing at the bound.
    label.setCaption(whole);
    EXPECT_TRUE(label.elided());
    // QRect's right() is the last column inside, 119 here, so one is added to get the edge.
    EXPECT_EQ(label.geometry().right() + 1, 120) << "up to the bound's right edge";
    // Only the drawing is cut: text() still gives the whole caption, and the tool tip shows it in
    // place of the hint.
    EXPECT_EQ(label.text(), whole);
    EXPECT_EQ(label.toolTip(), whole);
    EXPECT_EQ(platform::hintMode(&label), platform::HintMode::Always);

    // Only the page is resized and the label is not called, so it has to follow its bound by
    // itself. There are now 340 pixels of room.
    page.resize(400, 40); // room enough once the bound grows
    EXPECT_FALSE(label.elided());
    EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(whole));
    EXPECT_EQ(label.toolTip(), "Ergebnis") << "the hint is back";
    EXPECT_EQ(platform::hintMode(&label), platform::HintMode::FollowWindow);
}

// The tab under the pointer is drawn differently from the others, and
// drawn as before once the pointer has left.
TEST(PageControls, TheTabUnderThePointerHighlights) {
    platform::TabPages pages(nullptr, "pages");
    for (const char* caption : {"Motorzug / -sturz", "Sprit mixen", "Spritverbrauch"})
        pages.addTab(new QWidget, QString::fromLatin1(caption));
    pages.resize(417, 265);
    pages.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pages));
    QTabBar* bar = pages.tabBar();
    // The picture of the untouched bar, to which both later pictures are compared.
    const QImage before = bar->grab().toImage();

    const QPointF over = bar->tabRect(1).center();
    // The hover is sent to the bar as an event, so the real pointer stays where it is. The old
    // position (-1, -1) lies outside the bar.
    QHoverEvent enter(QEvent::HoverMove, over, bar->mapToGlobal(over), QPointF(-1, -1));
    QApplication::sendEvent(bar, &enter);
    const QImage hot = bar->grab().toImage();
    // Compares the pictures pixel by pixel: a difference is allowed only inside the middle tab,
    // and enough pixels must differ for the highlight to be visible.
    int changed = 0;
    for (int y = 0; y < hot.height(); ++y)
        for (int x = 0; x < hot.width(); ++x)
            if (hot.pixel(x, y) != before.pixel(x, y)) {
                ++changed;
                EXPECT_TRUE(bar->tabRect(1).contains(x, y)) << x << "," << y;
            }
    EXPECT_GT(changed, 50) << "the hovered tab is drawn highlighted";

    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), over);
    QApplication::sendEvent(bar, &leave);
    // The whole picture must be equal again, so no trace of the highlight may stay behind.
    EXPECT_EQ(bar->grab().toImage(), before);
}
