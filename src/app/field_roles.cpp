// Field colours and behaviour by role.
#include "app/field_roles.h"

#include "platform/controls.h"
#include "platform/window.h"

namespace trelvino::app {

void setFieldRole(platform::Edit* field, FieldRole role) {
    if (role == FieldRole::Input)
        return;
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    // Light yellow is the colour value 11599871 (red 255, green 255, blue 176);
    // prices take the panel's button-face grey.
    platform::setColour(field, QPalette::Base,
                        role == FieldRole::Quantity ? QColor(255, 255, 176)
                                                    : field->palette().color(QPalette::Button));
}

void setArrowPointer(platform::Edit* field) { field->setCursor(Qt::ArrowCursor); }

} // namespace trelvino::app
