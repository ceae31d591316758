// The names screen readers announce for the main window's fields: the
// caption beside a field, and in the fuel mix grid its row and column.
// Buttons, check boxes and radio buttons are announced by their captions;
// result labels by the text they show, with their meaning as description.
#pragma once

class QWidget;

namespace trelvino::app {

void nameForAccessibility(QWidget* mainWindow);

} // namespace trelvino::app
