// The program as a German desktop program: the toolkit's own texts in
// German, every window with the program's icon, the class name and the
// desktop entry that pair the windows with their menu entry.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <memory>

#include "app/motorzug_page.h"
#include "app_fixture.h"
#include "dialogs/about_box.h"
#include "dialogs/help_window.h"
#include "dialogs/options_dialog.h"
#include "platform/controls.h"
#include "platform/toolkit_texts.h"

using namespace trelvino;

using Desktop = AppTest;

// The fields' context menu, as a right click opens it (Ctrl+V itself stays
// discarded by the number filter; the menu's paste works).
TEST_F(Desktop, TheToolkitsOwnTextsAreGerman) {
    ASSERT_TRUE(QFile::exists(platform::toolkitTextsFile(QStringLiteral("de"))))
        << "the catalogue of qt6-translations-l10n";
    std::unique_ptr<QMenu> menu(main->tabMotorzug->edtRumpfbreite->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    const std::string shown = texts.join(QLatin1String(" | ")).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Einf&ügen\tStrg+V"))) << shown;
    EXPECT_TRUE(texts.contains(QStringLiteral("&Rückgängig\tStrg+Z"))) << shown;
    for (const QString& text : texts)
        for (const char* english :
             {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select", "Ctrl"})
            EXPECT_FALSE(text.contains(QLatin1String(english))) << shown;
    // The help text's scroll bar menu.
    EXPECT_EQ(QCoreApplication::translate("QScrollBar", "Scroll here"), "Hierher scrollen");
}

TEST_F(Desktop, EveryWindowCarriesTheProgramsIconAndItsDesktopEntry) {
    const app::Windows& windows = program.windows();
    for (QWidget* window : std::initializer_list<QWidget*>{windows.frmMain, windows.frmInfo,
                                                           windows.frmHilfe, windows.frmOptionen}) {
        const QIcon icon = window->windowIcon();
        for (int size : {16, 32, 48})
            EXPECT_EQ(icon.pixmap(size).size(), QSize(size, size))
                << window->objectName().toStdString() << " " << size;
    }
    // The class name of the windows is the one the desktop entry names.
    EXPECT_EQ(QCoreApplication::applicationName(), app::windowClassName);
    EXPECT_EQ(QGuiApplication::desktopFileName(), app::desktopEntryName);
    QFile entry(QStringLiteral(TRELVINO_DATA_DIR "/") + QGuiApplication::desktopFileName() +
                QStringLiteral(".desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly)) << entry.fileName().toStdString();
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("StartupWMClass=") + app::windowClassName));
    EXPECT_TRUE(lines.contains(QStringLiteral("Icon=trelvino")));
}
