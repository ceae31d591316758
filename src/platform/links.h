// Handing mail and web links to the desktop's default handlers. Tests
// install a recording opener instead.
#pragma once

#include <QString>
#include <QStringList>

namespace trelvino::platform {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Hands the URL on; the result is not examined.
    virtual void open(const QString& url) = 0;

    static LinkOpener& current();
    static void install(LinkOpener* opener); // nullptr restores the desktop's
};

// Opens through Qt's desktop services (xdg-open on Linux): no shell command
// line is ever built from the URL.
class DesktopLinkOpener : public LinkOpener {
public:
    void open(const QString& url) override;
};

class RecordingLinkOpener : public LinkOpener {
public:
    void open(const QString& url) override { urls.append(url); }
    QStringList urls;
};

} // namespace trelvino::platform
