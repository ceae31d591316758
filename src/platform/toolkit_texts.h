// The toolkit's own texts (the fields' context menu, the scroll bars' menu,
// the names of shortcut keys) in the program's language, German, whatever
// the user's locale.
#pragma once

#include <QString>

namespace trelvino::platform {

// Loads the toolkit's German catalogue from its translations folder once;
// later calls do nothing. False when the catalogue is not there (its texts
// then stay English).
bool loadToolkitTexts();

// The folder and the file name it looks for.
QString toolkitTextsFile();

} // namespace trelvino::platform
