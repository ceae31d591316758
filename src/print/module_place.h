// Where the printer module lies: beside the program (the portable folder,
// and the build folder) or in the package's private library folder.
#pragma once

#include <QString>

namespace trelvino::print {

// The module's path, found from the executable's real path alone, never
// through a library search path or the working folder: the file beside the
// program when it is there, otherwise the one in the private library folder
// as installed relative to the program's folder.
QString printerModulePath();

} // namespace trelvino::print
