// The look and behaviour of a field by its role: white inputs, light-yellow
// computed quantities, grey computed prices, each with black text under any
// desktop theme; computed fields are read-only and no tab stop.
#pragma once

namespace trelvino::platform {
class Edit;
}

namespace trelvino::app {

enum class FieldRole { Input, Quantity, Price };

void setFieldRole(platform::Edit* field, FieldRole role);
// The arrow pointer in place of the text cursor.
void setArrowPointer(platform::Edit* field);

} // namespace trelvino::app
