// The file dialog that asks where the fuel mix table is saved as a PDF.
#pragma once

#include <QString>

class QWidget;

namespace trelvino::app {

// The file name the table is offered under, in the user's documents folder.
QString defaultPdfPath();

// Asks for the file in Qt's own dialog (the same on every desktop, in the
// program's language), starting at defaultPdfPath(); an existing file is
// chosen only after the user agreed to replace it. Empty when the user
// cancelled.
QString askPdfPath(QWidget* parent);

} // namespace trelvino::app
