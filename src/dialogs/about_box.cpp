// The about box's controls and its centring on the main window.
#include "dialogs/about_box.h"

#include "platform/guard.h"
#include "platform/window.h"

namespace trelvino::dialogs {

TfrmInfo::TfrmInfo(QWidget* mainWindow)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint),
      mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("Info über Trelvino"));
    platform::setFixedClientSize(this, 289, 169);
    setModal(true);
}

void TfrmInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    platform::guarded([this] { FormShow(); });
}

void TfrmInfo::FormShow() {
    const QRect main = mainWindow_->frameGeometry();
    const QRect own = frameGeometry();
    move(main.left() + main.width() / 2 - own.width() / 2,
         main.top() + main.height() / 2 - own.height() / 2);
}

} // namespace trelvino::dialogs
