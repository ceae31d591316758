// A read-only field whose text may be wider than the field: it always shows
// its text from the first character, and a text too wide for it is drawn
// cut with "…", the whole of it in the field's tooltip (whatever the hint
// switch says) and accessible name. The field's text itself stays whole:
// the tools read it, the printout prints it, and while the field has the
// focus it shows and selects as any field does.
#pragma once

#include <QString>

class QLineEdit;

namespace trelvino::platform {

void elideWhenCut(QLineEdit* field);

// Whether the field's text is drawn cut now.
bool isElided(const QLineEdit* field);

// The text the field shows while it has no focus: its text, or the start of
// it and "…".
QString shownText(const QLineEdit* field);

} // namespace trelvino::platform
