// The desktop link opener.
#include "platform/links.h"

#include <QDesktopServices>
#include <QUrl>

namespace trelvino::platform {

namespace {
LinkOpener* installed = nullptr;
}

LinkOpener& LinkOpener::current() {
    static DesktopLinkOpener desktop;
    return installed ? *installed : desktop;
}

void LinkOpener::install(LinkOpener* opener) {
    installed = opener;
}

void DesktopLinkOpener::open(const QString& url) {
    QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

} // namespace trelvino::platform
