// The help window's pages and its docking.
//
// Docking needs the window system's help: the main window reports its moves
// as move events, and the help window is placed by its outer (frame)
// position. On X11 both work, though window managers differ: xfwm4 reports
// each step while the user drags the main window, so the help window follows
// during the drag; openbox reports the move only when the drag ends. A
// window manager may also keep a title bar on the screen and so correct a
// negative top. Wayland gives a client neither the global position of its
// windows nor the right to place them, and no moves while the user drags;
// the program therefore runs through XWayland where the session offers it
// (see choosePlatform). As a Wayland client it leaves the help window where
// the compositor puts it, owned by the main window.
//
// On several monitors the help window docks within the monitor that holds
// the main window's centre: its bottom edge decides between below and
// above.
#include "dialogs/help_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QWindow>
#include <optional>

#include "dialogs/help_texts.h"
#include "platform/controls.h"
#include "platform/frame.h"
#include "platform/wayland_frame.h"
#include "platform/window.h"
#include "platform/wiring.h"

namespace trelvino::dialogs {

namespace {

constexpr int clientWidth = 433;
constexpr int clientHeight = 177;

// What a reading key does to a help text's vertical scroll bar: the arrows
// up and down, PageUp, PageDown, Home and End, without Shift, Ctrl or Alt.
std::optional<QAbstractSlider::SliderAction> readingScroll(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Up:
        return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_Down:
        return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_PageUp:
        return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_PageDown:
        return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_Home:
        return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End:
        return QAbstractSlider::SliderToMaximum;
    default:
        return std::nullopt;
    }
}

// A help text: wraps at word boundaries, scrolls vertically, Tab leaves it.
// A memo that does not take Enter passes the key on to its window. In a
// read-only text the reading keys scroll the text itself (the caret would
// first have to reach the edge of the view).
class HelpMemo : public QPlainTextEdit {
public:
    HelpMemo(QWidget* parent, bool takesEnter) : QPlainTextEdit(parent), takesEnter_(takesEnter) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && !takesEnter_) {
            event->ignore();
            return;
        }
        if (const auto scroll = readingScroll(*event); scroll && isReadOnly()) {
            verticalScrollBar()->triggerAction(*scroll);
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

private:
    bool takesEnter_;
};

struct HelpPage {
    calc::Tool tool;
    QWidget* TfrmHilfe::*page;
    const char* pageName;
    QPlainTextEdit* TfrmHilfe::*memo;
    const char* memoName;
    bool readOnly;
    bool tabStop;
    bool takesEnter;
};

// In tool order: a page's index is its tool's.
constexpr HelpPage helpPages[] = {
    {calc::Tool::Motorzug, &TfrmHilfe::tabHilfeMotorzug, "tabHilfeMotorzug",
     &TfrmHilfe::MemoMotorsturz, "MemoMotorsturz", true, false, false},
    {calc::Tool::Spritmix, &TfrmHilfe::tabHilfeSpritmix, "tabHilfeSpritmix",
     &TfrmHilfe::MemoSpritmix, "MemoSpritmix", false, true, true},
    {calc::Tool::Spritverbrauch, &TfrmHilfe::tabHilfeSpritverbrauch, "tabHilfeSpritverbrauch",
     &TfrmHilfe::MemoSpritverbrauch, "MemoSpritverbrauch", true, true, true},
};

} // namespace

QPoint dockedPosition(const QRect& mainFrame, int helpHeight, int screenBottom) {
    const int roomBelow = screenBottom - mainFrame.top() - mainFrame.height();
    const int top = roomBelow < helpHeight ? mainFrame.top() - helpHeight
                                           : mainFrame.top() + mainFrame.height();
    return {mainFrame.left(), top};
}

QPoint reachablePosition(QPoint docked, QSize size, const QRect& screen, int titleHeight) {
    const QRect frame(docked, size);
    for (const QScreen* other : QGuiApplication::screens())
        if (other->geometry().intersects(frame))
            return docked;
    if (screen.intersects(frame))
        return docked;
    return platform::titleBarOnto(screen, frame, titleHeight);
}

TfrmHilfe::TfrmHilfe(QWidget* mainWindow)
    // A window of its own (no parent widget: its look is its own), but a
    // dialog of the main window to the window system, transient for it (see
    // event): the window manager keeps it with the main window, on the
    // same virtual desktop, and a Wayland compositor keeps it over it.
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint),
      mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("frmHilfe"));
    setWindowTitle(QCoreApplication::translate("TfrmHilfe", "Hilfe zu Trelvino"));
    // A screen reader meets it as a window with its title.
    platform::setAccessibleWindowRole(this);
    platform::setFixedClientSize(this, clientWidth, clientHeight);
    // The same page control as the main window's: its tabs highlight under
    // the pointer (the style alone draws no hover).
    PageControl = new platform::TabPages(this, "PageControl");
    PageControl->setGeometry(7, 8, 418, 161);
    platform::frameForWayland(this);
}

void TfrmHilfe::ensurePages() {
    // Built on the first show, not at start: most sessions never open
    // help. Afterwards the memos keep whatever the user typed into them.
    if (PageControl->count() > 0)
        return;
    for (const HelpPage& entry : helpPages) {
        const QString caption = helpCaption(entry.tool);
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(entry.pageName));
        auto* memo = new HelpMemo(page, entry.takesEnter);
        memo->setObjectName(QString::fromLatin1(entry.memoName));
        memo->setAccessibleName(caption); // read out by its page
        memo->setGeometry(4, 4, 401, 125);
        memo->setPlainText(helpText(entry.tool));
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setWordWrapMode(QTextOption::WordWrap);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setTabChangesFocus(true);
        memo->setReadOnly(entry.readOnly);
        if (entry.readOnly) // a caret to read along with the keys, no typing
            memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        memo->setFocusPolicy(entry.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        platform::setColour(memo, QPalette::Base, memo->palette().color(QPalette::Window));
        PageControl->addTab(page, caption);
        this->*entry.page = page;
        this->*entry.memo = memo;
    }
    PageControl->setCurrentIndex(calc::toolIndex(toolPage_));
}

void TfrmHilfe::keyPressEvent(QKeyEvent* event) {
    // A reading key that no control took (the focus on the page tabs, or
    // on none, as on the first page, whose text is no tab stop) scrolls
    // the text of the page shown.
    const auto scroll = readingScroll(*event);
    const int page = PageControl->currentIndex();
    if (!scroll || page < 0 || page >= static_cast<int>(std::size(helpPages))) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (QPlainTextEdit* memo = this->*helpPages[page].memo)
        memo->verticalScrollBar()->triggerAction(*scroll);
    event->accept();
}

bool TfrmHilfe::event(QEvent* event) {
    if (event->type() == QEvent::Show) {
        ensurePages();
        // The native window exists now and is not yet mapped. Only a
        // window system that keeps owned windows with their owner (X11,
        // Wayland) is told.
        if (platform::keepsOwnedWindows() && windowHandle() && mainWindow_->windowHandle())
            windowHandle()->setTransientParent(mainWindow_->windowHandle());
    }
    if (event->type() == QEvent::WindowActivate)
        platform::onEvent([this] { SetPosition(); });
    return QWidget::event(event);
}

void TfrmHilfe::SetPosition() {
    if (platform::onWayland())
        return; // the compositor places it
    // Outer sizes; docked again once the window manager has framed it.
    platform::placeFrame(this, [this] {
        const QRect main = platform::outerFrame(mainWindow_);
        const QRect screen = platform::monitorAt(main.center());
        const QRect own = platform::outerFrame(this);
        return reachablePosition(dockedPosition(main, own.height(), screen.top() + screen.height()),
                                 own.size(), screen, platform::titleBarHeight(this));
    });
}

void TfrmHilfe::followTool(std::optional<calc::Tool> tool) {
    if (!tool)
        return;
    toolPage_ = *tool;
    PageControl->setCurrentIndex(calc::toolIndex(tool)); // nothing yet while no page is built
}

void TfrmHilfe::showPage(std::optional<calc::Tool> tool) {
    ensurePages();
    if (tool)
        PageControl->setCurrentIndex(calc::toolIndex(tool));
    SetPosition(); // appears in place; the activation docks it again
    show();
    raise();
    activateWindow();
}

} // namespace trelvino::dialogs
