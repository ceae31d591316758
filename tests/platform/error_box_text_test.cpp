// What the message box shows of a box text: the user's quoted text kept
// apart from the message's direction and never read as markup.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/error_box.h"

using namespace trelvino;

namespace {

struct Shown {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

// Opens the real modal box and closes it from the event loop it runs.
Shown showInMessageBox(const std::string& boxText) {
    Shown shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = {box->text(), box->textFormat()};
        box->accept();
    });
    platform::MessageErrorBox().show(boxText);
    return shown;
}

} // namespace

TEST(MessageBoxText, TheQuotedTextIsIsolatedAndTheMessageKeptExact) {
    const QString rlo(QChar(0x202e)), fsi(QChar(0x2068)), pdi(QChar(0x2069));
    struct Case {
        const char* name;
        QString boxText;
        QString shown;
    };
    const Case cases[] = {
        {"right-to-left override in the pasted text",
         "'12" + rlo + "34' ist kein gültiger Gleitkommawert.",
         "'" + fsi + "12" + rlo + "34" + pdi + "' ist kein gültiger Gleitkommawert."},
        {"apostrophes inside the pasted text", "'a'b' ist kein gültiger Gleitkommawert.",
         "'" + fsi + "a'b" + pdi + "' ist kein gültiger Gleitkommawert."},
        {"the empty text", "'' ist kein gültiger Gleitkommawert.",
         "'" + fsi + pdi + "' ist kein gültiger Gleitkommawert."},
        {"no quoted text", "Gleitkommaüberlauf.", "Gleitkommaüberlauf."},
    };
    for (const Case& c : cases) {
        const Shown shown = showInMessageBox(c.boxText.toStdString());
        EXPECT_EQ(shown.text, c.shown) << c.name;
        QString stripped = shown.text;
        stripped.remove(fsi).remove(pdi);
        EXPECT_EQ(stripped, c.boxText) << c.name << ": the characters stay exact";
    }
}

TEST(MessageBoxText, MarkupInThePastedTextIsShownAsTyped) {
    const Shown shown = showInMessageBox("'<b>1</b>' ist kein gültiger Gleitkommawert.");
    EXPECT_EQ(shown.format, Qt::PlainText);
}

// A box that offers an action: the offered button beside OK (OK the
// default, so Enter never chooses the action), and the answer is which of
// the two the user clicked.
TEST(MessageBoxText, AnOfferedActionIsChosenOnlyByItsOwnButton) {
    const struct {
        const char* clicked;
        bool chosen;
    } cases[] = {{"btnAngebot", true}, {"ok", false}};
    for (const auto& c : cases) {
        QString offered;
        bool okIsDefault = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QAbstractButton* action = box->findChild<QAbstractButton*>("btnAngebot");
            ASSERT_NE(action, nullptr);
            offered = action->text();
            okIsDefault =
                static_cast<QAbstractButton*>(box->defaultButton()) == box->button(QMessageBox::Ok);
            (c.chosen ? action : box->button(QMessageBox::Ok))->click();
        });
        const bool chosen = platform::MessageErrorBox().offer(
            "Zur Zeit ist kein Standard-Drucker gewählt.", "Als PDF speichern …");
        EXPECT_EQ(chosen, c.chosen) << c.clicked;
        EXPECT_EQ(offered.toStdString(), "Als PDF speichern …");
        EXPECT_TRUE(okIsDefault);
    }
}
