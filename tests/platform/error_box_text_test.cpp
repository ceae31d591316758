// What the message box shows of a box text: the user's quoted text kept
// apart from the message's direction and never read as markup.
#include <QApplication>
#include <QMessageBox>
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
