// The controls' event rules over Qt's widgets.
#include "platform/controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QTimer>
#include <limits>

#include "platform/guard.h"
#include "platform/number_widths.h"
#include "platform/window.h"

namespace trelvino::platform {

char16_t typedCharacter(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    // Every other key of the function-key range edits, moves or does
    // something else, whatever text the window system attached to it: X11
    // gives Delete the text DEL (127) and Tab a tab character. Such a key
    // is never a typed character; Tab moves the focus and never reaches a
    // field. A key Qt has no code for may still type its text.
    if (event.key() >= Qt::Key_Escape && event.key() != Qt::Key_unknown)
        return 0;
    // Ctrl with a letter types its control character (Ctrl+V is 22),
    // whatever text the platform attached to the event.
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (mods.testFlag(Qt::ControlModifier) && !mods.testFlag(Qt::AltModifier) &&
        event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
        return static_cast<char16_t>(event.key() - Qt::Key_A + 1);
    const QString text = event.text();
    if (!text.isEmpty() && !text.at(0).isSurrogate())
        return text.at(0).unicode();
    return 0;
}

bool isKeypadDecimal(const QKeyEvent& event) {
    return event.modifiers().testFlag(Qt::KeypadModifier) &&
           (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma) &&
           !event.text().isEmpty();
}

Edit::Edit(QWidget* parent, const char* name) : QLineEdit(parent) {
    setObjectName(QString::fromLatin1(name));
    // A field has no maximum length: a long pasted or stored text is kept
    // whole (the line edit would cut it at 32767 characters).
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (onChange_)
            guarded(onChange_);
    });
}

void Edit::setTextUtf8(const std::string& text) {
    const QString wanted = QString::fromStdString(text);
    if (wanted != this->text())
        setText(wanted);
}

void Edit::keyPressEvent(QKeyEvent* event) {
    const char16_t own = typedCharacter(*event);
    char16_t key = keypadDecimal_ != 0 && isKeypadDecimal(*event) ? keypadDecimal_ : own;
    if (onKeyPress_ && key != 0) {
        const bool ok = guarded([&] { onKeyPress_(key); });
        if (!ok || key == 0) {
            event->accept();
            return;
        }
    }
    if (key != own) {
        // Another character than the key's own: the field takes that one.
        QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(QChar(key)),
                           event->isAutoRepeat(), event->count());
        QLineEdit::keyPressEvent(&replaced);
        event->setAccepted(replaced.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void Edit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Qt has already made the new widget the focus widget; a window that
    // merely loses activation has none of its own.
    QWidget* next = QApplication::focusWidget();
    if (onExit_ && next && next != this && next->window() == window()) {
        // Runs after the focus change is complete, like any other event.
        QTimer::singleShot(0, this, [this] { guarded(onExit_); });
    }
}

CheckBox::CheckBox(QWidget* parent, const char* name, const QString& caption)
    : QCheckBox(caption, parent) {
    setObjectName(QString::fromLatin1(name));
    connect(this, &QCheckBox::toggled, this, [this] {
        if (onClick_)
            guarded(onClick_);
    });
}

RadioButton::RadioButton(QWidget* parent, const char* name, const QString& caption)
    : QRadioButton(caption, parent) {
    setObjectName(QString::fromLatin1(name));
    connect(this, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked && onClick_)
            guarded(onClick_);
    });
}

RadioGroup::RadioGroup(QWidget* parent, const char* name, const QString& caption,
                       const QStringList& items)
    : QGroupBox(caption, parent) {
    setObjectName(QString::fromLatin1(name));
    // Its own caption, not that of a group box around it, names the group.
    setAccessibleName(caption);
    for (const QString& text : items) {
        auto* button = new QRadioButton(text, this);
        items_.push_back(button);
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked && onClick_)
                guarded(onClick_);
        });
    }
}

int RadioGroup::itemIndex() const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

void RadioGroup::setItemIndex(int index) {
    item(index)->setChecked(true);
}

Label::Label(QWidget* parent, const char* name, const QString& caption) : QLabel(caption, parent) {
    setObjectName(QString::fromLatin1(name));
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    if (on)
        fitCaption();
}

void Label::setCaption(const QString& caption) {
    if (caption == text())
        return; // a recompute with the same result measures nothing again
    setText(caption);
    if (autoSize_)
        fitCaption();
}

void Label::fitCaption() {
    // A plain one-line caption without frame, margin or indent: its size is
    // the text's bounding box, rounded outwards, as QLabel's size hint
    // measures it, but laid out once instead of the hint's three times
    // (once for each of the widths it tries). Anything else, the empty
    // caption too (one average character), takes the hint.
    const bool plainLine = !text().isEmpty() && !wordWrap() && frameWidth() == 0 && margin() == 0 &&
                           indent() < 0 && !text().contains(QLatin1Char('&')) &&
                           (textFormat() == Qt::PlainText ||
                            (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text())));
    if (!plainLine) {
        adjustSize();
        fitToBound();
        return;
    }
    ensurePolished();
    if (const std::optional<QSize> size = NumberWidths::of(font())->captionSize(text())) {
        // A result: measured from its characters, as the layout would.
        resize(size->expandedTo(minimumSize()));
        fitToBound();
        return;
    }
    // Centring is left out of the measure, as the hint does, so that no
    // halving rounds the box.
    const int flags = static_cast<int>(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    resize(fontMetrics()
               .boundingRect(0, 0, 2000, 2000, flags, text())
               .size()
               .expandedTo(minimumSize()));
    fitToBound();
}

void Label::setRightBound(QWidget* bound, int inset) {
    if (bound_)
        bound_->removeEventFilter(this);
    bound_ = bound;
    inset_ = inset;
    if (bound_)
        bound_->installEventFilter(this); // its size is final only once laid out
    if (autoSize_)
        fitCaption();
}

void Label::fitToBound() {
    bool cut = false;
    if (bound_) {
        const int right =
            bound_ == parentWidget() ? bound_->width() : bound_->geometry().right() + 1;
        const int room = right - inset_ - x();
        if (room > 0 && width() > room) {
            resize(room, height());
            cut = true;
        }
    }
    if (cut == elided_) {
        if (cut)
            setToolTip(text());
        return;
    }
    elided_ = cut;
    if (cut) {
        // The whole caption is the tooltip while it is cut, whatever the
        // hint switch says: it is the value, not a hint.
        ownToolTip_ = toolTip();
        ownHintMode_ = static_cast<int>(hintMode(this));
        setToolTip(text());
        setHintMode(this, HintMode::Always);
    } else {
        setToolTip(ownToolTip_);
        setHintMode(this, static_cast<HintMode>(ownHintMode_));
    }
}

void Label::paintEvent(QPaintEvent* event) {
    if (!elided_) {
        QLabel::paintEvent(event);
    } else {
        QPainter painter(this);
        const QRect room = contentsRect();
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
        style()->drawItemText(&painter, room,
                              QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                              isEnabled(), shown, foregroundRole());
    }
    if (!hasFocus() || focusPolicy() == Qt::NoFocus)
        return;
    // The focus frame around the label's box, in the style's focus look.
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void Label::makeKeyboardLink() {
    setFocusPolicy(Qt::StrongFocus);
}

void Label::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (!onClick_ || !opens || focusPolicy() == Qt::NoFocus ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    guarded(onClick_);
}

void Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A new font (the application's, fitted at start) measures anew.
    if (event->type() == QEvent::FontChange && autoSize_)
        fitCaption();
}

bool Label::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bound_ && event->type() == QEvent::Resize && autoSize_)
        fitCaption();
    return QLabel::eventFilter(watched, event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (!onClick_ || event->button() != Qt::LeftButton ||
        !rect().contains(event->position().toPoint())) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    guarded(onClick_);
}

namespace {

// Tracks the tab under the pointer and lays a light wash of the highlight
// colour over it, with a line of the full colour along its top.
class HotTrackingTabBar : public QTabBar {
public:
    explicit HotTrackingTabBar(QWidget* parent) : QTabBar(parent) {
        setAttribute(Qt::WA_Hover);
        setMouseTracking(true);
    }

protected:
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            setHot(tabAt(static_cast<QHoverEvent*>(event)->position().toPoint()));
            break;
        case QEvent::HoverLeave:
        case QEvent::Leave:
            setHot(-1);
            break;
        default:
            break;
        }
        return QTabBar::event(event);
    }

    void paintEvent(QPaintEvent* event) override {
        QTabBar::paintEvent(event);
        if (hot_ < 0 || hot_ == currentIndex() || !isEnabled() || !isTabEnabled(hot_))
            return;
        QPainter painter(this);
        const QRect tab = tabRect(hot_).adjusted(2, 2, -2, 0);
        QColor wash = palette().color(QPalette::Highlight);
        wash.setAlpha(40);
        painter.fillRect(tab, wash);
        painter.fillRect(QRect(tab.topLeft(), QSize(tab.width(), 2)),
                         palette().color(QPalette::Highlight));
    }

private:
    void setHot(int index) {
        if (index == hot_)
            return;
        hot_ = index;
        update();
    }

    int hot_ = -1;
};

} // namespace

TabPages::TabPages(QWidget* parent, const char* name) : QTabWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    setTabBar(new HotTrackingTabBar(this));
}

} // namespace trelvino::platform
