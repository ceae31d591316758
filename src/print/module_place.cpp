// The printer module's place, relative to the running program.
#include "print/module_place.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "print/printer_module.h"

namespace trelvino::print {

QString printerModulePath() {
    // Qt takes the folder from /proc/self/exe, symbolic links resolved.
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString beside = programFolder.filePath(QLatin1String(printerModuleFile));
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed = QDir::cleanPath(programFolder.filePath(
        QLatin1String(TRELVINO_MODULE_FOLDER "/") + QLatin1String(printerModuleFile)));
    return QFileInfo::exists(installed) ? installed : beside;
}

} // namespace trelvino::print
