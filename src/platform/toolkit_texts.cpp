// Where the toolkit keeps its catalogue of a language.
#include "platform/toolkit_texts.h"

#include <QLibraryInfo>

namespace trelvino::platform {

QString toolkitTextsFile(const QString& language) {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
           language + QStringLiteral(".qm");
}

} // namespace trelvino::platform
