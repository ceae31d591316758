// Field colours and behaviour by role.
#include "app/field_roles.h"

#include "platform/controls.h"
#include "platform/elided_field.h"
#include "platform/window.h"

namespace trelvino::app {

void setFieldRole(platform::Edit* field, FieldRole role) {
    if (role == FieldRole::Input)
        return;
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    platform::elideWhenCut(field); // a long result shows from its start, cut with "…"
    // Light yellow is the colour value 11599871 (red 255, green 255, blue 176);
    // prices take the panel's button-face grey. The text colour goes with
    // the background, not with the theme: black on the yellow, the
    // button-face text on the grey, also under a dark palette.
    const bool quantity = role == FieldRole::Quantity;
    const QPalette& palette = field->palette();
    platform::setColour(field, QPalette::Base,
                        quantity ? QColor(255, 255, 176) : palette.color(QPalette::Button));
    platform::setColour(field, QPalette::Text,
                        quantity ? QColor(Qt::black) : palette.color(QPalette::ButtonText));
}

void setArrowPointer(platform::Edit* field) {
    field->setCursor(Qt::ArrowCursor);
}

} // namespace trelvino::app
