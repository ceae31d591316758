// Outer frames: the title-bar rules for places off the screen, the frame
// remembered for a window shown again, and a window placed once more when
// it is first exposed.
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/frame.h"

using namespace trelvino;

TEST(TitleBar, ReachableWhenItsWholeHeightAndATitleBarsWidthShow) {
    const QRect screen(0, 0, 800, 600);
    struct Case {
        const char* name;
        QRect frame;
        bool reachable;
        QPoint onto; // the smallest move that makes it reachable
    };
    const Case cases[] = {
        {"on the screen", {100, 100, 435, 320}, true, {100, 100}},
        {"partly off to the left", {-400, 100, 435, 320}, true, {-400, 100}},
        {"a title bar's width left at the right", {780, 100, 435, 320}, true, {780, 100}},
        {"one pixel less at the right", {781, 100, 435, 320}, false, {780, 100}},
        {"title bar just above the top", {100, -1, 435, 320}, false, {100, 0}},
        {"title bar at the bottom edge", {100, 580, 435, 320}, true, {100, 580}},
        {"saved on a bigger screen", {1000, 800, 435, 320}, false, {780, 580}},
        {"wholly above and left", {-500, -400, 435, 320}, false, {-415, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::titleBarReachable(screen, c.frame, 20), c.reachable);
        EXPECT_EQ(platform::titleBarOnto(screen, c.frame, 20), c.onto);
        EXPECT_TRUE(platform::titleBarReachable(
            screen, QRect(platform::titleBarOnto(screen, c.frame, 20), c.frame.size()), 20));
    }
}

TEST(OuterFrame, AHiddenWindowKeepsTheFrameOfItsLastShowing) {
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QMargins shown = platform::frameMargins(&window);
    ASSERT_FALSE(shown.isNull()) << "the offscreen platform frames its windows";
    window.hide();
    EXPECT_EQ(platform::frameMargins(&window), shown);
    platform::moveFrame(&window, {30, 40});
    EXPECT_EQ(platform::outerFrame(&window).topLeft(), QPoint(30, 40));
    EXPECT_EQ(window.geometry().topLeft(), QPoint(30 + shown.left(), 40 + shown.top()));
}

TEST(OuterFrame, AWindowIsPlacedOnceMoreWhenItIsFirstExposed) {
    QWidget window;
    window.resize(200, 100);
    QPoint wanted(50, 60);
    platform::placeFrame(&window, [&wanted] { return wanted; });
    // What the rule gives has changed by the time the window is framed (the
    // frame's own size, the main window moved meanwhile).
    wanted = QPoint(70, 80);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    EXPECT_EQ(platform::outerFrame(&window).topLeft(), QPoint(70, 80));
    // Placed for good: the rule does not come back on a later exposure.
    wanted = QPoint(90, 100);
    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    EXPECT_EQ(platform::outerFrame(&window).topLeft(), QPoint(70, 80));
}
