// The about box: the title with its shadow, the centring on the main window
// (also off the screen), the links handed to the desktop (by click and by
// keys), their hints and the two ways of closing it.
#include <QAction>
#include <QFrame>
#include <QHelpEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include "app_fixture.h"
#include "dialogs/about_box.h"
#include "dialogs/options_dialog.h"
#include "platform/controls.h"
#include "platform/links.h"
#include "platform/window.h"
#include "program_title.h"
#include "recording_link_opener.h"

using namespace trelvino;

namespace {

// Adds a recorder for opened links to the running program, so that clicking a link in a test lands
// in a list instead of starting a mail program or browser.
class AboutBox : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        platform::LinkOpener::install(&links);
    }
    // Undoes SetUp in reverse. The recorder is a member of this fixture and is destroyed with it,
    // so it must not stay installed beyond the test.
    void TearDown() override {
        platform::LinkOpener::install(nullptr);
        AppTest::TearDown();
    }
    // Shows the box without its own event loop, so the test carries on while it is open. The
    // events are processed so that the showing has taken effect before anything is checked.
    void showInfo() {
        info->show();
        QApplication::processEvents();
    }

    test::RecordingLinkOpener links;
    dialogs::TfrmInfo* info = program.windows().frmInfo;
};

TEST_F(AboutBox, TheTitleCarriesTheVersionWithASilverShadowBehindItsLowerRight) {
    EXPECT_EQ(info->windowTitle(), "Info über Trelvino");
    EXPECT_EQ(info->size(), QSize(289, 169));
    EXPECT_EQ(info->lblInfoTitle->text().toStdString(), test::programTitle());
    EXPECT_EQ(info->lblInfoShadow->text().toStdString(), test::programTitle());
    // One pixel right and one down; both labels carry the same text, so only this offset makes the
    // shadow visible.
    EXPECT_EQ(info->lblInfoShadow->pos() - info->lblInfoTitle->pos(), QPoint(1, 1));
    // Qt paints sibling widgets in the order of the parent's child list, later ones on top, so the
    // shadow needs the smaller index.
    const QObjectList order = info->children();
    EXPECT_LT(order.indexOf(info->lblInfoShadow), order.indexOf(info->lblInfoTitle))
        << "the shadow is drawn first";
    EXPECT_EQ(info->lblInfoShadow->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    EXPECT_EQ(info->lblInfoTitle->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_EQ(info->lblInfoTitle->font().pixelSize(), 16);
    EXPECT_TRUE(info->lblInfoTitle->font().bold());
}

TEST_F(AboutBox, EachShowingCentresItOnTheMainWindowEvenOffTheScreen) {
    struct Case {
        const char* name;
        QPoint main;
        bool onScreen;
    };
    const QRect screen = platform::primaryScreen();
    // The second position leaves only 150 by 60 pixels of the main window on the screen, so a box
    // centred on it crosses the edge and must not be pushed back. The third shows that a later
    // showing computes the place anew.
    const Case cases[] = {
        {"on the screen", {100, 120}, true},
        {"partly off the screen at the lower right",
         {screen.width() - 150, screen.height() - 60},
         false},
        {"back on the screen", {7, 9}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->move(c.main);
        showInfo();
        const QSize mainSize = main->frameGeometry().size();
        const QSize infoSize = info->frameGeometry().size();
        // Each size is halved on its own, and odd sizes make that count: outer widths of 438 and
        // 289 give 219 - 144 = 75, while half the difference would give 74.
        EXPECT_EQ(info->frameGeometry().topLeft(),
                  QPoint(c.main.x() + mainSize.width() / 2 - infoSize.width() / 2,
                         c.main.y() + mainSize.height() / 2 - infoSize.height() / 2));
        EXPECT_EQ(screen.contains(info->frameGeometry()), c.onScreen);
        // Hides the box, so the next round is a new showing and not a box that is already open.
        info->accept();
    }
}

TEST_F(AboutBox, TheLinksOpenTheAuthorsMailAndWebAddress) {
    showInfo();
    QTest::mouseClick(info->lblMailadresse, Qt::LeftButton);
    QTest::mouseClick(info->lblWebadresse, Qt::LeftButton);
    // The right button on a link and a click on a plain label must add nothing, which the exact
    // list below proves.
    QTest::mouseClick(info->lblWebadresse, Qt::RightButton);
    QTest::mouseClick(info->lblRechte, Qt::LeftButton);
    EXPECT_EQ(links.urls, QStringList({"mailto:trelvino@example.org?subject=Trelvino",
                                       "https://trelvino.example"}));
    EXPECT_EQ(info->lblMailadresse->text(), "Trelvino-Team");
    EXPECT_EQ(info->lblWebadresse->text(), "https://trelvino.example");
    EXPECT_EQ(info->lblMailadresse->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(info->lblWebadresse->font().underline());
}

TEST_F(AboutBox, TabReachesTheLinksWhichEnterAndSpaceOpenWithAVisibleFocus) {
    showInfo();
    // QApplication::focusWidget reports the focus of the active window, so the box has to be
    // active before the focus is checked.
    info->activateWindow();
    QApplication::processEvents();
    // Each showing starts on the box itself: Enter there would close it.
    EXPECT_EQ(QApplication::focusWidget(), info);
    // Taken before the first Tab, as the picture the focused label must differ from.
    const QImage unfocused = info->lblMailadresse->grab().toImage();
    QTest::keyClick(info, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), info->lblMailadresse);
    EXPECT_NE(info->lblMailadresse->grab().toImage(), unfocused) << "the focus shows";
    QTest::keyClick(info->lblMailadresse, Qt::Key_Return);
    // Sent to whatever holds the focus, as a real key press would be, so the step also covers a
    // focus moved by opening the link.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), info->lblWebadresse);
    QTest::keyClick(info->lblWebadresse, Qt::Key_Space);
    QTest::keyClick(info->lblWebadresse, Qt::Key_Enter, Qt::KeypadModifier);
    // Other keys and a key with Ctrl open nothing.
    QTest::keyClick(info->lblWebadresse, Qt::Key_A);
    QTest::keyClick(info->lblWebadresse, Qt::Key_Space, Qt::ControlModifier);
    // Return opened the mail link, then Space and the keypad's Enter each opened the web address,
    // hence its two entries.
    EXPECT_EQ(links.urls, QStringList({"mailto:trelvino@example.org?subject=Trelvino",
                                       "https://trelvino.example", "https://trelvino.example"}));
    // The keys that opened links must not also have reached the dialog, where Enter would close
    // it.
    EXPECT_TRUE(info->isVisible());
    info->close();
}

TEST_F(AboutBox, TheLinkHintsShowWithTooltipsSwitchedOff) {
    // Hints are turned off both by the option and on the box itself, so the link hints have to
    // show in spite of either.
    program.windows().frmOptionen->cbTooltips->setChecked(false);
    platform::setShowHints(info, false);
    showInfo();
    struct Case {
        platform::Label* label;
        const char* hint;
    };
    const Case cases[] = {{info->lblMailadresse, "Mail an trelvino@example.org"},
                          {info->lblWebadresse, "Trelvino's Homepage"}};
    for (const Case& c : cases) {
        const QPoint at = c.label->rect().center();
        // Sends the tooltip request directly, which spares the test the hover delay and a real
        // mouse position.
        QHelpEvent request(QEvent::ToolTip, at, c.label->mapToGlobal(at));
        QApplication::sendEvent(c.label, &request);
        EXPECT_EQ(QToolTip::text(), c.hint);
        QToolTip::hideText();
    }
    info->accept();
}

TEST_F(AboutBox, OkAndTheCloseButtonBothEndTheModalShowing) {
    struct Case {
        const char* name;
        bool pressOk;
        int result;
    };
    const Case cases[] = {{"OK", true, QDialog::Accepted},
                          {"close button", false, QDialog::Rejected}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The menu action below blocks in the modal box's event loop, so the closing step is
        // queued beforehand and runs inside that loop. The lambda may hold the case by reference
        // because it runs before the loop body ends.
        QTimer::singleShot(0, info, [this, &c] {
            if (c.pressOk)
                QTest::mouseClick(info->btnOK, Qt::LeftButton);
            else
                info->close();
        });
        main->mnuHilfeInfo->trigger();
        EXPECT_FALSE(info->isVisible());
        EXPECT_EQ(info->result(), c.result);
    }
    // Ending the box must leave the main window open.
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(box.texts.empty());
}

} // namespace
