// The toolkit's own texts (the fields' context menu, the scroll bars' menu,
// the names of shortcut keys): the catalogue Qt ships for a language.
#pragma once

#include <QString>

namespace trelvino::platform {

// The toolkit's catalogue of the language ("de") in Qt's translations
// folder. English needs none: it is the toolkit's own language.
QString toolkitTextsFile(const QString& language);

} // namespace trelvino::platform
