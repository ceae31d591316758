// Asking for the PDF file: Qt's own save dialog in the documents folder.
#include "app/pdf_file_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace trelvino::app {

QString defaultPdfPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("Spritmix.pdf"));
}

QString askPdfPath(QWidget* parent) {
    const QString path = defaultPdfPath();
    QFileDialog dialog(parent, QCoreApplication::translate("TfrmMain", "Als PDF speichern"),
                       QFileInfo(path).absolutePath(),
                       QCoreApplication::translate("TfrmMain", "PDF-Dateien (*.pdf)"));
    dialog.setObjectName(QStringLiteral("dlgAlsPdf"));
    // Qt's own dialog: its texts come from Qt's German catalogue, and it
    // asks before it replaces a file.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QFileInfo(path).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace trelvino::app
