// The title bar the program draws on Wayland, and the return of a fixed-size
// window from the maximised state.
#include "platform/wayland_frame.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "platform/wiring.h"

namespace trelvino::platform {

namespace {

constexpr int buttonSize = waylandTitleHeight - 4;

// The bar: the window's title, its buttons at the right; dragging it moves
// the window (the compositor moves it, as it alone may).
class TitleBar : public QWidget {
public:
    TitleBar(QWidget* window, TitleButtons buttons) : QWidget(window) {
        setObjectName(QStringLiteral("trelvinoTitleBar"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
        auto* close =
            addButton(Glyph::Close, QCoreApplication::translate("WaylandFrame", "Schließen"));
        onClick(close, this, [window] { window->close(); });
        if (buttons == TitleButtons::MinimiseAndClose) {
            auto* minimise = addButton(Glyph::Minimise,
                                       QCoreApplication::translate("WaylandFrame", "Minimieren"));
            onClick(minimise, this, [window] { window->showMinimized(); });
        }
        window->installEventFilter(this);
        fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent())
            return false;
        switch (event->type()) {
        case QEvent::Resize:
            fit();
            break;
        case QEvent::WindowTitleChange:
        case QEvent::ActivationChange:
            update();
            break;
        default:
            break;
        }
        return false;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const bool active = window()->isActiveWindow();
        const QPalette& colours = palette();
        painter.fillRect(rect(), active ? colours.color(QPalette::Highlight)
                                        : colours.color(QPalette::Mid));
        painter.setPen(active ? colours.color(QPalette::HighlightedText)
                              : colours.color(QPalette::WindowText));
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        const int buttonsWidth = static_cast<int>(buttons_.size()) * waylandTitleHeight;
        const QRect text = rect().adjusted(6, 0, -buttonsWidth - 6, 0);
        painter.drawText(
            text, Qt::AlignVCenter | Qt::AlignLeft,
            fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, text.width()));
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && window()->windowHandle())
            window()->windowHandle()->startSystemMove();
    }

private:
    enum class Glyph { Close, Minimise };

    // A button's sign, drawn in the bar's text colour: a cross, or a line at
    // the bottom.
    QIcon glyph(Glyph kind) const {
        constexpr int side = 10;
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setPen(QPen(palette().color(QPalette::HighlightedText), 2));
        if (kind == Glyph::Close) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.drawLine(1, 1, side - 1, side - 1);
            painter.drawLine(1, side - 1, side - 1, 1);
        } else {
            painter.drawLine(1, side - 2, side - 1, side - 2);
        }
        return QIcon(picture);
    }

    QToolButton* addButton(Glyph kind, const QString& name) {
        auto* button = new QToolButton(this);
        button->setIcon(glyph(kind));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAccessibleName(name);
        button->setToolTip(name);
        buttons_.push_back(button);
        return button;
    }

    // Across the top of the window; the buttons from the right edge.
    void fit() {
        auto* window = parentWidget();
        setGeometry(0, 0, window->width(), waylandTitleHeight);
        int right = width() - 2;
        for (QToolButton* button : buttons_) {
            right -= buttonSize;
            button->setGeometry(right, 2, buttonSize, buttonSize);
            right -= 4;
        }
        raise();
    }

    std::vector<QToolButton*> buttons_;
};

// A fixed-size window takes whatever size the compositor gives it (a
// maximised or full-screen window must take the configured size, or the
// compositor ends the connection) and returns to its own size at once.
class FixedSizeKeeper : public QObject {
public:
    explicit FixedSizeKeeper(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_)
            return false;
        if (event->type() == QEvent::Show) {
            // The widget keeps its fixed size; only the native window may
            // grow.
            if (QWindow* handle = window_->windowHandle())
                handle->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        } else if (event->type() == QEvent::WindowStateChange &&
                   (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            QTimer::singleShot(
                0, window_, [window = window_] { window->showNormal(); });
        }
        return false;
    }

private:
    QWidget* window_;
};

// Makes room for the bar: a window laid out by its layout gets a larger top
// margin; one whose controls stand at fixed places has them moved down. A
// fixed-size window grows by the bar.
void makeRoom(QWidget* window) {
    const bool fixed = window->minimumSize() == window->maximumSize();
    const QSize size = window->size();
    if (window->layout()) {
        QMargins margins = window->contentsMargins();
        margins.setTop(margins.top() + waylandTitleHeight);
        window->setContentsMargins(margins);
    } else {
        for (QObject* child : window->children())
            if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow())
                control->move(control->pos() + QPoint(0, waylandTitleHeight));
    }
    if (fixed)
        window->setFixedSize(size.width(), size.height() + waylandTitleHeight);
}

} // namespace

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void frameForWayland(QWidget* window, TitleButtons buttons) {
    if (!onWayland())
        return;
    const bool fixed = window->minimumSize() == window->maximumSize();
    makeRoom(window);
    // The window's type and band only: the toolkit drops "frameless" again
    // beside any hint of a title bar or its buttons.
    const Qt::WindowFlags kept =
        window->windowFlags() & (Qt::WindowType_Mask | Qt::WindowStaysOnTopHint);
    window->setWindowFlags(kept | Qt::FramelessWindowHint);
    new TitleBar(window, buttons);
    if (fixed)
        new FixedSizeKeeper(window);
}

} // namespace trelvino::platform
