// The error box: the one place where errors that end a handler are shown.
// The window program shows a modal message box; another box may be
// installed in its place.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace trelvino::platform {

class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    // Shows the box text (message with the full-stop rule applied) and
    // returns when the user has closed it.
    virtual void show(const std::string& boxText) = 0;
    // Shows the box text with a second button that offers the action
    // beside OK; true when the user chose the action. A box without such a
    // button shows the text and returns false.
    virtual bool offer(const std::string& boxText, const QString& /*action*/) {
        show(boxText);
        return false;
    }

    // The box in use; a message box captioned with the application title
    // unless another was installed.
    static ErrorBox& current();
    // Installs a box (nullptr restores the message box); the caller keeps
    // ownership.
    static void install(ErrorBox* box);
    // True while a modal box is open.
    static bool showing();

    // The window that owns a box when none of the program's windows is
    // active (the main window); a box always has an owner to stand above.
    static void setFallbackOwner(QWidget* window);
    // The window a box shown now belongs to: the open modal window, else
    // the active window, else the fallback owner if it is shown.
    static QWidget* owner();
    // Runs after each box has closed, with the window that owned it.
    static void setClosedHandler(std::function<void(QWidget* owner)> handler);
};

// Shows errors in a modal message box with the error icon and one OK button,
// captioned with the application title.
class MessageErrorBox : public ErrorBox {
public:
    void show(const std::string& boxText) override;
    bool offer(const std::string& boxText, const QString& action) override;
};

// The text the message box shows for a box text: the same characters, with
// the quoted part isolated from the message's writing direction
// (U+2068 ... U+2069).
QString shownBoxText(const std::string& boxText);

// Reports an error message in the current box (full-stop rule applied);
// the box counts as showing meanwhile.
void reportError(const std::string& message);
// As reportError, the box offering the action (ErrorBox::offer); true when
// the user chose it.
bool reportErrorOffering(const std::string& message, const QString& action);

// The application title: the main window's caption and the error box's.
// Kept apart from Qt's display name, which the window system would append
// to every window caption.
const QString& applicationTitle();
void setApplicationTitle(const QString& title);

} // namespace trelvino::platform
