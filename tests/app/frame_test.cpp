// The main window's frame: first activation, tab changes and the menu, the
// one-shot timer, later activations and the exit order.
#include <QAction>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>

#include "app/engine_panel.h"
#include "app/motorzug_page.h"
#include "app/spritmix_page.h"
#include "app/spritverbrauch_page.h"
#include "app_fixture.h"
#include "dialogs/help_window.h"
#include "dialogs/options_dialog.h"
#include "platform/controls.h"
#include "platform/error_box.h"
#include "platform/frame.h"
#include "platform/guard.h"
#include "platform/window.h"
#include "program_title.h"

using namespace trelvino;

using Frame = AppTest;

TEST_F(Frame, FirstStartShowsTheTitledWindowOnToolZeroWithComputedResults) {
    EXPECT_EQ(main->windowTitle().toStdString(), test::programTitle());
    EXPECT_EQ(main->PageControl->currentIndex(), 0);
    EXPECT_EQ(main->centralWidget()->size(), QSize(433, 281));
    EXPECT_EQ(main->tabMotorzug->lblVersatzVK->text(), "2,6 mm");
    EXPECT_EQ(main->tabMotorzug->lblVersatzVM->text(), "5,2 mm");
    EXPECT_EQ(main->mnuHilfeReiter->text(), "Hilfe zu Motorzug / Sturz");
    EXPECT_FALSE(main->mnuProgrammDrucken->isEnabled());
    EXPECT_FALSE(platform::isTopmost(main));
    EXPECT_TRUE(platform::showHints(main));
    EXPECT_TRUE(box.texts.empty());
}

TEST_F(Frame, AutoSizedLabelsHaveQLabelsOwnSizeForTheirTexts) {
    // The pages place their labels in fixed code at construction, so each
    // page has the same auto-sized captions and results on every start,
    // whatever the face or the values, and the window has none besides.
    const std::pair<QWidget*, int> pages[] = {{main->tabMotorzug, 12},
                                              {main->tabSpritmix, 27},
                                              {main->tabSpritverbrauch, 10},
                                              {main, 49}};
    for (const auto& [page, expected] : pages) {
        int autoSized = 0;
        for (auto* label : page->findChildren<platform::Label*>()) {
            if (!label->autoSize())
                continue;
            ++autoSized;
            EXPECT_EQ(label->size(), label->sizeHint()) << label->objectName().toStdString();
        }
        EXPECT_EQ(autoSized, expected) << page->objectName().toStdString();
    }
}

TEST_F(Frame, TheMenuHasItsCaptionsAndShortcuts) {
    const QList<QAction*> menus = main->menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), "&Programm");
    EXPECT_EQ(menus[1]->text(), "&Hilfe");
    QStringList programm;
    for (QAction* a : menus[0]->menu()->actions())
        programm << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(programm,
              QStringList({"&Optionen", "&Drucken", "Als PDF &speichern …", "-", "Be&enden"}));
    QStringList hilfe;
    for (QAction* a : menus[1]->menu()->actions())
        hilfe << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(hilfe, QStringList({"Hilfe zu Motorzug / Sturz", "-", "&Info"}));
    EXPECT_EQ(main->mnuProgrammDrucken->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_EQ(main->mnuHilfeReiter->shortcut(), QKeySequence("F1"));
}

TEST_F(Frame, TheTabSetsTheHelpEntryThePrintEntryAndTheHelpPage) {
    struct Case {
        int index;
        const char* help;
        bool print;
    };
    const Case cases[] = {{1, "Hilfe zu Sprit mixen", true},
                          {2, "Hilfe zu Spritverbrauch", false},
                          {0, "Hilfe zu Motorzug / Sturz", false}};
    // The hidden help window turns with the tab: first before its pages are
    // built (on its first show), then with them built.
    auto* help = program.windows().frmHilfe;
    for (const Case& c : cases) {
        main->PageControl->setCurrentIndex(c.index);
        EXPECT_EQ(main->mnuHilfeReiter->text(), c.help);
        EXPECT_EQ(main->mnuProgrammDrucken->isEnabled(), c.print);
        help->show();
        EXPECT_EQ(help->PageControl->currentIndex(), c.index);
        help->hide();
    }
}

TEST_F(Frame, NoActivePageLeavesTheMenuAsItWas) {
    main->PageControl->setCurrentIndex(1);
    main->PageControl->setCurrentIndex(-1);
    main->tabChange();
    EXPECT_EQ(main->mnuHilfeReiter->text(), "Hilfe zu Sprit mixen");
    EXPECT_TRUE(main->mnuProgrammDrucken->isEnabled());
}

TEST_F(Frame, LaterActivationsKeepTheValuesAndOnlyRecompute) {
    auto* page = main->tabMotorzug;
    page->lblVersatzVK->setText("alt");
    page->edtSpantwinkel->blockSignals(true);
    page->edtSpantwinkel->setText("45");
    page->edtSpantwinkel->blockSignals(false);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(main, &activate);
    EXPECT_EQ(page->edtSpantwinkel->text(), "45");
    EXPECT_EQ(page->lblVersatzVK->text(), "50 mm");
}

TEST_F(Frame, TheTimerAppliesAlwaysOnTopOnceWithoutMovingTheWindow) {
    const QPoint position = main->pos();
    program.windows().frmOptionen->cbOnTop->setChecked(true);
    // The tick comes within 5 s even on a loaded machine; a second tick
    // would have had 20 ms more to come.
    const auto ticked = [&] { return !main->Timer1->isActive(); };
    main->Timer1->start();
    ASSERT_TRUE(QTest::qWaitFor(ticked, 5000)) << "no tick";
    QTest::qWait(20);
    EXPECT_TRUE(platform::isTopmost(main));
    EXPECT_FALSE(main->Timer1->isActive()) << "one tick only";
    EXPECT_EQ(main->pos(), position);
    program.windows().frmOptionen->cbOnTop->setChecked(false);
    main->Timer1->start();
    ASSERT_TRUE(QTest::qWaitFor(ticked, 5000)) << "no tick";
    EXPECT_FALSE(platform::isTopmost(main));
}

TEST_F(Frame, ClosingTheOptionsDialogStartsTheTimer) {
    auto* options = program.windows().frmOptionen;
    options->show();
    options->close();
    EXPECT_TRUE(main->Timer1->isActive());
}

TEST(Exit, TheOptionsDialogSavesFirstWhileTheMainWindowExists) {
    test::RecordingErrorBox box;
    platform::ErrorBox::install(&box);
    std::vector<std::string> order;
    {
        app::Application program(',');
        auto& windows = program.windows();
        windows.frmOptionen->setSaveHandler([&](dialogs::TfrmOptionen::SaveSender sender) {
            EXPECT_EQ(sender, dialogs::TfrmOptionen::SaveSender::Dialog);
            order.push_back(windows.frmMain && windows.frmHilfe && windows.frmInfo
                                ? "saved with all windows"
                                : "saved too late");
        });
        program.start();
        program.finish();
    }
    EXPECT_EQ(order, std::vector<std::string>{"saved with all windows"});
    platform::ErrorBox::install(nullptr);
}

// The save is a step of the program's end, not of a window's destruction:
// windows destroyed without that step write nothing.
TEST(Exit, DestroyingTheWindowsAloneSavesNothing) {
    test::RecordingErrorBox box;
    platform::ErrorBox::install(&box);
    std::vector<dialogs::TfrmOptionen::SaveSender> saves;
    {
        app::Application program(',');
        program.windows().frmOptionen->setSaveHandler(
            [&](dialogs::TfrmOptionen::SaveSender sender) { saves.push_back(sender); });
        program.start();
    }
    EXPECT_TRUE(saves.empty());
    EXPECT_TRUE(box.texts.empty());
    platform::ErrorBox::install(nullptr);
}

// A saved place the user can reach is kept to the pixel; one off every
// screen (saved on a bigger screen) opens centred as at a first start.
TEST(SavedPlace, KeptWhereItsTitleBarCanBeReachedElseCentred) {
    test::RecordingErrorBox box;
    platform::ErrorBox::install(&box);
    const QRect screen = platform::primaryScreen();
    struct Case {
        const char* name;
        QPoint saved;
        bool kept;
    };
    const Case cases[] = {
        {"on the screen", {30, 40}, true},
        {"partly off at the right and the bottom",
         {screen.width() - 100, screen.height() - 40},
         true},
        {"saved on a bigger screen", {screen.width() + 200, screen.height() + 200}, false},
        {"title bar above the screen", {30, -25}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(settings::settingsPath(), std::ios::binary)
            << "[Fenster]\nSpeichern=1\nX-Position=" << c.saved.x()
            << "\nY-Position=" << c.saved.y() << "\n";
        app::Application program(',');
        program.start();
        auto* main = program.windows().frmMain;
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        QApplication::processEvents();
        EXPECT_EQ(platform::outerFrame(main).topLeft(), c.kept ? c.saved : main->centredPosition());
        program.finish();
    }
    std::filesystem::remove(settings::settingsPath());
    EXPECT_TRUE(box.texts.empty());
    platform::ErrorBox::install(nullptr);
}

TEST_F(Frame, AnErrorBoxBelongsToTheModalOrActiveWindowElseToTheMainWindow) {
    EXPECT_EQ(platform::ErrorBox::owner(), main);
    auto* options = program.windows().frmOptionen;
    options->open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(options));
    EXPECT_EQ(platform::ErrorBox::owner(), options);
    options->close();
    // Between two boxes no window is active: the box still has an owner to
    // stand above, never the window system's hidden group leader.
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(platform::ErrorBox::owner(), main);
}

// A box that may see the window manager hand the activation to the main
// window for a moment while it is open, as openbox does between two boxes.
class WindowManagerBox : public platform::ErrorBox {
public:
    WindowManagerBox(QWidget* main, bool handsBack) : main_(main), handsBack_(handsBack) {}
    void show(const std::string& text) override {
        texts.push_back(text);
        QApplication::setActiveWindow(nullptr); // the box takes the activation
        if (handsBack_) {
            QApplication::setActiveWindow(main_);
            QApplication::setActiveWindow(nullptr);
        }
    }
    std::vector<std::string> texts;

private:
    QWidget* main_;
    bool handsBack_;
};

TEST_F(Frame, ReturningFromAnErrorBoxDoesNotRecompute) {
    auto* engine = main->tabSpritverbrauch->gbMotor2->edtHubraum;
    engine->blockSignals(true);
    engine->setText("2E308"); // every recompute of engine 2 overflows
    engine->blockSignals(false);
    auto activate = [this] {
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(main);
    };
    struct Case {
        const char* name;
        bool handsBack;
        bool activeBefore; // a second box comes while no window is active
    };
    const Case cases[] = {{"box over the active window", false, true},
                          {"box after another box", false, false},
                          {"activation handed back meanwhile", true, true},
                          {"after another box, handed back meanwhile", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowManagerBox wmBox(main, c.handsBack);
        platform::ErrorBox::install(&wmBox);
        if (!c.activeBefore)
            QApplication::setActiveWindow(nullptr);
        platform::guarded([this] { main->recomputeAll(); });
        ASSERT_EQ(wmBox.texts.size(), 1u);
        QApplication::setActiveWindow(main); // back from the box
        EXPECT_EQ(wmBox.texts.size(), 1u) << "no box again";
        activate(); // the user comes back from another window
        EXPECT_EQ(wmBox.texts.size(), 2u) << "a later activation recomputes";
        QApplication::setActiveWindow(main); // back from that box
    }
    platform::ErrorBox::install(&box);
}

TEST(Platform, X11IsPreferredWhereWaylandAlsoOffersIt) {
    struct Case {
        const char* chosen;
        const char* wayland;
        const char* x11;
        bool x11Preferred;
    };
    const Case cases[] = {
        {"", "wayland-0", ":0", true},         // a Wayland session with XWayland
        {"", "wayland-0", "", false},          // no XWayland: Wayland it is
        {"", "", ":0", false},                 // X11 anyway
        {"wayland", "wayland-0", ":0", false}, // the user's choice stands
        {"offscreen", "", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::preferX11(c.chosen, c.wayland, c.x11), c.x11Preferred)
            << c.chosen << " | " << c.wayland << " | " << c.x11;
}
