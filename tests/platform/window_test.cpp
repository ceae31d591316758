// The window services: focus moves along the tab order, the hint switch,
// the topmost band.
#include <QHelpEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/window.h"

using namespace trelvino;

namespace {

// Three fields, a read-only one between them, a button and a hidden field.
struct FocusWindow {
    // The tests drive the window services on real widgets and read the outcome back from the
    // toolkit: the focused widget, the events that arrive, the window's geometry. FocusWindow lays
    // out the controls for the first two focus tests; their creation order, set by the member
    // initialisers, is the tab order. Those tests need an active window, since focus does not
    // settle in an inactive one. The centring test is plain arithmetic and needs no window.
    FocusWindow() {
        readOnly->setReadOnly(true);
        // Click focus without tab focus: the mouse can reach this field and the button, but a walk
        // along the tab order has to pass over them.
        readOnly->setFocusPolicy(Qt::ClickFocus);
        button->setFocusPolicy(Qt::ClickFocus);
        hidden->hide();
        int y = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{a, readOnly, b, button, hidden, c})
            w->move(0, y += 25);
        window.resize(200, 200);
        window.show();
        window.activateWindow();
        // An EXPECT because ASSERT returns from the function it stands in, which a constructor
        // does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Must stay the first member: the controls below are built with it as their parent, in the
    // order of declaration. It also owns them, so nothing here deletes them.
    QWidget window;
    platform::Edit* a = new platform::Edit(&window, "a");
    platform::Edit* readOnly = new platform::Edit(&window, "readOnly");
    platform::Edit* b = new platform::Edit(&window, "b");
    QPushButton* button = new QPushButton("Knopf", &window);
    platform::Edit* hidden = new platform::Edit(&window, "hidden");
    platform::Edit* c = new platform::Edit(&window, "c");
};

} // namespace

TEST(FocusMove, WalksTheTabStopsOfTheVisibleControlsAndWraps) {
    FocusWindow w;
    struct Step {
        QWidget* from;
        bool forward;
        QWidget* to;
    };
    // From b forward the walk skips the button and the hidden field to reach c. The steps from c
    // forward and from a back check the wrap at either end.
    const Step steps[] = {
        {w.a, true, w.b}, {w.b, true, w.c}, {w.c, true, w.a}, {w.a, false, w.c}, {w.b, false, w.a},
    };
    for (const Step& s : steps) {
        s.from->setFocus();
        platform::moveFocus(&w.window, s.forward);
        EXPECT_EQ(QApplication::focusWidget(), s.to)
            << s.from->objectName().toStdString() << (s.forward ? " forward" : " back");
    }
}

TEST(FocusMove, ARequestedMoveHappensAfterTheCurrentEvent) {
    FocusWindow w;
    w.a->setFocus();
    platform::requestFocusMove(&w.window, true);
    // The request has only been queued, so the focus is still where it was; processing the events
    // carries it out.
    EXPECT_EQ(QApplication::focusWidget(), w.a);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.b);
}

TEST(FocusMove, EntersARadioGroupAtItsCheckedButton) {
    QWidget window;
    auto* field = new platform::Edit(&window, "field");
    auto* one = new QRadioButton("1", &window);
    auto* two = new QRadioButton("2", &window);
    // The second button is checked because the first one comes earlier in the tab order: a plain
    // step to the next control would land on the wrong one.
    two->setChecked(true);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    platform::moveFocus(&window, true);
    EXPECT_EQ(QApplication::focusWidget(), two);
    (void)one;
}

TEST(HintSwitch, FollowsTheWindowUnlessTheControlHasItsOwnMode) {
    platform::installHintFilter();
    QWidget window;
    auto* follows = new QWidget(&window);
    auto* always = new QWidget(&window);
    auto* never = new QWidget(&window);
    platform::setHint(follows, "folgt");
    platform::setHint(always, "immer", platform::HintMode::Always);
    platform::setHint(never, "nie", platform::HintMode::Never);
    EXPECT_EQ(follows->accessibleDescription(), "folgt") << "a hint is also the description";

    // The filter decides before the widget: count what gets through by
    // watching for an eaten event through a second filter behind it.
    struct Seen : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::ToolTip)
                ++count;
            // Counts without eating the event, so the widget still gets it.
            return false;
        }
    };
    auto reaches = [](QWidget* w) {
        Seen seen;
        w->installEventFilter(&seen);
        QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        // sendEvent delivers before it returns, so the count can be read at once.
        QCoreApplication::sendEvent(w, &event);
        w->removeEventFilter(&seen);
        return seen.count == 1;
    };
    // Nothing has called setShowHints yet, so this also pins down the default: hints are shown.
    EXPECT_TRUE(reaches(follows));
    EXPECT_TRUE(reaches(always));
    EXPECT_FALSE(reaches(never));
    // The switch belongs to the window and the modes to the controls, so turning it off silences
    // only the control that follows the window.
    platform::setShowHints(&window, false);
    EXPECT_FALSE(reaches(follows));
    EXPECT_TRUE(reaches(always));
    platform::setShowHints(&window, true);
    EXPECT_TRUE(reaches(follows));
}

TEST(Topmost, SwitchesTheBandWithoutMovingOrHidingTheWindow) {
    QWidget window;
    window.setGeometry(100, 120, 200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Taken once the window is exposed, because the window system may still place it differently
    // while showing it.
    const QRect before = window.geometry();
    platform::setTopmost(&window, true);
    EXPECT_TRUE(platform::isTopmost(&window));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), before);
    platform::setTopmost(&window, false);
    EXPECT_FALSE(platform::isTopmost(&window));
    EXPECT_EQ(window.geometry(), before);
}

// The two centrings: halves taken one by one (centredIn), or half the
// difference and never left of or above 0 (the placement setting's);
// every half rounds towards zero.
TEST(Centring, HalvesRoundTowardsZeroAndThePlacementStopsAtZero) {
    struct Case {
        const char* name;
        QRect area;
        QSize size;
        QPoint in;
        QPoint byPlacement;
    };
    // In the third case centredIn gives 4/2 - 1/2 = 2 across and 4/2 - 3/2 = 1 down, while the
    // placement gives (4 - 1)/2 = 1 and (4 - 3)/2 = 0. In the last, 10 + 50 - 150 = -90 stays
    // negative for centredIn and becomes 0 for the placement. In the fourth, a difference of -1
    // halves to 0, so the window stays at 200, not 199.
    const Case cases[] = {
        {"even sizes", {100, 50, 400, 300}, {200, 100}, {200, 150}, {200, 150}},
        {"odd area, odd window", {0, 0, 5, 7}, {3, 3}, {1, 2}, {1, 2}},
        {"even area, odd window", {0, 0, 4, 4}, {1, 3}, {2, 1}, {1, 0}},
        {"one wider than the area", {200, 0, 100, 100}, {101, 100}, {200, 0}, {200, 0}},
        {"larger than the area", {10, 20, 100, 100}, {301, 161}, {-90, -10}, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::centredIn(c.area, c.size), c.in) << c.name;
        EXPECT_EQ(platform::centredByPlacement(c.area, c.size), c.byPlacement) << c.name;
    }
}
