// Creating and wiring the four windows, and the program's end: the save,
// then the windows destroyed.
#include "app/application.h"

#include <QApplication>
#include <QFont>
#include <QTimer>

#include "app/font_fit.h"
#include "app/main_window.h"
#include "app/settings_binding.h"
#include "dialogs/about_box.h"
#include "dialogs/help_window.h"
#include "dialogs/options_dialog.h"
#include "numbers/separator.h"
#include "platform/desktop_identity.h"
#include "platform/error_box.h"
#include "platform/focus_style.h"
#include "platform/language.h"
#include "platform/window.h"

namespace trelvino::app {

namespace {

// The application's title, the caption of the main window and error box:
// the version is the project's (project(VERSION) in CMakeLists.txt).
constexpr const char* applicationTitleText = "Trelvino v" TRELVINO_VERSION;

} // namespace

bool preferX11(const QByteArray& chosenPlatform, const QByteArray& waylandDisplay,
               const QByteArray& x11Display) {
    return chosenPlatform.isEmpty() && !waylandDisplay.isEmpty() && !x11Display.isEmpty();
}

void choosePlatform() {
    if (preferX11(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

Application::Application(std::optional<char> separator) {
    platform::setApplicationTitle(QString::fromUtf8(applicationTitleText));
    platform::setDesktopIdentity(QString::fromUtf8(windowClassName),
                                 QString::fromUtf8(desktopEntryName));
    // The user's language for the program's texts and the toolkit's own
    // (context menus, shortcut names), before the first window is made.
    platform::useUserLanguage();
    // A face that fits the pixel layout; the named Windows face is not here.
    // Slightly narrowed so that the longest captions keep their gap to the
    // results placed after them.
    QFont font(QString::fromLatin1(platform::layoutFace));
    font.setPixelSize(11);
    font.setStretch(96);
    QApplication::setFont(font);
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installHintFilter();
    // The focus and the default button visible in every style.
    platform::installFocusStyle();

    NumberContext numbers{separator.value_or(numbers::userDecimalSeparator())};
    windows_.frmMain = new TfrmMain(windows_, numbers);
    windows_.frmInfo = new dialogs::TfrmInfo(windows_.frmMain);
    windows_.frmHilfe = new dialogs::TfrmHilfe(windows_.frmMain);
    windows_.frmOptionen = new dialogs::TfrmOptionen(windows_.frmMain);
    windows_.frmOptionen->setOnClosed([this] { windows_.frmMain->Timer1->start(); });
    windows_.frmOptionen->setSaveHandler([this](dialogs::TfrmOptionen::SaveSender sender) {
        saveSettings(windows_, sender != dialogs::TfrmOptionen::SaveSender::SaveButton);
    });
    fitFontToLayout({windows_.frmMain, windows_.frmInfo, windows_.frmHilfe, windows_.frmOptionen});
}

Application::~Application() {
    destroyWindows();
}

void Application::start() {
    windows_.frmMain->centreOnScreen();
    windows_.frmMain->show();
    windows_.frmMain->activateWindow();
}

void Application::finish() {
    if (windows_.frmOptionen)
        windows_.frmOptionen->saveAtExit();
    destroyWindows();
}

void Application::destroyWindows() {
    delete windows_.frmOptionen;
    windows_.frmOptionen = nullptr;
    delete windows_.frmHilfe;
    windows_.frmHilfe = nullptr;
    delete windows_.frmInfo;
    windows_.frmInfo = nullptr;
    delete windows_.frmMain;
    windows_.frmMain = nullptr;
}

} // namespace trelvino::app
