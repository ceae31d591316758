// The help window: its three texts line by line, what the memos take from
// the keyboard, the docking rule and its use while the main window moves,
// and the ways the main window opens it and keeps it on the active tool.
#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <map>
#include <span>

#include "app/motorzug_page.h"
#include "app/spritmix_page.h"
#include "app/spritverbrauch_page.h"
#include "app_fixture.h"
#include "dialogs/help_window.h"
#include "platform/window.h"

using namespace trelvino;

namespace {

// The texts as the user is to read them; the blanks at the line ends and the
// tab characters belong to the lines.
const char* const motorsturzLines[] = {
    "Nach Eingabe der Rumpfbreite und des gewünschten Seitenzugs wird der ",
    "Versatz des Kopfspants (VK) berechnet. Um diesen Wert ist das entsprechende ",
    "Rumpfseitenteil zu kürzen, um den angegebenen Winkel zu erhalten.",
    "",
    "Nach der gleichen Formel wird auch der Versatz der Motorachse zur ",
    "Rumpfmittellinie (VM) berechnet, damit der Motor mittig aus der Motorhaube ",
    "heraus schaut. Dazu ist die Eingabe der Einbaulänge notwendig. Gemeint ist ",
    "damit der Abstand vom Kopfspant bzw. Motordom bis zu dem Punkt des Motors, ",
    "der auf der Rumpfmittellinie liegen soll. In der Regel ist dies der ",
    "Luftschrauben-Mitnehmer.",
    "",
    "Analog kann man natürlich vorgehen, um den Motorsturz zu berechnen. In  ",
    "diesem Fall wird statt des Seitenzugs der Motorsturz und an Stelle der  ",
    "Rumpfbreite die Rumpfhöhe eingetragen. Der Versatz VK zeigt dann an, um  ",
    "wieviel der Rumpfboden gekürzt werden muss. Man muss sich die Grafik nur  ",
    "um 90° im Uhrzeigersinn gedreht vorstellen.",
    "",
    "Hilfreich ist dieses Tool aber auch bei allen anderen Gelegenheiten, bei denen ",
    "ein bestimmter Winkel übertragen werden soll. Denkbar wäre z.B. der ",
    "Einstellwinkel eines Höhenleitwerks oder Ähnliches.",
};
// Each entry is one paragraph of the text, and an empty string is a blank line. Entries are
// compared exactly, so the blank before a closing quote must stay.
const char* const spritmixLines[] = {
    "Die weißen Felder sind Eingabefelder, alle anderen werden anhand dieser ",
    "Vorgaben berechnet.",
    "",
    "Die resultierenden Mengen der einzelnen Komponenten können in den gelben ",
    "Feldern abgelesen werden, die Preise für diese Mengen in den grauen Feldern. ",
    "In der Statuszeile wird der Gesamtpreis der kompletten Mixtur angezeigt.",
    "",
    "Die errechneten Werte lassen sich in Form einer Tabelle ausdrucken und so als ",
    "Einkaufshilfe benutzen. Der Ausdruck erfolgt ohne weitere Nachfrage auf den ",
    "Standarddrucker, dessen Einstellungen aus der Systemsteuerung übernommen ",
    "werden.",
};
// Neighbouring literals without a comma join into one entry: "Luft:", the tab and the value form a
// single line. A comma between them would add a line and break the count of paragraphs.
const char* const spritverbrauchLines[] = {
    "Der Verbrauch eines Motors hängt in der Praxis von unzähligen Faktoren ab, die ",
    "dieses Tool natürlich nicht berücksichtigen kann. Unterschiedliche ",
    "Brennraumformen und Vergaserbauarten, die Einstellung des Vergasers oder die ",
    "Konstruktion der Abgasanlage sind nur einige der Beispiele, die den ",
    "tatsächlichen Verbrauch beeinflussen können.",
    "",
    "Die Grundlage der Berechnung ist das ideale Gewichtsverhältnis von Kraftstoff ",
    "zu Luft, also 1:14,7 im Fall von Benzin und 1:6,4 bei Methanol. Da uns aber ",
    "nicht das Gewicht sondern das Volumen interessiert, erfolgt die Umrechnung ",
    "anhand der mittleren Dichte bei 15° C und dem Luftdruck auf Meereshöhe, was ",
    "auch in der Industrie als Standard gilt. Daraus resultieren folgende Werte:",
    "",
    "Luft:"
    "\t"
    "1,225 kg / m³",
    "Benzin:"
    "\t"
    "0,745 g / cm³",
    "Methanol:"
    "\t"
    "0,79 g / cm³",
    "",
    "Wer also nicht auf Meereshöhe und bei exakt 15° C fliegt, der wird schon ",
    "andere Werte erhalten als die hier berechneten. Schon deshalb sollte dieses ",
    "Tool nicht als das Maß der Dinge, sondern vielmehr als grober Anhaltspunkt und ",
    "als Vergleichsmöglichkeit verschiedener Motoren gesehen werden.",
};

// Works on the help window that the running program owns. The two helpers switch the active window
// between it and the main window, and the tests depend on that because keys and focus follow the
// active window.
class HelpWindow : public AppTest {
protected:
    dialogs::TfrmHilfe* help = program.windows().frmHilfe;

    // Opens the window through the main window's own handler, so the page selection and docking
    // that come with it are exercised too. A failed wait ends only this helper; the calling test
    // goes on with the failure recorded.
    void openHelp() {
        main->HilfeClick();
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    }
    void activateMain() {
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }
};

TEST_F(HelpWindow, EachPageShowsItsTextLineByLine) {
    struct Page {
        int index;
        const char* pageName;
        const char* caption;
        const char* memoName;
        std::span<const char* const> lines;
    };
    const Page pages[] = {
        {0, "tabHilfeMotorzug", "Motorzug / Sturz", "MemoMotorsturz", motorsturzLines},
        {1, "tabHilfeSpritmix", "Sprit mixen", "MemoSpritmix", spritmixLines},
        {2, "tabHilfeSpritverbrauch", "Spritverbrauch", "MemoSpritverbrauch", spritverbrauchLines},
    };
    openHelp(); // the texts are laid out when the window first opens
    EXPECT_EQ(help->windowTitle(), "Hilfe zu Trelvino");
    EXPECT_EQ(help->size(), QSize(433, 177));
    ASSERT_EQ(help->PageControl->count(), 3);
    for (const Page& page : pages) {
        SCOPED_TRACE(page.memoName);
        QWidget* tab = help->PageControl->widget(page.index);
        EXPECT_EQ(tab->objectName(), page.pageName);
        EXPECT_EQ(help->PageControl->tabText(page.index), page.caption);
        // The search starts at the page, so a memo that sits on the wrong page is not found.
        auto* memo = tab->findChild<QPlainTextEdit*>(page.memoName);
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(memo->geometry(), QRect(4, 4, 401, 125));
        const QTextDocument* text = memo->document();
        // Fatal on a mismatch, because the loop below uses the paragraph number as an index into
        // the expected lines.
        ASSERT_EQ(text->blockCount(), static_cast<int>(page.lines.size()));
        for (int line = 0; line < text->blockCount(); ++line)
            EXPECT_EQ(text->findBlockByNumber(line).text().toStdString(), page.lines[line])
                << "line " << line + 1;
    }
}

TEST_F(HelpWindow, LongLinesWrapAtBlanksInsideTheMemo) {
    openHelp();
    int wrapped = 0;
    for (QPlainTextEdit* memo :
         {help->MemoMotorsturz, help->MemoSpritmix, help->MemoSpritverbrauch}) {
        SCOPED_TRACE(memo->objectName().toStdString());
        // Brings the memo's page to the front, since a memo on a hidden page is not painted and so
        // its lines would not be laid out.
        help->PageControl->setCurrentWidget(memo->parentWidget());
        memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
        memo->repaint(); // lays out the lines down to the end
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            ASSERT_GT(layout->lineCount(), 0) << "laid out";
            // Counts the paragraphs that take more than one visual line.
            wrapped += layout->lineCount() > 1;
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                // The text of a visual line has to fit the visible width, otherwise its end would
                // be cut off.
                EXPECT_LE(line.naturalTextWidth(), memo->viewport()->width());
                if (i + 1 < layout->lineCount()) { // the break follows a blank
                    // Looks at the last character of the visual line: one that starts at 0 and is
                    // 70 long is checked at position 69. The last line of a paragraph is exempt
                    // because it ends with the paragraph, not with a break.
                    EXPECT_EQ(block.text().at(line.textStart() + line.textLength() - 1), u' ');
                }
            }
        }
    }
    // Without a single wrapped paragraph the check of the breaks would never have run, and the
    // test would pass without proving anything.
    EXPECT_GT(wrapped, 0) << "the longest lines are wider than the memo";
}

TEST_F(HelpWindow, OnlyTheFuelMixTextTakesTypingAndKeepsIt) {
    struct Memo {
        QPlainTextEdit* memo;
        bool takesTyping;
    };
    openHelp();
    // Whether a memo takes typing differs by page, so every memo gets the same keys and only the
    // expected outcome changes.
    const Memo memos[] = {{help->MemoMotorsturz, false},
                          {help->MemoSpritmix, true},
                          {help->MemoSpritverbrauch, false}};
    for (const Memo& m : memos) {
        SCOPED_TRACE(m.memo->objectName().toStdString());
        help->PageControl->setCurrentWidget(m.memo->parentWidget());
        const QString before = m.memo->toPlainText();
        m.memo->setFocus();
        // Puts the caret at the very start, so typed text comes out as a prefix: "xy" and Return
        // must give "xy", a line break and then the old text.
        m.memo->moveCursor(QTextCursor::Start);
        QTest::keyClicks(m.memo, "xy");
        QTest::keyClick(m.memo, Qt::Key_Return);
        EXPECT_EQ(m.memo->toPlainText(), m.takesTyping ? "xy\n" + before : before);
    }
    // Hiding and showing the window again keeps what was typed.
    help->close();
    // The same window object is shown again, and the showing must not load the original text over
    // the edited one.
    openHelp();
    EXPECT_TRUE(help->MemoSpritmix->toPlainText().startsWith("xy\n"));
}

TEST_F(HelpWindow, TabMovesTheFocusOutOfTheTextsInsteadOfTypingATab) {
    openHelp();
    help->PageControl->setCurrentWidget(help->tabHilfeSpritmix);
    help->MemoSpritmix->setFocus();
    const QString before = help->MemoSpritmix->toPlainText();
    QTest::keyClick(help->MemoSpritmix, Qt::Key_Tab);
    // Both checks are needed: the text could stay unchanged because the key was ignored, and the
    // focus could move after a tab had been typed.
    EXPECT_EQ(help->MemoSpritmix->toPlainText(), before);
    EXPECT_FALSE(help->MemoSpritmix->hasFocus());
}

// With the help window active, the reading keys scroll the shown text,
// wherever the focus is: on the page tabs as the window opens (the first
// text is no tab stop), or in a read-only text the user clicked into.
TEST_F(HelpWindow, TheReadingKeysScrollTheShownTextFromTheKeyboard) {
    // One key press and the place where the scroll bar must stand afterwards, by name, since the
    // numbers depend on the size of the view.
    struct Step {
        Qt::Key key;
        const char* expected; // top, step (one line down), page, end, end-step
    };
    // Each key starts from where the one before left the bar, so the order matters. With a maximum
    // of 12, a single step of 1 and a page step of 8, the bar goes to about 8, then 12, 11, 0, 1
    // and 0; the last PageUp stops at the top.
    const Step steps[] = {{Qt::Key_PageDown, "page"}, {Qt::Key_End, "end"},
                          {Qt::Key_Up, "end-step"},   {Qt::Key_Home, "top"},
                          {Qt::Key_Down, "step"},     {Qt::Key_PageUp, "top"}};
    // In the text that takes typing, the arrows, Home and End move the
    // caret, as in any editor; the pages scroll it.
    const Step editorSteps[] = {{Qt::Key_PageDown, "page"}, {Qt::Key_PageUp, "top"}};
    // The memo is a pointer to a member, resolved on the help window once it is open. The tool is
    // the main window's tab, which decides the page that shows.
    struct Case {
        int tool;
        QPlainTextEdit* dialogs::TfrmHilfe::*memo;
        bool clickedInto;
    };
    const Case cases[] = {{0, &dialogs::TfrmHilfe::MemoMotorsturz, false},
                          {0, &dialogs::TfrmHilfe::MemoMotorsturz, true},
                          {1, &dialogs::TfrmHilfe::MemoSpritmix, false},
                          {2, &dialogs::TfrmHilfe::MemoSpritverbrauch, false},
                          {2, &dialogs::TfrmHilfe::MemoSpritverbrauch, true}};
    for (const Case& c : cases) {
        main->PageControl->setCurrentIndex(c.tool);
        openHelp();
        QPlainTextEdit* memo = help->*c.memo;
        SCOPED_TRACE(memo->objectName().toStdString() + (c.clickedInto ? ", clicked into" : ""));
        ASSERT_TRUE(memo->isVisible());
        if (c.clickedInto)
            memo->setFocus(Qt::MouseFocusReason);
        // Holds in both directions: the first tool's text takes focus by clicking alone, and the
        // other two must not have that policy.
        EXPECT_EQ(memo->focusPolicy() == Qt::ClickFocus, c.tool == 0) << "no new tab stop";
        QScrollBar* bar = memo->verticalScrollBar();
        // A text that fits its view could not scroll, and every expected position would collapse
        // to 0.
        ASSERT_GT(bar->maximum(), 0) << "a text longer than its view";
        bar->setValue(0);
        // True only when the writable text itself holds the focus. With the focus elsewhere, even
        // that page has to obey the full list of reading keys.
        const bool editor = QApplication::focusWidget() == memo && !memo->isReadOnly();
        // The first branch names the span type without a fixed length. Spans deduced from both
        // arrays would have lengths 2 and 6 in their types, and the conditional could not join
        // them.
        for (const Step& step : editor ? std::span<const Step>(editorSteps) : std::span(steps)) {
            // Asked anew before each key, so the key goes where a user's would, even if the step
            // before moved the focus.
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            ASSERT_EQ(target->window(), help);
            QTest::keyClick(target, step.key);
            // A page is a view's height of lines, give or take the line
            // the view stops at.
            const std::map<std::string, std::pair<int, int>> values = {
                {"top", {0, 0}},
                {"step", {bar->singleStep(), 0}},
                {"page", {std::min(bar->maximum(), bar->pageStep()), 1}},
                {"end", {bar->maximum(), 0}},
                {"end-step", {bar->maximum() - bar->singleStep(), 0}}};
            // The second number is the allowed deviation, 1 for a page and 0 for the rest. The
            // values are read from the bar after the key, so they fit the range in force by then.
            const auto [expected, slack] = values.at(step.expected);
            EXPECT_NEAR(bar->value(), expected, slack)
                << QKeySequence(step.key).toString().toStdString();
        }
        // The next case has to open the window afresh, because the focus it starts with is part of
        // what is tested.
        help->close();
        activateMain();
    }
}

// Tests the rule as plain arithmetic on rectangles, with no window, so that screens of any size
// and arrangement can be tried.
TEST(DockingRule, BelowWhenThereIsRoomOtherwiseAbove) {
    struct Case {
        const char* name;
        QRect main;
        int helpHeight;
        int screenBottom;
        QPoint expected;
    };
    // The help window goes below if the main window's bottom plus the help height does not pass
    // the screen's bottom. In the first row 400 + 300 + 181 = 881 just fits, so the top is 700;
    // with a bottom of 880 it moves above, to 400 - 181 = 219. The left edge is taken over
    // unchanged, even when negative, and so is a negative top.
    const Case cases[] = {
        {"room equal to the height goes below", {100, 400, 437, 300}, 181, 881, {100, 700}},
        {"room one pixel short goes above", {100, 400, 437, 300}, 181, 880, {100, 219}},
        {"plenty of room goes below", {-30, 10, 437, 300}, 181, 1024, {-30, 310}},
        {"main window below the screen's bottom", {5, 900, 437, 300}, 181, 1024, {5, 719}},
        {"a low screen gives a negative top", {0, 100, 437, 300}, 181, 450, {0, -81}},
        // A 1024 x 768 monitor right of a 1280 x 1024 one: its own bottom
        // edge counts, not the primary one's height.
        {"right monitor, too low for below", {1400, 400, 437, 300}, 181, 768, {1400, 219}},
        {"right monitor, room below", {1400, 60, 437, 300}, 181, 768, {1400, 360}},
        // A monitor below another: its bottom edge is its top plus height.
        {"lower monitor, room below", {100, 1100, 437, 300}, 181, 1024 + 768, {100, 1400}},
        {"lower monitor, too low", {100, 1400, 437, 300}, 181, 1024 + 768, {100, 1219}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dialogs::dockedPosition(c.main, c.helpHeight, c.screenBottom), c.expected)
            << c.name;
}

// Checks the same rule on the real windows, with outer heights that include the frames, and adds
// the case where the result would leave the title bar out of reach.
TEST_F(HelpWindow, DocksToTheMovedMainWindowShownOrHidden) {
    enum Place { Below, Above, AtScreenTop };
    openHelp();
    const int screenHeight = platform::primaryScreen().height();
    // Read from the windows as shown, since the frame's share of the height depends on the
    // platform.
    const int mainHeight = main->frameGeometry().height();
    const int helpHeight = help->frameGeometry().height();
    ASSERT_GT(helpHeight, 177) << "outer height, frame included";
    struct Case {
        const char* name;
        QPoint main;
        bool helpShown;
        Place place;
    };
    // The main window's top at which the help window ends exactly at the screen's bottom. With a
    // screen of 800 and heights of 300 and 200 this is 300: the help window spans 500 to 800. One
    // pixel lower, at 301, it no longer fits and goes above, to 101.
    const int equalRoom = screenHeight - mainHeight - helpHeight;
    // In the two rows far above the screen, the requested top puts the lower edge of a help window
    // docked below 10 pixels above the screen's top in one and 10 pixels under it in the other.
    // Only the first is brought down to 0; the second stays docked although most of it is out of
    // sight.
    const Case cases[] = {
        {"plenty of room below", {20, 30}, true, Below},
        {"room below equal to the height", {40, equalRoom}, true, Below},
        {"room below one pixel short", {40, equalRoom + 1}, true, Above},
        {"near the bottom of the screen", {300, screenHeight - 100}, true, Above},
        {"dragged while hidden", {60, 50}, false, Below},
        {"dragged while hidden near the bottom", {70, screenHeight - 150}, false, Above},
        // Docked below, the help window would stand wholly above the screen:
        // it comes just far enough down to show its title bar.
        {"main window far above the screen",
         {40, -mainHeight - helpHeight - 10},
         true,
         AtScreenTop},
        {"help window reaching into the screen", {40, -mainHeight - helpHeight + 10}, true, Below},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the move, because the docking must happen during the move whether or not the
        // help window is visible.
        help->setVisible(c.helpShown);
        main->move(c.main);
        QApplication::processEvents();
        // Far above the screen the offscreen platform shifts the window by
        // its frame; the help window docks to it as it stands.
        const QPoint at = main->frameGeometry().topLeft();
        if (c.main.y() >= 0) {
            // Positions on the screen must be reached exactly, otherwise the rows with equal room
            // and one pixel less would not test the boundary they name.
            ASSERT_EQ(at, c.main);
        }
        // Computed from where the main window really stands, not from the position asked for, so a
        // shift by the platform does not upset the expectation.
        const int top = c.place == AtScreenTop ? 0
                        : c.place == Below     ? at.y() + mainHeight
                                               : at.y() - helpHeight;
        EXPECT_EQ(help->frameGeometry().topLeft(), QPoint(at.x(), top));
        // Moving the main window must neither bring up a hidden help window nor hide a shown one.
        EXPECT_EQ(help->isVisible(), c.helpShown);
    }
}

TEST_F(HelpWindow, EveryActivationDocksTheWindowAgain) {
    openHelp();
    // Makes the main window active first, so that activating the help window below is a real
    // change and not a request that finds it active already.
    activateMain();
    // Pulls the help window away from its docked place. The main window stays put, so only the
    // activation can bring it back.
    help->move(500, 5);
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    const QRect frame = main->frameGeometry();
    // QRect::bottom is the last row inside the rectangle, top + height - 1. A frame from 10 with a
    // height of 300 ends at row 309, and the help window starts at 310.
    EXPECT_EQ(help->frameGeometry().topLeft(), QPoint(frame.left(), frame.bottom() + 1));
}

TEST_F(HelpWindow, F1AndTheHelpButtonsShowThePageOfTheActiveTool) {
    // One way of asking for help on one tool. The tab is also the expected page number, since both
    // windows list the tools in the same order.
    struct Case {
        const char* name;
        int tab;
        QPushButton* button; // nullptr: F1
    };
    const Case cases[] = {
        {"F1 on the thrust line tool", 0, nullptr},
        {"F1 on the fuel consumption tool", 2, nullptr},
        {"Hilfe on the thrust line tool", 0, main->tabMotorzug->btnHilfeMotorzug},
        {"Hilfe on the fuel mix tool", 1, main->tabSpritmix->btnHilfeSpritmix},
        {"Hilfe on the fuel consumption tool", 2, main->tabSpritverbrauch->btnHilfeSpritverbrauch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        help->close();
        // Puts the closed help window on a page other than the expected one, 0 to 1, 1 to 2 and 2
        // to 0, so that a page left over from before cannot pass.
        help->PageControl->setCurrentIndex((c.tab + 1) % 3);
        main->PageControl->setCurrentIndex(c.tab);
        // F1 is sent to the main window, which should be the active one at that point, as it is
        // for a user pressing the key.
        activateMain();
        if (c.button)
            QTest::mouseClick(c.button, Qt::LeftButton);
        else
            QTest::keyClick(main, Qt::Key_F1);
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        EXPECT_EQ(help->PageControl->currentIndex(), c.tab);
        // The help is meant to be read beside the tool, so it must not block the main window.
        EXPECT_FALSE(help->isModal());
        EXPECT_TRUE(main->isEnabled());
    }
    EXPECT_TRUE(box.texts.empty());
}

TEST_F(HelpWindow, TheOpenWindowFollowsTheMainWindowsTabButNotTheOtherWay) {
    openHelp();
    main->PageControl->setCurrentIndex(1);
    // The window is already open, so the page has to change through the tab switch alone, without
    // another request for help.
    EXPECT_EQ(help->PageControl->currentWidget(), help->tabHilfeSpritmix);
    // Moves to a page that differs from the main window's tab; had the link worked both ways, the
    // main window would now stand on 2 instead of 1.
    help->PageControl->setCurrentIndex(2);
    EXPECT_EQ(main->PageControl->currentIndex(), 1);
}

} // namespace
