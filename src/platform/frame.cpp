// Outer frames: reading them from the window system, remembering them for
// the next showing, and placing windows again when the frame arrives.
#include "platform/frame.h"

#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace trelvino::platform {

namespace {

constexpr char lastFrameProperty[] = "trelvinoLastFrame";
// A usual title bar, for a window whose frame nobody has reported.
constexpr int usualTitleBar = 20;

QMargins& lastFrameSeen() {
    static QMargins margins;
    return margins;
}

// Keeps a window's placement rule until the window manager has framed the
// window after its showing, then applies it once more.
class FramePlacer : public QObject {
public:
    static constexpr char name[] = "trelvinoFramePlacer";

    explicit FramePlacer(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QLatin1String(name));
        window->installEventFilter(this);
    }

    static FramePlacer* of(QWidget* window) {
        auto* placer = static_cast<FramePlacer*>(
            window->findChild<QObject*>(QLatin1String(name), Qt::FindDirectChildrenOnly));
        return placer ? placer : new FramePlacer(window);
    }

    void setRule(std::function<QPoint()> rule) {
        rule_ = std::move(rule);
        watchHandle();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (watched == window_ && type == QEvent::Show)
            watchHandle();
        const bool exposed =
            type == QEvent::Expose && handle_ && watched == handle_ && handle_->isExposed();
        if ((exposed || (watched == window_ && type == QEvent::WindowActivate)) && rule_) {
            // Taken first: the move below may expose the window again.
            const auto rule = std::exchange(rule_, nullptr);
            const QPoint wanted = rule();
            if (outerFrame(window_).topLeft() != wanted)
                moveFrame(window_, wanted);
        }
        return false;
    }

private:
    void watchHandle() {
        QWindow* handle = window_->windowHandle();
        if (handle == handle_)
            return;
        if (handle_)
            handle_->removeEventFilter(this);
        handle_ = handle;
        if (handle_)
            handle_->installEventFilter(this);
    }

    QWidget* window_;
    QPointer<QWindow> handle_;
    std::function<QPoint()> rule_;
};

// The frame the window system reports for a shown window (empty while it
// has not framed it, and always on a bare X server).
QMargins reportedFrame(const QWidget* window) {
    QWindow* handle = window->windowHandle();
    return window->isVisible() && handle ? handle->frameMargins() : QMargins();
}

} // namespace

QMargins frameMargins(const QWidget* window) {
    const QMargins reported = reportedFrame(window);
    if (!reported.isNull()) {
        const_cast<QWidget*>(window)->setProperty(lastFrameProperty, QVariant::fromValue(reported));
        lastFrameSeen() = reported;
        return reported;
    }
    const QVariant last = window->property(lastFrameProperty);
    return last.isValid() ? last.value<QMargins>() : lastFrameSeen();
}

QRect outerFrame(const QWidget* window) {
    return window->geometry().marginsAdded(frameMargins(window));
}

void moveFrame(QWidget* window, QPoint topLeft) {
    const QMargins frame = frameMargins(window);
    // The client's place: the window system keeps it where it is asked for,
    // whatever gravity the window was created with.
    window->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window->size()));
}

void placeFrame(QWidget* window, std::function<QPoint()> rule) {
    moveFrame(window, rule());
    // Once the frame is known the placement is final.
    FramePlacer::of(window)->setRule(reportedFrame(window).isNull() ? std::move(rule) : nullptr);
}

bool titleBarReachable(const QRect& area, const QRect& frame, int titleHeight) {
    const QRect titleBar(frame.left(), frame.top(), frame.width(), titleHeight);
    const QRect shown = area.intersected(titleBar);
    return shown.height() >= titleHeight && shown.width() >= titleHeight;
}

QPoint titleBarOnto(const QRect& area, const QRect& frame, int titleHeight) {
    QPoint place = frame.topLeft();
    if (frame.left() + frame.width() < area.left() + titleHeight)
        place.setX(area.left() + titleHeight - frame.width());
    else if (frame.left() > area.left() + area.width() - titleHeight)
        place.setX(area.left() + area.width() - titleHeight);
    if (frame.top() < area.top())
        place.setY(area.top());
    else if (frame.top() > area.top() + area.height() - titleHeight)
        place.setY(area.top() + area.height() - titleHeight);
    return place;
}

int titleBarHeight(const QWidget* window) {
    const int top = frameMargins(window).top();
    return top > 0 ? top : usualTitleBar;
}

} // namespace trelvino::platform
