// The help window's pages and its docking.
#include "dialogs/help_window.h"

#include <QEvent>
#include <QTabWidget>

#include "platform/guard.h"
#include "platform/window.h"

namespace trelvino::dialogs {

TfrmHilfe::TfrmHilfe(QWidget* mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint),
      mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("frmHilfe"));
    setWindowTitle(QStringLiteral("Hilfe zu Trelvino"));
    platform::setFixedClientSize(this, 433, 177);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setGeometry(7, 8, 418, 161);
    for (const char* caption : {"Motorzug / Sturz", "Sprit mixen", "Spritverbrauch"})
        PageControl->addTab(new QWidget, QString::fromUtf8(caption));
}

bool TfrmHilfe::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        platform::guarded([this] { SetPosition(); });
    return QWidget::event(event);
}

void TfrmHilfe::SetPosition() {
    const QRect main = mainWindow_->frameGeometry();
    const int height = frameGeometry().height();
    const int roomBelow = platform::primaryScreen().height() - main.top() - main.height();
    const int top = roomBelow < height ? main.top() - height : main.top() + main.height();
    move(main.left(), top);
}

void TfrmHilfe::showPage(int index) {
    PageControl->setCurrentIndex(index);
    show();
    raise();
    activateWindow();
}

} // namespace trelvino::dialogs
