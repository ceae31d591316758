// What loading a language's catalogues costs at start (German: the
// toolkit's; English: the program's own from its resources): in a fresh
// process, as at the program's start, the time from before the load to the
// catalogues installed, and one translated text looked up. One line per
// run; run it several times and take the median (see RESULTS.md).
//
//   toolkit_texts_bench [LANGUAGE]      (default: de)
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "numbers/translation.h"
#include "platform/language.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString language = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("de");
    QElapsedTimer timer;
    timer.start();
    trelvino::platform::useLanguage(language);
    const qint64 load = timer.nsecsElapsed();
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    const std::string overflow = trelvino::text::translate("Fehler", "Gleitkommaüberlauf");
    const qint64 lookup = timer.nsecsElapsed() - load;
    std::printf("%s load %.3f ms, first lookups %.3f ms (%s, %s)\n", language.toUtf8().constData(),
                static_cast<double>(load) / 1e6, static_cast<double>(lookup) / 1e6,
                paste.toUtf8().constData(), overflow.c_str());
    return 0;
}
