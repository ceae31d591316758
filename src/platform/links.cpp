// The desktop link opener.
#include "platform/links.h"

#include <QDesktopServices>
#include <QUrl>

#include "numbers/translation.h"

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

LinkError::LinkError()
    : numbers::Error(text::translate("Links", "Kein Programm zum Öffnen des Links gefunden "
                                              "(xdg-open aus dem Paket xdg-utils)")) {}

void DesktopLinkOpener::open(const QString& url) {
    // False only when nothing could be started: no xdg-open, and none of
    // the browsers Qt knows of.
    if (!QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode)))
        throw LinkError();
}

} // namespace trelvino::platform
