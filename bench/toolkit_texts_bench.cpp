// What loading the toolkit's German catalogue costs at start: in a fresh
// process, as at the program's start, the time from before the load to the
// catalogue installed, and one translated text looked up. One line per
// run; run it several times and take the median (see RESULTS.md).
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "platform/toolkit_texts.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QElapsedTimer timer;
    timer.start();
    const bool loaded = trelvino::platform::loadToolkitTexts();
    const qint64 load = timer.nsecsElapsed();
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    const qint64 lookup = timer.nsecsElapsed() - load;
    std::printf("%s load %.3f ms, first lookup %.3f ms (%s)\n", loaded ? "loaded" : "missing",
                static_cast<double>(load) / 1e6, static_cast<double>(lookup) / 1e6,
                paste.toUtf8().constData());
    return loaded ? 0 : 1;
}
