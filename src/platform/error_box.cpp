// The message-box and recording implementations of the error box.
#include "platform/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "numbers/errors.h"
#include "platform/wayland_frame.h"

namespace trelvino::platform {

namespace {
ErrorBox* installed = nullptr;
int openBoxes = 0;
QPointer<QWidget> fallbackOwner;
std::function<void(QWidget*)> closedHandler;
QString& title() {
    static QString text;
    return text;
}
} // namespace

const QString& applicationTitle() {
    return title();
}
void setApplicationTitle(const QString& text) {
    title() = text;
}

ErrorBox& ErrorBox::current() {
    static MessageErrorBox messageBox;
    return installed ? *installed : messageBox;
}

void ErrorBox::install(ErrorBox* box) {
    installed = box;
}

bool ErrorBox::showing() {
    return openBoxes > 0;
}

void ErrorBox::setFallbackOwner(QWidget* window) {
    fallbackOwner = window;
}

QWidget* ErrorBox::owner() {
    // Never the window system's hidden group leader: a box owned by it may
    // open below the program's windows, out of sight and holding the input.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return fallbackOwner && fallbackOwner->isVisible() ? fallbackOwner.data() : nullptr;
}

void ErrorBox::setClosedHandler(std::function<void(QWidget*)> handler) {
    closedHandler = std::move(handler);
}

QString shownBoxText(const std::string& boxText) {
    QString text = QString::fromStdString(boxText);
    // The quoted part is what the user typed or pasted: kept apart so that
    // a direction mark in it (U+202E) cannot turn the German message round.
    const qsizetype open = text.indexOf(QLatin1Char('\''));
    const qsizetype close = text.lastIndexOf(QLatin1Char('\''));
    if (open >= 0 && close > open) {
        text.insert(close, QChar(0x2069));    // pop directional isolate
        text.insert(open + 1, QChar(0x2068)); // first strong isolate
    }
    return text;
}

namespace {

// Owned by, and so stacked above, the window it belongs to.
bool showMessageBox(const std::string& boxText, const QString& action) {
    QMessageBox box(QMessageBox::Critical, applicationTitle(), shownBoxText(boxText),
                    QMessageBox::Ok, ErrorBox::owner());
    // The quoted text is the user's: shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* offered =
        action.isEmpty() ? nullptr : box.addButton(action, QMessageBox::ActionRole);
    if (offered)
        offered->setObjectName(QStringLiteral("btnAngebot"));
    box.setDefaultButton(QMessageBox::Ok);
    frameForWayland(&box);
    box.exec();
    return offered && box.clickedButton() == offered;
}

// Shows a box through the one installed, counting it as showing.
template <typename Show> auto inBox(const Show& show) {
    QWidget* const window = ErrorBox::owner();
    ++openBoxes;
    const auto result = show(ErrorBox::current());
    --openBoxes;
    if (closedHandler)
        closedHandler(window);
    return result;
}

} // namespace

void MessageErrorBox::show(const std::string& boxText) {
    showMessageBox(boxText, QString());
}

bool MessageErrorBox::offer(const std::string& boxText, const QString& action) {
    return showMessageBox(boxText, action);
}

void reportError(const std::string& message) {
    inBox([&](ErrorBox& box) {
        box.show(numbers::boxText(message));
        return true;
    });
}

bool reportErrorOffering(const std::string& message, const QString& action) {
    return inBox([&](ErrorBox& box) { return box.offer(numbers::boxText(message), action); });
}

} // namespace trelvino::platform
