// A link opener that keeps every URL instead of handing it to the desktop.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/links.h"

namespace trelvino::test {

class RecordingLinkOpener : public platform::LinkOpener {
public:
    void open(const QString& url) override { urls.append(url); }
    QStringList urls;
};

} // namespace trelvino::test
