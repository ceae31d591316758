// The options dialog: its controls, the tooltip switch that acts at once,
// the save button that keeps the dialog open, the placement on showing.
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include "app_fixture.h"
#include "dialogs/options_dialog.h"
#include "platform/controls.h"
#include "platform/window.h"

using namespace trelvino;

class Options : public AppTest {
protected:
    dialogs::TfrmOptionen* dialog = program.windows().frmOptionen;
};

TEST_F(Options, HasItsCaptionsAndStartsWithOnlyTooltipsChecked) {
    EXPECT_EQ(dialog->windowTitle(), "Optionen");
    EXPECT_EQ(dialog->size(), QSize(329, 153));
    EXPECT_EQ(dialog->gbOptionenSpeichern->title(), " Beim Beenden speichern ");
    EXPECT_EQ(dialog->gbOptionenSonstiges->title(), " Sonstiges ");
    const std::pair<platform::CheckBox*, const char*> boxes[] = {
        {dialog->cbFensterposition, "Fensterposition"},
        {dialog->cbAktivesTool, "Aktives Tool"},
        {dialog->cbMotorzug, "Werte Motorzug / -sturz"},
        {dialog->cbSpritmix, "Werte Sprit mixen"},
        {dialog->cbSpritverbrauch, "Werte Spritverbrauch"},
        {dialog->cbTooltips, "Tooltips anzeigen"},
        {dialog->cbOnTop, "Immer im Vordergrund"}};
    for (const auto& [box, caption] : boxes) {
        EXPECT_EQ(box->text(), caption);
        EXPECT_EQ(box->isChecked(), box == dialog->cbTooltips) << caption;
    }
    EXPECT_TRUE(platform::isTopmost(dialog)) << "always above the main window";
}

TEST_F(Options, UncheckingTooltipsStopsHintsAtOnceInBothWindows) {
    dialog->cbTooltips->setChecked(false);
    EXPECT_FALSE(platform::showHints(dialog));
    EXPECT_FALSE(platform::showHints(main));
    dialog->cbTooltips->setChecked(true);
    EXPECT_TRUE(platform::showHints(dialog));
    EXPECT_TRUE(platform::showHints(main));
}

TEST_F(Options, SaveNowKeepsTheDialogOpen) {
    dialog->show();
    dialog->btnSpeichern->click();
    EXPECT_TRUE(dialog->isVisible());
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(Options, EveryShowingCentresOnTheMainWindow) {
    main->move(200, 150);
    QApplication::processEvents();
    for (int showing = 0; showing < 2; ++showing) {
        dialog->show();
        QApplication::processEvents();
        const QRect m = main->frameGeometry(), d = dialog->frameGeometry();
        EXPECT_EQ(d.left(), m.left() + m.width() / 2 - d.width() / 2);
        EXPECT_EQ(d.top(), m.top() + m.height() / 2 - d.height() / 2);
        dialog->close();
    }
}

TEST_F(Options, TheMenuOpensItModallyAndClosingAppliesAlwaysOnTop) {
    QTimer::singleShot(50, dialog, [this] {
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->isModal());
        dialog->cbOnTop->setChecked(true);
        EXPECT_FALSE(platform::isTopmost(main)) << "nothing changes while it is open";
        dialog->btnOK->click();
    });
    main->mnuProgrammOptionen->trigger();
    // The closing starts the one-shot timer; its tick comes within 5 s even
    // on a loaded machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main->Timer1->isActive(); }, 5000)) << "no tick";
    EXPECT_TRUE(platform::isTopmost(main));
}
