// The message-box and recording implementations of the error box.
#include "platform/error_box.h"

#include <QApplication>
#include <QMessageBox>

#include "numbers/errors.h"

namespace trelvino::platform {

namespace {
ErrorBox* installed = nullptr;
int openBoxes = 0;
QString& title() {
    static QString text;
    return text;
}
} // namespace

const QString& applicationTitle() { return title(); }
void setApplicationTitle(const QString& text) { title() = text; }

ErrorBox& ErrorBox::current() {
    static MessageErrorBox messageBox;
    return installed ? *installed : messageBox;
}

void ErrorBox::install(ErrorBox* box) { installed = box; }

bool ErrorBox::showing() { return openBoxes > 0; }

void MessageErrorBox::show(const std::string& boxText) {
    QMessageBox box(QMessageBox::Critical, applicationTitle(),
                    QString::fromStdString(boxText), QMessageBox::Ok,
                    QApplication::activeWindow());
    ++openBoxes;
    box.exec();
    --openBoxes;
}

void reportError(const std::string& message) {
    ErrorBox::current().show(numbers::boxText(message));
}

} // namespace trelvino::platform
