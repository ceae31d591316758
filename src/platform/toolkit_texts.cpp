// The toolkit's German catalogue, installed once for the whole run.
#include "platform/toolkit_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace trelvino::platform {

QString toolkitTextsFile() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
}

bool loadToolkitTexts() {
    static const bool loaded = [] {
        // Owned by the application object, so it lives as long as the texts
        // it translates; read by mapping the file, not copying it.
        auto* catalogue = new QTranslator(QCoreApplication::instance());
        if (!catalogue->load(toolkitTextsFile())) {
            delete catalogue;
            return false;
        }
        QCoreApplication::installTranslator(catalogue);
        return true;
    }();
    return loaded;
}

} // namespace trelvino::platform
