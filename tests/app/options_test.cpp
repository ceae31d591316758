// The options dialog: its controls, the tooltip switch that acts at once,
// the save button that keeps the dialog open, the placement on showing, the
// focus and default button that show, the frames around the check boxes.
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtMath>

#include "app_fixture.h"
#include "dialogs/about_box.h"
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

// The focus shows as the dialog opens (the first check box), and on every
// control Tab reaches; the OK button, the default one, looks different
// with the focus and without, and unlike a button that is not the default.
TEST_F(Options, TheFocusAndTheDefaultButtonShow) {
    bool checked = false;
    QTimer::singleShot(50, dialog, [this, &checked] {
        QWidget* first = QApplication::focusWidget();
        ASSERT_EQ(first, dialog->cbFensterposition) << "the first control takes the focus";
        const QImage focused = first->grab().toImage();
        dialog->btnOK->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(first->grab().toImage() != focused) << "no focus shown as the dialog opens";
        const QImage okFocused = dialog->btnOK->grab().toImage();
        EXPECT_TRUE(dialog->btnOK->isDefault());
        dialog->cbOnTop->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(dialog->btnOK->isDefault()) << "Enter still presses OK";
        const QImage okDefault = dialog->btnOK->grab().toImage();
        EXPECT_TRUE(okFocused != okDefault) << "the focused OK button looks like an unfocused one";
        dialog->btnOK->setDefault(false);
        EXPECT_TRUE(dialog->btnOK->grab().toImage() != okDefault)
            << "the default button stands out";
        dialog->btnOK->setDefault(true);
        // A focused "Jetzt speichern", which is never the default, shows it too.
        const QImage save = dialog->btnSpeichern->grab().toImage();
        dialog->btnSpeichern->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(dialog->btnSpeichern->grab().toImage() != save);
        EXPECT_FALSE(dialog->btnSpeichern->isDefault());
        checked = true;
        dialog->btnOK->click();
    });
    main->mnuProgrammOptionen->trigger();
    EXPECT_TRUE(checked);
}

// The frames' top lines run above the check boxes, not through them: the
// frames drawn alone, the first row of each frame's line at its right end,
// against the top of every check box inside.
TEST_F(Options, TheCheckBoxesStandInsideTheirFramesBelowTheTopLine) {
    dialog->show();
    QApplication::processEvents();
    for (QGroupBox* group : {dialog->gbOptionenSpeichern, dialog->gbOptionenSonstiges}) {
        SCOPED_TRACE(group->objectName().toStdString());
        const qreal ratio = group->devicePixelRatioF();
        QImage frame(group->size() * ratio, QImage::Format_ARGB32);
        frame.setDevicePixelRatio(ratio);
        frame.fill(group->palette().color(QPalette::Window));
        group->render(&frame, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const int column = frame.width() - qCeil(4 * ratio);
        const QRgb face = frame.pixel(column, 0);
        int lineTop = -1, lineBottom = -1;
        for (int y = 0; y < frame.height() / 2; ++y) {
            if (frame.pixel(column, y) != face) {
                if (lineTop < 0)
                    lineTop = y;
                lineBottom = y;
            } else if (lineTop >= 0) {
                break;
            }
        }
        ASSERT_GE(lineTop, 0) << "a frame line";
        const auto boxes = group->findChildren<platform::CheckBox*>();
        ASSERT_FALSE(boxes.isEmpty());
        for (const platform::CheckBox* box : boxes) {
            EXPECT_GT(qFloor(box->y() * ratio), lineBottom)
                << box->objectName().toStdString() << " at " << box->y()
                << ", the frame's line down to device row " << lineBottom;
            EXPECT_LE(box->geometry().bottom(), group->height() - 2);
        }
    }
    dialog->close();
}

// The window manager keeps the modal dialogs with the main window (they are
// transient for it): minimising one minimises the main window too, and
// bringing the main window back brings the dialog back (tests/e2e
// wm_desktop.sh); a dialog minimised alone would leave the main window
// blocked with nothing to answer.
TEST_F(Options, TheModalDialogsBelongToTheMainWindow) {
    for (QDialog* modal : std::initializer_list<QDialog*>{dialog, program.windows().frmInfo}) {
        EXPECT_EQ(modal->parentWidget(), main) << modal->objectName().toStdString();
        EXPECT_TRUE(modal->isWindow());
        modal->show();
        QApplication::processEvents();
        ASSERT_NE(modal->windowHandle(), nullptr);
        EXPECT_EQ(modal->windowHandle()->transientParent(), main->windowHandle());
        modal->close();
    }
}
