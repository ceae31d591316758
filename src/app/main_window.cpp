// The main window's frame: menu, page control, timer, activation.
#include "app/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <utility>

#include "app/background_print.h"
#include "app/motorzug_page.h"
#include "app/settings_binding.h"
#include "app/spritmix_page.h"
#include "app/spritverbrauch_page.h"
#include "dialogs/about_box.h"
#include "dialogs/help_texts.h"
#include "dialogs/help_window.h"
#include "dialogs/options_dialog.h"
#include "platform/controls.h"
#include "platform/error_box.h"
#include "platform/frame.h"
#include "platform/wayland_frame.h"
#include "platform/window.h"
#include "platform/wiring.h"

namespace trelvino::app {

namespace {
constexpr int clientWidth = 433;
constexpr int clientHeight = 281;

QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The help menu's item for a tool: "Hilfe zu " and its help page's caption.
QString helpItemCaption(calc::Tool tool) {
    return QCoreApplication::translate("TfrmMain", "Hilfe zu %1").arg(dialogs::helpCaption(tool));
}
} // namespace

TfrmMain::TfrmMain(Windows& windows, NumberContext numbers)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                               Qt::CustomizeWindowHint),
      windows_(windows), numbers_(numbers), filters_(this, numbers_) {
    setObjectName(QStringLiteral("frmMain"));
    // FormCreate: the caption is the application title.
    setWindowTitle(platform::applicationTitle());

    auto* client = new QWidget(this);
    client->setFixedSize(clientWidth, clientHeight);
    setCentralWidget(client);

    // Its tabs highlight under the pointer.
    PageControl = new platform::TabPages(client, "PageControl");
    PageControl->setGeometry(8, 8, 417, 265);
    PageControl->setFocusPolicy(Qt::NoFocus);
    PageControl->tabBar()->setFocusPolicy(Qt::NoFocus);
    tabMotorzug = new MotorzugPage(PageControl, numbers_, filters_);
    tabSpritmix = new SpritmixPage(PageControl, numbers_, filters_);
    tabSpritverbrauch = new SpritverbrauchPage(PageControl, numbers_, filters_);
    PageControl->addTab(tabMotorzug, QCoreApplication::translate("TfrmMain", "Motorzug / -sturz"));
    PageControl->addTab(tabSpritmix, QCoreApplication::translate("TfrmMain", "Sprit mixen"));
    PageControl->addTab(tabSpritverbrauch,
                        QCoreApplication::translate("TfrmMain", "Spritverbrauch"));
    PageControl->setCurrentIndex(0);
    // A click on the current tab while no page is active picks that page too.
    const auto pagePicked = [this] {
        showActivePage();
        tabChange();
    };
    platform::onSignal(PageControl, &QTabWidget::currentChanged, this, pagePicked);
    platform::onSignal(PageControl, &QTabWidget::tabBarClicked, this, [this, pagePicked] {
        if (noActivePage_)
            pagePicked();
    });

    createMenu();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);
    platform::onTimeout(Timer1, this, [this] { Timer1Timer(); });

    // Each page's help button shows the help of the active tool.
    const auto showHelp = [this] { HilfeClick(); };
    for (QPushButton* help : {tabMotorzug->btnHilfeMotorzug, tabSpritmix->btnHilfeSpritmix,
                              tabSpritverbrauch->btnHilfeSpritverbrauch})
        platform::onClick(help, this, showHelp);
    platform::onClick(tabSpritmix->btnDrucken, this, [this] { btnDruckenClick(); });
    printing_ = new BackgroundPrint(this);

    // Error boxes belong to this window when no other is active; one that
    // closes while this window is inactive makes its next activation a
    // return from the box.
    platform::ErrorBox::setFallbackOwner(this);
    platform::ErrorBox::setClosedHandler([this](QWidget* owner) {
        if (owner == this && !isActiveWindow())
            returnFromErrorBox_ = true;
    });

    // The client area keeps its size; the window is not resizable.
    setFixedSize(clientWidth, clientHeight + menuBar()->sizeHint().height());
    platform::frameForWayland(this, platform::TitleButtons::MinimiseAndClose);
}

TfrmMain::~TfrmMain() {
    platform::ErrorBox::setClosedHandler(nullptr);
    platform::ErrorBox::setFallbackOwner(nullptr);
}

void TfrmMain::createMenu() {
    QMenu* programm = menuBar()->addMenu(QCoreApplication::translate("TfrmMain", "&Programm"));
    programm->setObjectName(QStringLiteral("mnuProgramm"));
    mnuProgrammOptionen = addMenuItem(programm, "mnuProgrammOptionen",
                                      QCoreApplication::translate("TfrmMain", "&Optionen"));
    mnuProgrammDrucken = addMenuItem(programm, "mnuProgrammDrucken",
                                     QCoreApplication::translate("TfrmMain", "&Drucken"));
    mnuProgrammDrucken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuProgrammDrucken->setEnabled(false);
    programm->addSeparator()->setObjectName(QStringLiteral("N1"));
    mnuProgrammBeenden = addMenuItem(programm, "mnuProgrammBeenden",
                                     QCoreApplication::translate("TfrmMain", "Be&enden"));

    QMenu* hilfe = menuBar()->addMenu(QCoreApplication::translate("TfrmMain", "&Hilfe"));
    hilfe->setObjectName(QStringLiteral("mnuHilfe"));
    mnuHilfeReiter = addMenuItem(hilfe, "mnuHilfeReiter", helpItemCaption(calc::Tool::Motorzug));
    mnuHilfeReiter->setShortcut(QKeySequence(Qt::Key_F1));
    hilfe->addSeparator()->setObjectName(QStringLiteral("N2"));
    mnuHilfeInfo =
        addMenuItem(hilfe, "mnuHilfeInfo", QCoreApplication::translate("TfrmMain", "&Info"));

    const std::pair<QAction*, void (TfrmMain::*)()> commands[] = {
        {mnuProgrammOptionen, &TfrmMain::mnuProgrammOptionenClick},
        {mnuProgrammDrucken, &TfrmMain::btnDruckenClick},
        {mnuProgrammBeenden, &TfrmMain::mnuProgrammBeendenClick},
        {mnuHilfeReiter, &TfrmMain::HilfeClick},
        {mnuHilfeInfo, &TfrmMain::mnuHilfeInfoClick},
    };
    // A plain copy of the member: clang 14 cannot capture a structured binding.
    for (const auto& command : commands)
        platform::onTriggered(command.first, this,
                              [this, handler = command.second] { (this->*handler)(); });
}

QPoint TfrmMain::centredPosition() const {
    return platform::centredByPlacement(QRect({0, 0}, platform::primaryScreen().size()),
                                        platform::outerFrame(this).size());
}

void TfrmMain::centreOnScreen() {
    platform::placeFrame(
        this, [this] { return centredPosition(); });
}

void TfrmMain::placeAt(QPoint saved) {
    platform::placeFrame(
        this,
        [this, saved] {
            // A place the user could not reach (saved on a larger screen, or
            // on one that is gone) counts as none: centred, as at a first start.
            const QRect frame(saved, platform::outerFrame(this).size());
            const int titleBar = platform::titleBarHeight(this);
            for (const QScreen* screen : QGuiApplication::screens())
                if (platform::titleBarReachable(screen->availableGeometry(), frame, titleBar))
                    return saved;
            return centredPosition();
        });
}

bool TfrmMain::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (platform::ErrorBox::showing()) {
            // A window manager may hand the activation back for a moment
            // between two boxes; the open box still holds the input.
        } else if (std::exchange(returnFromErrorBox_, false)) {
            // Back from a box that reported an error of the last pass;
            // recomputing now would only show it again, and again.
        } else {
            platform::onEvent([this] { FormActivate(); });
        }
        break;
    case QEvent::Move: {
        // The default handling first, then the docking.
        const bool handled = QMainWindow::event(event);
        platform::onEvent([this] { FormMove(); });
        return handled;
    }
    default:
        break;
    }
    return QMainWindow::event(event);
}

void TfrmMain::FormActivate() {
    if (!initialValuesApplied_) {
        applyInitialValues(windows_);
        initialValuesApplied_ = true;
    }
    recomputeAll();
}

void TfrmMain::recomputeAll() {
    tabMotorzug->BerechnenSturz();
    tabSpritmix->BerechnenMenge();
    tabSpritverbrauch->BerechnenVerbrauch1();
    tabSpritverbrauch->BerechnenVerbrauch2();
}

void TfrmMain::applyBuiltInDefaults() {
    tabMotorzug->applyBuiltInDefaults();
    tabSpritmix->applyBuiltInDefaults();
    tabSpritverbrauch->applyBuiltInDefaults();
}

std::optional<calc::Tool> TfrmMain::activeTool() const {
    return noActivePage_ ? std::nullopt : calc::toolAt(PageControl->currentIndex());
}

void TfrmMain::setActiveTool(std::optional<calc::Tool> tool) {
    if (tool) {
        const int index = calc::toolIndex(tool);
        if (index == PageControl->currentIndex() || noActivePage_) {
            PageControl->setCurrentIndex(index);
            showActivePage();
            tabChange();
        } else {
            PageControl->setCurrentIndex(index); // runs tabChange
        }
        return;
    }
    // No page: the tab bar keeps its look, the page area stays empty.
    noActivePage_ = true;
    PageControl->currentWidget()->hide();
    tabChange();
}

void TfrmMain::showActivePage() {
    if (!noActivePage_)
        return;
    noActivePage_ = false;
    PageControl->currentWidget()->show();
}

void TfrmMain::tabChange() {
    const std::optional<calc::Tool> tool = activeTool();
    if (tool) {
        mnuHilfeReiter->setText(helpItemCaption(*tool));
        mnuProgrammDrucken->setEnabled(tool == calc::Tool::Spritmix);
    }
    if (windows_.frmHilfe)
        windows_.frmHilfe->followTool(tool);
}

void TfrmMain::Timer1Timer() {
    Timer1->stop();
    platform::setTopmost(this, windows_.frmOptionen->onTop());
}

void TfrmMain::HilfeClick() {
    windows_.frmHilfe->showPage(activeTool());
}

void TfrmMain::FormMove() {
    if (windows_.frmHilfe) // not yet while the window is being created
        windows_.frmHilfe->SetPosition();
}

void TfrmMain::btnDruckenClick() {
    printing_->start(tabSpritmix->printTexts(), numbers_.separator);
}

void TfrmMain::mnuProgrammOptionenClick() {
    windows_.frmOptionen->exec();
}

void TfrmMain::mnuHilfeInfoClick() {
    windows_.frmInfo->exec();
}

void TfrmMain::mnuProgrammBeendenClick() {
    close();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // Closing the main window ends the program, whatever else is open.
    QCoreApplication::quit();
}

} // namespace trelvino::app
