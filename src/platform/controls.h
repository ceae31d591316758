// Controls with the event rules the handlers rely on:
// - an edit field's change handler runs whenever its text changes, typed or
//   set by the program, inside the setting call; setting the same text runs
//   nothing;
// - a key handler sees each typed character first and may discard it or
//   put another in its place (Backspace, Enter and control characters such
//   as Ctrl+V are characters);
// - an exit handler runs when the focus moves from the field to another
//   control of the same window;
// - check boxes and radio buttons run their click handler also when the
//   program sets them;
// - every handler runs inside the guard (errors go to the error box).
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/guard.h"

class QKeyEvent;
class QMouseEvent;

namespace trelvino::platform {

// Key handler: the typed character by reference; set it to 0 to discard it,
// or to another character, which the field then takes instead.
using KeyHandler = std::function<void(char16_t& key)>;

// The character a key press types, as the key handlers see it, or 0 when
// the key types no character (arrows, Delete, function keys, Tab).
char16_t typedCharacter(const QKeyEvent& event);
// Whether the key press is the keypad's decimal key typing its character
// (a full stop or a comma, as the keyboard layout has it).
bool isKeypadDecimal(const QKeyEvent& event);

class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent, const char* name);

    void setOnChange(Handler handler) { onChange_ = std::move(handler); }
    void setOnKeyPress(KeyHandler handler) { onKeyPress_ = std::move(handler); }
    void setOnExit(Handler handler) { onExit_ = std::move(handler); }
    // The character the keypad's decimal key types here (a number field's
    // decimal separator), whatever the keyboard layout puts on that key;
    // 0, the default, keeps the layout's.
    void setKeypadDecimal(char16_t character) { keypadDecimal_ = character; }

    std::string textUtf8() const { return text().toStdString(); }
    // Setting the text the field holds changes nothing: neither the change
    // handler runs nor the cursor or the selection move (the line edit
    // itself would put the cursor at the end).
    void setTextUtf8(const std::string& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Handler onChange_;
    KeyHandler onKeyPress_;
    Handler onExit_;
    char16_t keypadDecimal_ = 0;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const char* name, const QString& caption);
    void setOnClick(Handler handler) { onClick_ = std::move(handler); }

private:
    Handler onClick_;
};

class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    RadioButton(QWidget* parent, const char* name, const QString& caption);
    // Runs when the button becomes checked, by the user or by the program.
    void setOnClick(Handler handler) { onClick_ = std::move(handler); }

private:
    Handler onClick_;
};

// A captioned group of radio items with one item index.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(QWidget* parent, const char* name, const QString& caption, const QStringList& items);
    int itemIndex() const;
    // Checks the item; runs the click handler when it was not checked.
    void setItemIndex(int index);
    void setOnClick(Handler handler) { onClick_ = std::move(handler); }
    QRadioButton* item(int index) const { return items_.at(static_cast<std::size_t>(index)); }

private:
    std::vector<QRadioButton*> items_;
    Handler onClick_;
};

class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const char* name, const QString& caption);
    // An auto-sized label takes the size of its text on every caption change.
    void setAutoSize(bool on);
    bool autoSize() const { return autoSize_; }
    void setCaption(const QString& caption);
    std::string textUtf8() const { return text().toStdString(); }
    void setTextUtf8(const std::string& text) { setCaption(QString::fromStdString(text)); }
    // Runs when the left button is released over the label it was pressed on.
    void setOnClick(Handler handler) { onClick_ = std::move(handler); }
    // Makes a clickable label a link the keyboard reaches: a tab stop that
    // Enter or Space opens as a click does, with the focus frame drawn
    // around its text while it has the focus.
    void makeKeyboardLink();
    // An auto-sized label grows at most to the right edge of `bound` (its
    // parent, or a sibling such as the frame it sits in), less `inset`
    // pixels. A caption too long for that is drawn cut with "…", and its
    // whole text shows as its tooltip; text() and the accessible name keep
    // the whole caption.
    void setRightBound(QWidget* bound, int inset = 0);
    bool elided() const { return elided_; }
    bool hasRightBound() const { return bound_ != nullptr; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitCaption();
    void fitToBound();

    bool autoSize_ = false;
    Handler onClick_;
    QWidget* bound_ = nullptr;
    int inset_ = 0;
    bool elided_ = false;
    QString ownToolTip_;
    int ownHintMode_ = 0;
};

// The page control: tab pages whose tabs highlight under the pointer (hot
// tracking), whatever the style draws for a hovered tab.
class TabPages : public QTabWidget {
    Q_OBJECT
public:
    TabPages(QWidget* parent, const char* name);
};

} // namespace trelvino::platform
