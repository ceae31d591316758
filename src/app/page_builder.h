// Small helpers that place the controls of a page at their pixel positions.
#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace trelvino::platform {
class Edit;
class Label;
} // namespace trelvino::platform

namespace trelvino::app {

platform::Label* placeLabel(QWidget* parent, const char* name, const QString& caption, int x,
                            int y);
platform::Edit* placeEdit(QWidget* parent, const char* name, int x, int y, int width, int height,
                          const QString& hint);
// A button that is no tab stop (it still takes the focus when clicked).
QPushButton* placeButton(QWidget* parent, const char* name, const QString& caption, int x, int y,
                         int width, int height, const QString& hint);
void setBold(QWidget* widget);

} // namespace trelvino::app
