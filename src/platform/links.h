// Handing mail and web links to the desktop's default handlers, or to
// another opener installed in their place.
#pragma once

#include <QString>

#include "numbers/errors.h"

namespace trelvino::platform {

// No program on this system takes links (xdg-open is missing).
class LinkError : public numbers::Error {
public:
    LinkError();
};

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Hands the URL on; what the program it starts does with it is not
    // examined. Throws LinkError when there is no program to hand it to.
    virtual void open(const QString& url) = 0;

    static LinkOpener& current();
    static void install(LinkOpener* opener); // nullptr restores the desktop's
};

// Opens through Qt's desktop services (xdg-open on Linux, from the package
// xdg-utils): no shell command line is ever built from the URL.
class DesktopLinkOpener : public LinkOpener {
public:
    void open(const QString& url) override;
};

} // namespace trelvino::platform
