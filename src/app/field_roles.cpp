// Field colours and behaviour by role.
#include "app/field_roles.h"

#include "platform/controls.h"
#include "platform/elided_field.h"
#include "platform/window.h"

namespace trelvino::app {

namespace {

// The colours carry meaning, which the help text names: white fields are
// typed into, light-yellow ones show computed quantities (the colour value
// 11599871: red 255, green 255, blue 176), grey ones computed prices (the
// light dialog face). They stay so under every desktop theme, a dark one
// too, each with black text.
struct RoleColours {
    QColor face;
    QColor text;
};

RoleColours coloursOf(FieldRole role) {
    switch (role) {
    case FieldRole::Quantity:
        return {QColor(255, 255, 176), Qt::black};
    case FieldRole::Price:
        return {QColor(240, 240, 240), Qt::black};
    case FieldRole::Input:
        break;
    }
    return {Qt::white, Qt::black};
}

} // namespace

void setFieldRole(platform::Edit* field, FieldRole role) {
    const RoleColours colours = coloursOf(role);
    platform::setColour(field, QPalette::Base, colours.face);
    platform::setColour(field, QPalette::Text, colours.text);
    if (role == FieldRole::Input)
        return;
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    platform::elideWhenCut(field); // a long result shows from its start, cut with "…"
}

void setArrowPointer(platform::Edit* field) {
    field->setCursor(Qt::ArrowCursor);
}

} // namespace trelvino::app
